/*
 * Lays out a pop-up of fixed width whose height results from one vertical chain of constraints.
 * setupViews makes a container filling the alert, then the header, the rules box and the confirm
 * button. That order matters: the box hangs from the header's subtitle and the button from the
 * box, so each step dereferences a view the step before has stored. Texts and theme colours are
 * read once, while the views are built. The close button reaches the alert through a weak
 * reference; the confirm button refers to nothing of the alert.
 */
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"

#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <string>

namespace {

constexpr double kOpenDemoFinishedAlertCornerRadius = 11;
constexpr ui::Size kCloseSize = {24, 24};
constexpr double kCloseInset = 10;
constexpr ui::Size kSuccessImageSize = {66, 66};
constexpr double kSuccessImageTop = 24;
// Used twice: for the side constraints of the title and for the width its text wraps at, so both
// follow a change here.
constexpr double kTitleSideInset = 20;
constexpr double kTitleBelowImage = 17;
constexpr double kOpenDemoFinishedAlertSubtitleBelowTitle = 8;
constexpr double kBoxSideInset = 15;
constexpr double kBoxBelowSubtitle = 20;
constexpr double kRuleInset = 15;
constexpr double kDotSize = 5;
constexpr double kDotToText = 10;
constexpr double kRuleFontSize = 14;
constexpr double kButtonSideInset = 25;
constexpr double kOpenDemoFinishedAlertButtonHeight = 42;
constexpr double kButtonBelowBox = 15;
constexpr double kOpenDemoFinishedAlertButtonBottomInset = 20;
// One key per rule. makeRules indexes this array up to kRuleCount, so raising that count without
// adding a key here would read past the end.
constexpr const char* kRuleKeys[] = {"Open_Demo_Success_Rule_1", "Open_Demo_Success_Rule_2",
                                     "Open_Demo_Success_Rule_3"};

// The shared paragraph style with just the alignment replaced, on a copy; the title and subtitle
// use CommonKit::para() unchanged.
ui::ParagraphStyle leftParagraph() {
    ui::ParagraphStyle style = CommonKit::para();
    style.alignment = ui::TextAlignment::left;
    return style;
}

// A label that wraps over as many lines as its text needs. The width has to match what the label's
// side constraints leave it: a different value would measure the height for other line breaks than
// the ones drawn.
std::shared_ptr<ui::Label> makeLabel(const std::string& key, const ui::Font& font, const ui::Color& color,
                                     const ui::ParagraphStyle& paragraph, double width) {
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setTextAlignment(paragraph.alignment);
    label->setPreferredMaxLayoutWidth(width);
    label->setAttributedText(ui::AttributedString(
        BundleEx::localized(key), {.font = font, .foregroundColor = color, .paragraphStyle = paragraph}));
    return label;
}

}  // namespace

std::string PXMMetaTraderOpenDemoFinishedAlert::marketsLink() {
    return PXMRouter::urlWithScheme("vexlin", "qzr", "/app/main") + "?tab=quotation";
}

// Turns the fixed width into the share of the screen that the base class asks for: on a shorter
// side of 375 points it is 315 / 375 = 0.84.
double PXMMetaTraderOpenDemoFinishedAlert::widthAdaptePercent() const {
    return kWidth / ui::Screen::main().shorterSide();
}

void PXMMetaTraderOpenDemoFinishedAlert::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const auto& theme = PXMThemeManager::sharedManager();
    setCorner(*this, kOpenDemoFinishedAlertCornerRadius);
    setBackgroundColor(theme.backgroundColor);
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        // Agrees with the width behind widthAdaptePercent because both come from kWidth; a
        // separate number here would compete with it.
        make.width().equalTo(kWidth);
    });
    makeHeader();
    makeRules();
    makeConfirmButton();
}

void PXMMetaTraderOpenDemoFinishedAlert::makeHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_close_small"), ui::ControlState::normal);
    // The alert owns the button and the button its handler, so a strong reference to the alert in
    // here would close a cycle and keep the alert alive.
    closeButton_->addTarget(core::weakCallback(this, [](PXMMetaTraderOpenDemoFinishedAlert& self, auto&&...) {
                                self.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);
    // Added before it is constrained, like the other views here: the constraints relate it to the
    // container, so both must already share a view tree.
    pxm_addChildView(*container_, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kCloseSize);
        make.top().equalTo(*container_).offset(kCloseInset);
        make.right().equalTo(*container_).offset(-kCloseInset);
    });

    // Needs no field, since the view tree holds it and just the title's top refers to it.
    auto successImage = std::make_shared<ui::ImageView>(ui::Image::named("icon_demo_success"));
    pxm_addChildView(*container_, successImage);
    pxm_createMasonries(*successImage, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kSuccessImageSize);
        make.centerX().equalTo(*container_);
        make.top().equalTo(*container_).offset(kSuccessImageTop);
    });

    // 315 - 2 * 20 = 275 points, exactly what the left and right offsets of the title leave.
    const double textWidth = kWidth - 2 * kTitleSideInset;
    titleLabel_ = makeLabel("Sign_Congratulation", ui::Font::system(20, ui::FontWeight::semibold), theme.mainColor,
                            CommonKit::para(), textWidth);
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this, successImage](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kTitleSideInset);
        make.right().equalTo(*container_).offset(-kTitleSideInset);
        make.top().equalTo(ui::bottomAnchor(*successImage)).offset(kTitleBelowImage);
    });

    subtitleLabel_ = makeLabel("Open_Demo_Success_Subtitle", ui::Font::system(19, ui::FontWeight::medium),
                               theme.titleColor, CommonKit::para(), textWidth);
    pxm_addChildView(*container_, subtitleLabel_);
    pxm_createMasonries(*subtitleLabel_, [this](ui::ConstraintMaker& make) {
        // Takes its sides from the title, which is why the same textWidth holds for both labels.
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kOpenDemoFinishedAlertSubtitleBelowTitle);
    });
}

void PXMMetaTraderOpenDemoFinishedAlert::makeRules() {
    const auto& theme = PXMThemeManager::sharedManager();
    rulesBox_ = std::make_shared<ui::View>();
    // fromHex yields an optional; were the text unreadable, the box would blend into the
    // container's background.
    rulesBox_->setBackgroundColor(ui::Color::fromHex("FBF6F6").value_or(theme.backgroundColor));
    rulesBox_->layer()->setCornerRadius(kOpenDemoFinishedAlertCornerRadius);
    pxm_addChildView(*container_, rulesBox_);
    pxm_createMasonries(*rulesBox_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kBoxSideInset);
        make.right().equalTo(*container_).offset(-kBoxSideInset);
        make.top().equalTo(ui::bottomAnchor(*subtitleLabel_)).offset(kBoxBelowSubtitle);
    });

    const ui::Font font = ui::Font::system(kRuleFontSize);
    // What a rule has left beside its dot: 315 - 30 for the box's margins - 30 for the insets - 5
    // for the dot - 10 for the gap = 240 points. It must follow the constraints set in the loop.
    const double textWidth = kWidth - 2 * kBoxSideInset - 2 * kRuleInset - kDotSize - kDotToText;
    // The dot sits on the middle of the rule's first line.
    const double dotCentre = font.lineHeight() / 2;
    // The rule above the current one; null in the first pass, which hangs from the top of the box
    // instead.
    std::shared_ptr<ui::Label> previous;
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        auto dot = std::make_shared<ui::View>();
        dot->setBackgroundColor(theme.titleColor);
        dot->layer()->setCornerRadius(kDotSize / 2);
        auto label = makeLabel(kRuleKeys[i], font, theme.titleColor, leftParagraph(), textWidth);
        pxm_addChildView(*rulesBox_, dot);
        pxm_addChildView(*rulesBox_, label);
        // Both constraint blocks of a pass capture locals by reference, so they rely on running
        // before pxm_createMasonries returns; previous changes at the end of the pass.
        pxm_createMasonries(*dot, [this, &label, dotCentre](ui::ConstraintMaker& make) {
            make.size().equalTo(ui::Size{kDotSize, kDotSize});
            make.left().equalTo(*rulesBox_).offset(kRuleInset);
            // With a line height of 17, say, the dot's centre lies 8.5 below the label's top and
            // the dot spans 6 to 11, however many lines the rule wraps to.
            make.centerY().equalTo(ui::topAnchor(*label)).offset(dotCentre);
        });
        const bool last = i + 1 == kRuleCount;
        pxm_createMasonries(*label, [this, &dot, &previous, last](ui::ConstraintMaker& make) {
            make.left().equalTo(ui::rightAnchor(*dot)).offset(kDotToText);
            make.right().equalTo(*rulesBox_).offset(-kRuleInset);
            if (previous) {
                make.top().equalTo(ui::bottomAnchor(*previous)).offset(kRuleInset);
            } else {
                make.top().equalTo(*rulesBox_).offset(kRuleInset);
            }
            // Only the last rule fixes the bottom, which gives the box its height: four insets of
            // 15, so 60 points, plus the three text heights.
            if (last) make.bottom().equalTo(*rulesBox_).offset(-kRuleInset);
        });
        ruleLabels_[i] = label;
        previous = label;
    }
}

void PXMMetaTraderOpenDemoFinishedAlert::makeConfirmButton() {
    confirmButton_ = createANormalStyleButtonWithTitle(BundleEx::localized("Go_To_Trading"));
    // Only the route: bringing the Markets tab forward closes what covers it.
    confirmButton_->addTarget([](auto&&...) { PXMRouter::openURLString(marketsLink()); },
                              ui::ControlEvents::touchUpInside);
    pxm_addChildView(*container_, confirmButton_);
    pxm_createMasonries(*confirmButton_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kButtonSideInset);
        make.right().equalTo(*container_).offset(-kButtonSideInset);
        make.height().equalTo(kOpenDemoFinishedAlertButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*rulesBox_)).offset(kButtonBelowBox);
        // Closes the vertical chain from the container's top to its bottom. The fixed parts add up
        // to 212 points; the title, the subtitle and the rules box supply the rest. Without this
        // line nothing would determine the height.
        make.bottom().equalTo(*container_).offset(-kOpenDemoFinishedAlertButtonBottomInset);
    });
}

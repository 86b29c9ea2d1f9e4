/*
 * Decides whether a newly registered user is offered a demo account, and builds the alert that
 * makes the offer. Setup runs in a fixed order: the base class's part, then the labels and
 * buttons, then the layout, which takes those views as already made. The vertical constraints form
 * one chain from the card's top to its bottom, so the wrapped texts decide the alert's height. The
 * buttons reach the alert through weak callbacks, and the work that follows a dismissal captures
 * nothing from it.
 */
#include "Business/User/Register/PXMRegisterSuccessAT.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Register/PXMRegisterSuccessCard.h"
#include "Extension/NSString+Format.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Decimal.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

#include <algorithm>

namespace {

constexpr PXMRegisterSuccessCard::Style kOfferCard{.cornerRadius = 3,
                                                   .pictureImage = "icon_register_success",
                                                   .pictureSize = {66, 66},
                                                   .pictureTop = 24,
                                                   .closeImage = "icon_close_small",
                                                   .closeInset = 10,
                                                   .titleTop = 18,
                                                   .titleSideInset = 20};

constexpr double kLineSpacing = 5;
constexpr const char* kOfferPanelColor = "FBF6F6";
constexpr double kOfferPanelCornerRadius = 11;
constexpr double kPanelInset = 15;
constexpr double kPanelBelowTitle = 12;
constexpr double kDotSide = 5;
constexpr double kDotGap = 10;
constexpr double kLineFontSize = 14;
constexpr double kSuccessButtonSideInset = 25;
constexpr double kOfferButtonHeight = 42;
constexpr double kButtonBelowPanel = 20;
constexpr double kLaterGap = 15;

// Zero lines means no limit, so a long translation wraps instead of being cut. The wrap width is
// not set here: the two panel lines get theirs in makeViews, the title gets its own from the
// card's layout.
std::shared_ptr<ui::Label> makeLineLabel(const std::string& text, ui::TextAlignment alignment, const ui::Font& font) {
    ui::ParagraphStyle paragraph;
    paragraph.alignment = alignment;
    paragraph.lineSpacing = kLineSpacing;
    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setAttributedText(ui::AttributedString(
        text,
        {.font = font, .foregroundColor = PXMThemeManager::sharedManager().titleColor, .paragraphStyle = paragraph}));
    return label;
}

// A radius of half the side, 2.5 for a side of 5, turns the square into a circle. The size itself
// comes from the constraints in layOutPanel.
std::shared_ptr<ui::View> makeDot() {
    auto dot = std::make_shared<ui::View>();
    dot->setBackgroundColor(PXMThemeManager::sharedManager().titleColor);
    dot->layer()->setCornerRadius(kDotSide / 2);
    return dot;
}

}  // namespace

bool PXMRegisterSuccessAT::shouldOffer(const std::optional<std::string>& demoBonus,
                                       const std::shared_ptr<const PXMUserDTO>& user) {
    const Decimal bonus = Decimal::fromString(demoBonus.value_or(""));
    // Together the three tests mean "above 0": "0.00" fails the second, "-5" fails the third, and
    // "0.01" passes them all.
    const bool aboveZero = !bonus.isNaN() && !bonus.isZero() && !bonus.isNegative();
    // The pointer is tested before the switch is read through it, so a missing user record gives
    // false instead of a null dereference.
    return aboveZero && user && user->u_demoSwitch();
}

// The text is joined without being parsed, so trailing zeros stay: "50.00" gives "$50.00".
std::string PXMRegisterSuccessAT::bonusText(const std::optional<std::string>& demoBonus) {
    return SafeStringsJoin({"$", demoBonus.value_or("0")});
}

double PXMRegisterSuccessAT::widthAdaptePercent() const { return PXMRegisterSuccessCard::widthAdaptePercent(); }

void PXMRegisterSuccessAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    makeViews();
    layOut();
}

void PXMRegisterSuccessAT::makeViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = makeLineLabel(BundleEx::localized("Open_Demo_Free"), ui::TextAlignment::center,
                                ui::Font::system(18, ui::FontWeight::bold));
    // What is left for a line's text: 315 - 30 - 30 - 5 - 10 = 240. The inset counts twice on
    // purpose, once for the panel's margins in the card and once for the padding inside the panel.
    // The labels wrap at this number, so it has to change together with the constraints in
    // layOutPanel.
    const double lineWidth = kWidth - 2 * kPanelInset - 2 * kPanelInset - kDotSide - kDotGap;
    subTitleLabel1_ = makeLineLabel(BundleEx::localized("Open_Demo_Directly"), ui::TextAlignment::left,
                                    ui::Font::system(kLineFontSize));
    subTitleLabel1_->setPreferredMaxLayoutWidth(lineWidth);
    // The model may still be null here, in which case the line names "$0". The amount is baked
    // into the label's text, so a bonus that arrives later does not change an alert already built.
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    const std::string amount = bonusText(bonus ? bonus->demoBonus : std::nullopt);
    subTitleLabel2_ = makeLineLabel(stringWithFormat(BundleEx::localized("Open_Demo_Receive"), {amount}),
                                    ui::TextAlignment::left, ui::Font::system(kLineFontSize));
    subTitleLabel2_->setPreferredMaxLayoutWidth(lineWidth);

    button_ = createANormalStyleButtonWithTitle(BundleEx::localized("AccountList_OpenDemoTitle"));
    // The alert owns the button and the button keeps this callback, so a strong capture would be a
    // cycle that keeps both alive.
    button_->addTarget(core::weakCallback(this, [](PXMRegisterSuccessAT& self, ui::Control&) { self.openAction(); }),
                       ui::ControlEvents::touchUpInside);
    laterButton_ = createACustomStyleButtonWith(BundleEx::localized("Open_It_Later"), theme.subtitleColor,
                                                ui::Font::system(14), closeBlock());
}

// Serves both the close cross and the later button, so the two ways out do the same thing.
ButtonBlock PXMRegisterSuccessAT::closeBlock() {
    return core::weakCallback(this, [](PXMRegisterSuccessAT& self, ui::Button&) { self.closeAction(); });
}

void PXMRegisterSuccessAT::layOut() {
    // The title must exist by now, because the card places it and the panel below hangs from its
    // bottom. The returned card is only a carrier: its views move into the members, and everything
    // after this uses container_.
    auto card = PXMRegisterSuccessCard::layOut(*this, kOfferCard, titleLabel_, closeBlock());
    container_ = std::move(card.container);
    topImageView_ = std::move(card.topImageView);
    closeButton_ = std::move(card.closeButton);
    auto panel = std::make_shared<ui::View>();
    panel->setBackgroundColor(ui::Color::fromHex(kOfferPanelColor).value_or(ui::Color::white()));
    panel->layer()->setCornerRadius(kOfferPanelCornerRadius);
    pxm_addChildView(*container_, panel);
    // No height is given: the panel takes it from its lines, once layOutPanel has tied the last of
    // them to its bottom.
    pxm_createMasonries(*panel, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kPanelInset);
        make.right().equalTo(*container_).offset(-kPanelInset);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kPanelBelowTitle);
    });
    layOutPanel(*panel);
    pxm_addChildView(*container_, button_);
    pxm_createMasonries(*button_, [this, &panel](ui::ConstraintMaker& make) {
        make.left().equalTo(*container_).offset(kSuccessButtonSideInset);
        make.right().equalTo(*container_).offset(-kSuccessButtonSideInset);
        make.height().equalTo(kOfferButtonHeight);
        make.top().equalTo(ui::bottomAnchor(*panel)).offset(kButtonBelowPanel);
    });
    pxm_addChildView(*container_, laterButton_);
    // The bottom constraint closes the vertical chain. The card's edges are the alert's edges, so
    // without it nothing would fix the alert's height.
    pxm_createMasonries(*laterButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*button_)).offset(kLaterGap);
        make.bottom().equalTo(*container_).offset(-kLaterGap);
    });
}

// Dot and line are both added to the panel before either is constrained, because the dot's height
// on screen depends on the line and the line's left edge depends on the dot.
void PXMRegisterSuccessAT::layOutPanel(ui::View& panel) {
    // Each dot sits on the middle of its line's first text line.
    const double dotCentre = ui::Font::system(kLineFontSize).lineHeight() / 2;
    // Null for the first line, then the line placed last. The members own the labels, so the raw
    // pointer stays valid through the loop.
    ui::Label* above = nullptr;
    for (const auto& line : {subTitleLabel1_, subTitleLabel2_}) {
        auto dot = makeDot();
        pxm_addChildView(panel, dot);
        pxm_addChildView(panel, line);
        pxm_createMasonries(*dot, [&](ui::ConstraintMaker& make) {
            make.size().equalTo(ui::Size{kDotSide, kDotSide});
            make.left().equalTo(panel).offset(kPanelInset);
            make.centerY().equalTo(ui::topAnchor(*line)).offset(dotCentre);
        });
        pxm_createMasonries(*line, [&](ui::ConstraintMaker& make) {
            make.left().equalTo(ui::rightAnchor(*dot)).offset(kDotGap);
            make.right().equalTo(panel).offset(-kPanelInset);
            // The second line hangs from the first and also closes the panel at the bottom. This
            // fits exactly two lines; with a third, the bottom constraint would have to move to
            // the last one.
            if (above) {
                make.top().equalTo(ui::bottomAnchor(*above)).offset(kPanelInset);
                make.bottom().equalTo(panel).offset(-kPanelInset);
            } else {
                make.top().equalTo(panel).offset(kPanelInset);
            }
        });
        above = line.get();
    }
}

void PXMRegisterSuccessAT::closeAction() { doDismissAlertAndSheetView(); }

// The navigation stack is looked up inside the delayed block, not at the tap, so the page opens
// from the screen that is on top by then. Without a stack the route is still requested, with a
// null starting screen.
void PXMRegisterSuccessAT::openAction() {
    doDismissAlertAndSheetView([] {
        core::dispatchAfter(kOpenDelayMs, [] {
            const auto navigation = CommonKit::currentNavigationViewController();
            const auto from = navigation ? navigation->topViewController() : nullptr;
            PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, kOpenDemoPath),
                                     from, PXMRouter::Parms{{"accountType", "DEMO"}});
        });
    });
}

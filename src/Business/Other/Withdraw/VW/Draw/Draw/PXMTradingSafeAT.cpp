/*
 * Builds a fixed-width alert whose height follows its translated texts, and closes it from either
 * of two buttons. setupViews does the whole job in order: it styles the title and body strings,
 * creates the buttons, adds the subviews and then ties them together from the header down to the
 * button row. The flag given to the constructor picks the title line and must be known before
 * setupViews runs. The service block is read only when its button is tapped, so it can be set
 * after the views exist.
 */
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMTradingSafeAT.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/View+Constraints.h"
#include "ui/window/Screen.h"
#include "ui/text/AttributedString.h"
#include "ui/text/ParagraphStyle.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kTradingSafeCorner = 14;
// The least height of the header; a tall title stretches it.
constexpr double kHeaderHeight = 124;
constexpr double kShieldWidth = 65.5;
constexpr double kShieldHeight = 82;
// The shield ends at 28.5 + 82 = 110.5, which leaves 13.5 points below it in a header of the least
// height.
constexpr double kShieldTop = 28.5;
constexpr double kShieldRight = 14.5;
constexpr double kTitleLeft = 15;
// Keeps the title clear of the shield, whose left edge is 14.5 + 65.5 = 80 points from the right;
// the other 3.5 are the gap. Adjust it with the shield's width or margin.
constexpr double kTitleRight = 83.5;
constexpr double kSide = 15;
constexpr double kButtonRowHeight = 38.5;
constexpr double kDividerHeight = 28.5;
// Inside the 38.5-point button row the divider runs from 4.5 to 33, leaving 5.5 points below it.
constexpr double kDividerTop = 4.5;
constexpr double kButtonInset = 5;
constexpr double kLineSpacing = 3;
constexpr uint32_t kBodyRgb = 0xB3B3B3;
constexpr uint32_t kServiceRgb = 0x333333;

std::string localized(const char* key) { return BundleEx::localized(key); }

ui::ParagraphStyle paragraph() {
    ui::ParagraphStyle style;
    style.lineSpacing = kLineSpacing;
    style.alignment = ui::TextAlignment::left;
    return style;
}

}  // namespace

PXMTradingSafeAT::PXMTradingSafeAT(bool isDraw) : isDraw_(isDraw) {}

// Three lines, the first chosen by isDraw. setupViews finds that first line again by its localized
// text to make it bold, so both places must use the same keys.
std::string PXMTradingSafeAT::titleText(bool isDraw) {
    return localized(isDraw ? "Trading_Safety_Alert_Draw_Title" : "Trading_Safety_Alert_Deposit_Title") + "\n" +
           localized("Trading_Safety_Alert_Title1") + "\n" + localized("Trading_Safety_Alert_Title2");
}

// Three sections, each a heading and its text on the next line, with a blank line between
// sections. The first description is a format string that takes the app's name. setupViews
// enlarges the headings by searching for their texts, so a heading key changed here must change
// there too.
std::string PXMTradingSafeAT::bodyText() {
    const std::string desc1 = stringWithFormat(localized("Trading_Safety_Alert_Desc1"), {CommonKit::appName()});
    return localized("Trading_Safety_Alert_Content1") + "\n" + desc1 + "\n\n" + localized("Trading_Safety_Alert_Content2") +
           "\n" + localized("Trading_Safety_Alert_Desc2") + "\n\n" + localized("Setting_Service_Title") + "\n" +
           localized("Trading_Safety_Alert_Desc3");
}

void PXMTradingSafeAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    setBackgoundTapDismissEnable(true);
    // The notice keeps its own width on every screen.
    ui::Rect box = frame();
    // Matches the width constraint set further down; the label wrap widths are computed from the
    // same constant.
    box.size.width = kWidth;
    setFrame(box);
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(ui::Color::white());
    layer()->setCornerRadius(kTradingSafeCorner);
    setClipsToBounds(true);

    topContent_ = std::make_shared<ui::View>();
    topContent_->setBackgroundColor(theme.mainColor);
    auto shield = std::make_shared<ui::ImageView>();
    shield->setImage(ui::Image::named("icon_withdraw_safe_shield"));
    titleLable_ = std::make_shared<ui::Label>();
    // Every line of the title shows: in some languages its points take two lines each.
    titleLable_->setNumberOfLines(0);
    // 300 - 15 - 83.5 = 201.5 points, the same width the left and right constraints give. The
    // label needs it to work out how many lines the text wraps to, and so its height.
    titleLable_->setPreferredMaxLayoutWidth(kWidth - kTitleLeft - kTitleRight);
    const std::string title = titleText(isDraw_);
    // From here on this local name hides the static function titleText, so the plain string has to
    // be fetched before it.
    ui::AttributedString titleText(title, ui::TextAttributes{.font = ui::Font::system(13),
                                                             .foregroundColor = ui::Color::white(),
                                                             .paragraphStyle = paragraph()});
    // Restyles just the first line, found by its text; the two lines after it keep the regular
    // 13-point font.
    changeWithText(titleText, localized(isDraw_ ? "Trading_Safety_Alert_Draw_Title" : "Trading_Safety_Alert_Deposit_Title"),
                   ui::TextAttributes{.font = ui::Font::system(15, ui::FontWeight::bold),
                                      .foregroundColor = ui::Color::white(),
                                      .paragraphStyle = paragraph()});
    titleLable_->setAttributedText(titleText);

    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setNumberOfLines(0);
    const ui::TextAttributes body{.font = ui::Font::system(12),
                                  .foregroundColor = ui::Color::fromRgbValue(kBodyRgb),
                                  .paragraphStyle = paragraph()};
    // The class name is needed because the local variable hides the static function of the same
    // name, even inside its own initializer.
    ui::AttributedString bodyText(PXMTradingSafeAT::bodyText(), body);
    // These are the same three heading keys that bodyText() joins in. The descriptions between
    // them keep the grey 12-point style.
    for (const char* heading : {"Trading_Safety_Alert_Content1", "Trading_Safety_Alert_Content2", "Setting_Service_Title"}) {
        changeWithText(bodyText, localized(heading),
                       ui::TextAttributes{.font = ui::Font::system(17), .foregroundColor = ui::Color::black(),
                                          .paragraphStyle = paragraph()});
    }
    contentLabel_->setAttributedText(bodyText);
    // 300 - 2 * 15 = 270 points, in step with the side constraints of the body.
    contentLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kSide);

    // One physical pixel in points: 0.5 on a screen of scale 2, a third of a point on scale 3.
    const double hairline = 1 / ui::Screen::main().scale();
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(ui::Color::black(0.1));
    auto divider = std::make_shared<ui::View>();
    divider->setBackgroundColor(ui::Color::black(0.1));
    // The title font may shrink to fit, since each button has less than half of the alert's width
    // when both show and translations differ in length.
    const auto makeButton = [](const std::string& text, const ui::Color& color) {
        auto button = std::make_shared<ui::Button>();
        button->setTitle(text, ui::ControlState::normal);
        button->setTitleColor(color, ui::ControlState::normal);
        button->titleLabel()->setFont(ui::Font::system(13));
        button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
        return button;
    };
    serviceButton_ = makeButton(localized("Setting_Service_Title"), ui::Color::fromRgbValue(kServiceRgb));
    iknowButton_ = makeButton(localized("Btn_IKnow"), theme.mainColor);
    // The alert owns the button and the button owns this handler, so the handler holds the alert
    // weakly; a strong capture would form a cycle and keep the alert alive.
    serviceButton_->addTarget(core::weakCallback(this, [](PXMTradingSafeAT& self, auto&&...) { self.p_serviceAction(); }),
                              ui::ControlEvents::touchUpInside);
    // Without the customer-service channels "I know" takes the whole row.
    const bool offersService = canOpenCustomService();
    // The button and the divider are hidden rather than left out, so the constraints that refer to
    // them stay valid in both layouts.
    serviceButton_->setHidden(!offersService);
    divider->setHidden(!offersService);
    // Closes without a completion, so serviceBlock_ does not run on this path.
    iknowButton_->addTarget(core::weakCallback(this, [](PXMTradingSafeAT& self, auto&&...) {
                                self.doDismissAlertAndSheetView();
                            }),
                            ui::ControlEvents::touchUpInside);

    // Views go into the tree before they are constrained, since a constraint can join only views
    // that share an ancestor.
    pxm_addChildView(*this, topContent_);
    pxm_addChildView(*topContent_, shield);
    pxm_addChildView(*topContent_, titleLable_);
    // The braced list needs a single element type, so the label and button pointers are cast to
    // the view pointer type that line and divider already have.
    for (const std::shared_ptr<ui::View>& view :
         {std::static_pointer_cast<ui::View>(contentLabel_), line, divider,
          std::static_pointer_cast<ui::View>(serviceButton_), std::static_pointer_cast<ui::View>(iknowButton_)}) {
        pxm_addChildView(*this, view);
    }
    pxm_createMasonries(*this, [](ui::ConstraintMaker& make) { make.width().equalTo(kWidth); });
    pxm_createMasonries(*topContent_, [this](ui::ConstraintMaker& make) {
        make.left().top().right().equalTo(*this);
        // The required minimum lets the header grow, and the weak equality pulls it back to 124
        // when nothing pushes. With the title centred and kept 15 points from the top, a 90-point
        // title needs 120 and the header stays at 124, while a 150-point title makes it 180.
        // Without the weak constraint any height above the minimum would satisfy the layout.
        make.height().greaterThanOrEqualTo(kHeaderHeight);
        make.height().equalTo(kHeaderHeight).priority(ui::LayoutPriority::defaultLow);
    });
    pxm_createMasonries(*shield, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(ui::Size{kShieldWidth, kShieldHeight});
        make.top().equalTo(*topContent_).offset(kShieldTop);
        make.right().equalTo(*topContent_).offset(-kShieldRight);
    });
    pxm_createMasonries(*titleLable_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*topContent_).offset(kTitleLeft);
        make.right().equalTo(*topContent_).offset(-kTitleRight);
        make.centerY().equalTo(*topContent_);
        // A title taller than the blue header makes the header grow.
        make.top().greaterThanOrEqualTo(*topContent_).offset(kSide);
    });
    pxm_createMasonries(*contentLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*topContent_)).offset(kSide);
        make.left().equalTo(*this).offset(kSide);
        make.right().equalTo(*this).offset(-kSide);
    });
    pxm_createMasonries(*line, [this, hairline](ui::ConstraintMaker& make) {
        make.top().equalTo(ui::bottomAnchor(*contentLabel_)).offset(kSide);
        make.left().equalTo(*this).offset(kSide);
        make.right().equalTo(*this).offset(-kSide);
        make.height().equalTo(hairline);
        // Closes the vertical chain that gives the alert its height, as no height constraint is
        // set on the alert itself. With a 300-point body on a scale 2 screen it is 124 + 15 + 300
        // + 15 + 0.5 + 38.5 = 493. Dropping any link leaves the height undefined.
        make.bottom().equalTo(*this).offset(-kButtonRowHeight);
    });
    pxm_createMasonries(*divider, [this, &line, hairline](ui::ConstraintMaker& make) {
        make.width().equalTo(hairline);
        make.height().equalTo(kDividerHeight);
        make.centerX().equalTo(*this);
        make.top().equalTo(ui::bottomAnchor(*line)).offset(kDividerTop);
    });
    // Fills the left half up to the divider: on a scale 2 screen it runs from 5 to 150 - 0.25 - 5
    // = 144.75.
    pxm_createMasonries(*serviceButton_, [this, &line, &divider](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kButtonInset);
        make.right().equalTo(ui::leftAnchor(*divider)).offset(-kButtonInset);
        make.top().equalTo(ui::bottomAnchor(*line));
        make.bottom().equalTo(*this);
    });
    pxm_createMasonries(*iknowButton_, [this, &line, &divider, offersService](ui::ConstraintMaker& make) {
        // Beside the divider the button has the right half; alone it runs from 5 to 295, which is
        // 290 points wide.
        if (offersService) {
            make.left().equalTo(ui::rightAnchor(*divider)).offset(kButtonInset);
        } else {
            make.left().equalTo(*this).offset(kButtonInset);
        }
        make.right().equalTo(*this).offset(-kButtonInset);
        make.top().equalTo(ui::bottomAnchor(*line));
        make.bottom().equalTo(*this);
    });
}

// Closes the alert first and runs the block as the completion. The block is copied into a local so
// that the completion does not depend on the alert still existing by then. With no block set, the
// tap just closes the alert.
void PXMTradingSafeAT::p_serviceAction() {
    auto block = serviceBlock_;
    doDismissAlertAndSheetView([block] {
        if (block) block();
    });
}

/*
 * Builds the shared pop-up card and answers its taps. setupViews makes all the views first and
 * ties them together second; the texts come from the virtual bonusAmount and subTitleText, which a
 * subclass supplies. The amount from bonusAmount reaches the title, the phrase to highlight and
 * the Give-up button. Taps end in continueAction or giveupAction, which both dismiss the card and
 * differ in the block they pass to the dismissal.
 */
#include "Business/Other/Account/VW/new/PXMBonusQuitAlert.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/AttributedString.h"
#include "ui/view/Layer.h"


namespace {

constexpr double kBonusQuitCornerRadius = 13;
constexpr ui::Size kBonusQuitPictureSize = {179, 160};
constexpr double kBonusQuitCloseSize = 24;
constexpr double kBonusQuitCloseInset = 10;
constexpr double kBonusQuitTitleTop = 50;
constexpr double kBonusQuitSideInset = 20;
constexpr double kBonusQuitTitleLineSpacing = 3;
constexpr double kBonusQuitSubBelowTitle = 28;
constexpr double kBonusQuitContinueBelowSub = 30;
constexpr double kBonusQuitContinueHeight = 44;
constexpr double kBonusQuitGiveupBelowContinue = 12;
constexpr double kBonusQuitGiveupHeight = 20;
constexpr double kBonusQuitBottomInset = 17;
constexpr double kBonusQuitBulletSize = 14;

}  // namespace

// The amount is normalised before the sign goes in front: "100.50" gives "$100.5".
std::string PXMBonusQuitAlert::bonusText(const std::optional<std::string>& amount) {
    return "$" + zt_decimalNumberStringWithText(amount.value_or(""));
}

// The width as a share of the screen's shorter side: on a screen 375 points across it is 315 / 375
// = 0.84. A wider screen gives a smaller share, which keeps the card at kWidth.
double PXMBonusQuitAlert::widthAdaptePercent() const { return kWidth / zt_shorterSide(); }

// Title and bullet lines must take the phrase from here, because it is looked up again inside the
// finished text to be coloured; a phrase put together differently would not be found.
std::string PXMBonusQuitAlert::bonusPhrase() const {
    return bonusAmount() + " " + BundleEx::localized("Bonus_Cash_Bonus");
}

ui::AttributedString PXMBonusQuitAlert::bulletLine(const std::string& text, const std::string& highlight,
                                                   const ui::Color& colour) {
    const ui::Font font = ui::Font::system(kBonusQuitBulletSize, ui::FontWeight::semibold);
    ui::AttributedString line("\u2022 " + text, {.font = font, .foregroundColor = ui::Color::fromHex("9B9B9B").value_or(ui::Color::black())});
    // A highlight that does not occur in the line leaves all of it grey in the system font; that
    // is no error.
    if (const auto range = line.rangeOf(highlight)) {
        line.addAttributes({.font = CommonKit::numberFontWithFontName("Roboto-Bold", kBonusQuitBulletSize),
                            .foregroundColor = colour},
                           *range);
    }
    return line;
}

// The texts come from pure virtual methods, so they are asked for here and not in a constructor,
// where the subclass part does not exist yet. makeViews must run before layOut, which dereferences
// every view it creates.
void PXMBonusQuitAlert::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    makeViews();
    layOut();
}

void PXMBonusQuitAlert::makeViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    container_->layer()->setCornerRadius(kBonusQuitCornerRadius);
    // Cuts the picture, which reaches into the top right corner, to the card's rounded outline.
    container_->setClipsToBounds(true);
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_open_account_flow_bg"));

    closeButton_ = std::make_shared<ui::Button>();
    closeButton_->setImage(ui::Image::named("icon_open_account_flow_close"), ui::ControlState::normal);
    // The card owns its buttons and each button owns its callback, so the callback refers to the
    // card weakly; a strong reference would form a cycle and keep the card alive.
    closeButton_->addTarget(core::weakCallback(this, [](PXMBonusQuitAlert& self, ui::Control&) { self.continueAction(); }),
                            ui::ControlEvents::touchUpInside);

    // Taken once, so that the text put into the title and the text searched for in it are the
    // same.
    const std::string phrase = bonusPhrase();
    ui::ParagraphStyle titleParagraph;
    titleParagraph.lineSpacing = kBonusQuitTitleLineSpacing;
    ui::AttributedString title(stringWithFormat(BundleEx::localized("Open_Account_Flow_Quit_Giveup"), {phrase}),
                               {.font = CommonKit::numberFontWithFontName("HarmonyOS_Sans_Bold", 24),
                                .foregroundColor = theme.titleColor,
                                .paragraphStyle = titleParagraph});
    // Repeats the font and paragraph style of the whole title, so that the phrase differs from its
    // surroundings in colour alone. A change to the title's font or line spacing has to be made in
    // both places.
    changeWithText(title, phrase,
                   ui::TextAttributes{.font = CommonKit::numberFontWithFontName("HarmonyOS_Sans_Bold", 24),
                                      .foregroundColor = theme.mainColor,
                                      .paragraphStyle = titleParagraph});
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setNumberOfLines(0);
    // 315 - 2 * 20 = 275 points, the width the side constraints in layOut leave. The label wraps
    // its lines at this width to work out its height, so the two must change together.
    titleLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kBonusQuitSideInset);
    titleLabel_->setAttributedText(title);

    subTitleLabel_ = std::make_shared<ui::Label>();
    subTitleLabel_->setNumberOfLines(0);
    subTitleLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kBonusQuitSideInset);
    subTitleLabel_->setAttributedText(subTitleText());

    const ui::Font buttonFont = ui::Font::system(16, ui::FontWeight::semibold);
    continueButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Continue"), theme.themeTextColor, buttonFont,
                                                   core::weakCallback(this, [](PXMBonusQuitAlert& self, ui::Button&) {
                                                       self.continueAction();
                                                   }));
    continueButton_->setBackgroundColor(theme.mainColor);
    continueButton_->layer()->setCornerRadius(4);
    giveupButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Giveup") + " " + bonusAmount(),
                                                 theme.subtitleColor, ui::Font::system(14, ui::FontWeight::semibold),
                                                 core::weakCallback(this, [](PXMBonusQuitAlert& self, ui::Button&) {
                                                     self.giveupAction();
                                                 }));
}

// The views form one chain from the card's top to its bottom, and that chain gives the card its
// height. The fixed parts add up to 50 + 28 + 30 + 44 + 12 + 20 + 17 = 201 points; with a title 60
// high and a subtitle 40 high the card is 301 high.
void PXMBonusQuitAlert::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*this);
        make.width().equalTo(kWidth);
    });
    // Added before the close icon and the title because both overlap it: the picture starts 315 -
    // 179 = 136 points from the left and is 160 high, while the title begins 50 from the top.
    // Added later, it would cover them.
    pxm_addChildView(*container_, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.top().right().equalTo(*container_);
        make.size().equalTo(kBonusQuitPictureSize);
    });
    pxm_addChildView(*container_, closeButton_);
    pxm_createMasonries(*closeButton_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*container_).offset(kBonusQuitCloseInset);
        make.right().equalTo(*container_).offset(-kBonusQuitCloseInset);
        make.size().equalTo(ui::Size{kBonusQuitCloseSize, kBonusQuitCloseSize});
    });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*container_).offset(kBonusQuitTitleTop);
        make.left().equalTo(*container_).offset(kBonusQuitSideInset);
        make.right().equalTo(*container_).offset(-kBonusQuitSideInset);
    });
    pxm_addChildView(*container_, subTitleLabel_);
    pxm_createMasonries(*subTitleLabel_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kBonusQuitSubBelowTitle);
    });
    pxm_addChildView(*container_, continueButton_);
    pxm_createMasonries(*continueButton_, [this](ui::ConstraintMaker& make) {
        make.left().right().equalTo(*titleLabel_);
        make.top().equalTo(ui::bottomAnchor(*subTitleLabel_)).offset(kBonusQuitContinueBelowSub);
        make.height().equalTo(kBonusQuitContinueHeight);
    });
    pxm_addChildView(*container_, giveupButton_);
    pxm_createMasonries(*giveupButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*continueButton_)).offset(kBonusQuitGiveupBelowContinue);
        make.height().equalTo(kBonusQuitGiveupHeight);
        // Closes the chain. Without this line nothing would tie the card's height to its contents.
        make.bottom().equalTo(*container_).offset(-kBonusQuitBottomInset);
    });
}

// Serves both the close icon and Continue. No block is passed, so the user stays where the flow
// was.
void PXMBonusQuitAlert::continueAction() { doDismissAlertAndSheetView(); }

void PXMBonusQuitAlert::giveupAction() {
    // leaveFlowBlock is called now, while the pop-up still exists; the block it returns runs after
    // the dismissal and so must hold all it needs itself.
    doDismissAlertAndSheetView(leaveFlowBlock());
}

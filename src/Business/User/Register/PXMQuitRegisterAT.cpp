/*
 * Holds a user who is leaving registration with an alert showing the welcome bonus they would give
 * up. shouldShowOn reads the bonus from the shared manager and creates and presents the alert only
 * when offeredAmount accepts it. setupViews then makes the labels, the buttons and the
 * constraints, in that order. The label code reads the bonus again through the same offeredAmount,
 * so the check and the displayed text follow one rule. Continuing just closes the alert, while
 * giving up also pops the current page.
 */
#include "Business/User/Register/PXMQuitRegisterAT.h"

#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Extension/SafeStringsJoin.h"
#include "Extension/UIButton+Init.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "Util/Decimal.h"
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

constexpr double kQuitAlertCornerRadius = 16;
constexpr double kQuitTitleTop = 20;
constexpr double kQuitTitleSideInset = 20;
constexpr ui::Size kPictureSize = {272, 97};
constexpr double kPictureBelowTitle = 18;
// The two texts share the picture's width of 272: 18 + 79 for the amount and 147 + 18 for the
// caption leave a gap of 10 between them. Changing one of these widths changes that gap.
constexpr double kRewardInset = 18;
constexpr double kAmountWidth = 79;
constexpr double kRewardTextWidth = 147;
// The reward's texts sit above the picture's middle, on its card.
constexpr double kRewardAboveCentre = 10;
constexpr ui::Size kContinueSize = {200, 40};
constexpr double kQuitButtonGap = 10;
constexpr double kGiveUpHeight = 24;
constexpr double kBottomInset = 16;

// Text that does not parse as a colour falls back to black.
ui::Color quitAlertHex(const char* text) { return ui::Color::fromHex(text).value_or(ui::Color::black()); }

std::shared_ptr<ui::Label> makeQuitLabel(const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignment::center);
    return label;
}

}  // namespace

// Decides whether there is a bonus worth showing and formats it. A total of 100 gives "$100",
// while 0, -5 or text that is not a number gives nothing. makeLabels relies on the leading "$"
// being exactly one character, so a longer currency sign would break its split.
std::optional<std::string> PXMQuitRegisterAT::offeredAmount(const std::optional<std::string>& totalWelcomeBonus) {
    const Decimal total = Decimal::fromString(totalWelcomeBonus.value_or(""));
    if (total.isNaN() || total.isZero() || total.isNegative()) return std::nullopt;
    return SafeStringsJoin({"$", total.toPlainString()});
}

// Both asks and acts: true means the alert is already being shown on the controller, false means
// none was created.
bool PXMQuitRegisterAT::shouldShowOn(const std::shared_ptr<ui::ViewController>& controller) {
    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // The bonus model may be null, which counts as no bonus.
    if (!offeredAmount(bonus ? bonus->totalWelcomeBonus : std::nullopt)) return false;
    auto alert = create<PXMQuitRegisterAT>();
    alert->showAlertViewStyleOnParentController(controller);
    return true;
}

// The alert's width as a share of the shorter screen side, so turning the device does not change
// it: a screen of 375 by 812 divides by 375 either way up.
double PXMQuitRegisterAT::widthAdaptePercent() const {
    const ui::Rect screen = ui::Screen::main().bounds();
    return kWidth / std::min(screen.width(), screen.height());
}

// Gives the button handlers a weak hold on the alert. It works only once a shared_ptr owns the
// object, so it must not be called from a constructor.
std::weak_ptr<PXMQuitRegisterAT> PXMQuitRegisterAT::weakSelf() {
    return std::static_pointer_cast<PXMQuitRegisterAT>(shared_from_this());
}

// layOut dereferences the labels and buttons, so both make steps have to come before it.
void PXMQuitRegisterAT::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(quitAlertHex("EFF8FF"));
    container_->layer()->setCornerRadius(kQuitAlertCornerRadius);
    imageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_quit_register"));
    makeLabels();
    makeButtons();
    layOut();
}

void PXMQuitRegisterAT::makeLabels() {
    const auto& theme = PXMThemeManager::sharedManager();
    titleLabel_ = makeQuitLabel(CommonKit::numberFontWithFontName("FZDHTJW--GB1-0", 21), theme.titleColor);
    titleLabel_->setNumberOfLines(0);
    // A wrapping label needs to know its width to work out its height. This is the alert's width
    // less 20 on each side, the same room the title's constraints leave it.
    titleLabel_->setPreferredMaxLayoutWidth(kWidth - 2 * kQuitTitleSideInset);
    titleLabel_->setText(BundleEx::localized("New_User_Reward_Give_Up"));

    const auto& bonus = PXMBonusInfoManager::sharedManager().bonusInfoModel();
    // The fallback covers a bonus that is gone by the time the labels are built: the alert then
    // shows 0, and substr(1) still has a character to skip.
    const std::string amount = offeredAmount(bonus ? bonus->totalWelcomeBonus : std::nullopt).value_or("$0");
    const ui::Color amountColor = quitAlertHex("162259");
    // The amount is split so that the sign can be smaller than the digits: "$25" becomes "$" at
    // size 13 followed by "25" at size 26.
    ui::AttributedString reward(amount.substr(1), {.font = CommonKit::numberFontWithFontName("Roboto-Bold", 26),
                                                   .foregroundColor = amountColor});
    ui::AttributedString text("$", {.font = CommonKit::numberFontWithFontName("Roboto-Regular", 13),
                                    .foregroundColor = amountColor});
    text.append(reward);
    rewardLabel_ = makeQuitLabel(CommonKit::numberFontWithFontName("Roboto-Bold", 26), amountColor);
    // The label's width is fixed at 79, so a long amount shrinks to fit instead of being cut off.
    rewardLabel_->setAdjustsFontSizeToFitWidth(true);
    rewardLabel_->setAttributedText(text);

    rewardTextLabel_ = makeQuitLabel(CommonKit::numberFontWithFontName("HarmonyOS_Sans_Bold", 15), quitAlertHex("12225D"));
    rewardTextLabel_->setNumberOfLines(0);
    // Must equal the width constraint in layOut, or the height would be worked out for different
    // line breaks.
    rewardTextLabel_->setPreferredMaxLayoutWidth(kRewardTextWidth);
    rewardTextLabel_->setText(BundleEx::localized("New_User_Reward"));
}

void PXMQuitRegisterAT::makeButtons() {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Font font = ui::Font::system(16, ui::FontWeight::semibold);
    // The alert owns both buttons, so their handlers lock a weak pointer; a strong one would form
    // a cycle and keep the alert alive after it closes.
    continueButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Continue"), theme.themeTextColor, font,
                                                   [weak = weakSelf()](ui::Button&) {
                                                       if (const auto self = weak.lock()) self->continueAction();
                                                   });
    continueButton_->setBackgroundColor(theme.mainColor);
    // Half the height of 40 gives a radius of 20, which makes the ends full half circles.
    continueButton_->layer()->setCornerRadius(kContinueSize.height / 2);
    cancelButton_ = createACustomStyleButtonWith(BundleEx::localized("Btn_Giveup"), theme.lightTitleColor, font,
                                                 [weak = weakSelf()](ui::Button&) {
                                                     if (const auto self = weak.lock()) self->giveUpAction();
                                                 });
}

void PXMQuitRegisterAT::layOut() {
    pxm_addChildView(*this, container_);
    pxm_createMasonries(*container_, [this](ui::ConstraintMaker& make) {
        // The alert takes its size from the container: the width is fixed here, and the height
        // comes from the chain of views between the title's top and the give-up button's bottom.
        make.edges().equalTo(*this);
        make.width().equalTo(kWidth);
    });
    pxm_addChildView(*container_, titleLabel_);
    pxm_createMasonries(*titleLabel_, [this](ui::ConstraintMaker& make) {
        make.top().equalTo(*container_).offset(kQuitTitleTop);
        make.centerX().equalTo(*container_);
        // Together with the centring, a minimum on the left also limits the right side, so a short
        // title stays centred and a long one wraps.
        make.left().greaterThanOrEqualTo(*container_).offset(kQuitTitleSideInset);
    });
    pxm_addChildView(*container_, imageView_);
    pxm_createMasonries(*imageView_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kPictureSize);
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*titleLabel_)).offset(kPictureBelowTitle);
    });
    // Both texts are children of the picture, so they move with it and their offsets count from
    // its edges.
    pxm_addChildView(*imageView_, rewardLabel_);
    pxm_createMasonries(*rewardLabel_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*imageView_).offset(kRewardInset);
        make.width().equalTo(kAmountWidth);
        make.centerY().equalTo(*imageView_).offset(-kRewardAboveCentre);
    });
    pxm_addChildView(*imageView_, rewardTextLabel_);
    pxm_createMasonries(*rewardTextLabel_, [this](ui::ConstraintMaker& make) {
        make.right().equalTo(*imageView_).offset(-kRewardInset);
        make.width().equalTo(kRewardTextWidth);
        make.centerY().equalTo(*imageView_).offset(-kRewardAboveCentre);
    });
    pxm_addChildView(*container_, continueButton_);
    pxm_createMasonries(*continueButton_, [this](ui::ConstraintMaker& make) {
        make.size().equalTo(kContinueSize);
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*imageView_)).offset(kQuitButtonGap);
    });
    pxm_addChildView(*container_, cancelButton_);
    pxm_createMasonries(*cancelButton_, [this](ui::ConstraintMaker& make) {
        make.centerX().equalTo(*container_);
        make.top().equalTo(ui::bottomAnchor(*continueButton_)).offset(kQuitButtonGap);
        make.height().equalTo(kGiveUpHeight);
        // Ends the vertical chain and so fixes the alert's height: 20 + title + 18 + 97 + 10 + 40
        // + 10 + 24 + 16, which is the title's height plus 235.
        make.bottom().equalTo(*container_).offset(-kBottomInset);
    });
}

void PXMQuitRegisterAT::continueAction() { doDismissAlertAndSheetView(); }

// The pop is handed to the dismissal as a callback that captures nothing, so it does not depend on
// the alert still existing. It looks up the current controller when it runs; without one, or
// without a navigation controller, no page is popped.
void PXMQuitRegisterAT::giveUpAction() {
    doDismissAlertAndSheetView([] {
        const auto top = CommonKit::currentViewController();
        if (const auto navigation = top ? top->navigationController() : nullptr) navigation->popViewController(true);
    });
}

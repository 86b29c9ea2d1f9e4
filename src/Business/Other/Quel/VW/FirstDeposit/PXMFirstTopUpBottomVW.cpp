/*
 * Builds the bar at the bottom of the first deposit screen and fills it from the chosen offer. The
 * amount and its cash-back stand at the left, an optional cash bonus line goes below them, and the
 * deposit button is at the right. create() sets up all views once; setModel then changes texts,
 * visibility and the amount's position. A tap on the button is handed on to depositBlock.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpBottomVW.h"

#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIImage+PureColor.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "core/Device.h"
#include "core/NumberFormatter.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kBottomBarInset = 10;
constexpr double kBottomBarButtonHeight = 42;
// Half of the button's height of 42, which makes its ends fully round.
constexpr double kBottomBarButtonRadius = 21;
constexpr double kBottomBarButtonExtraWidth = 48;
constexpr double kBottomBarAmountHeight = 22;
constexpr double kBottomBarCashBackHeight = 19;
constexpr double kBottomBarCashBackGap = 6;
constexpr double kBottomBarCashHeight = 17;
constexpr double kBottomBarCashGap = 5;
constexpr double kBottomBarDisabledAlpha = 0.5;
constexpr int kBottomBarAmountPlaces = 3;
constexpr uint32_t kBottomBarCashBackRgb = 0x1BB35C;

}  // namespace

std::shared_ptr<PXMFirstTopUpBottomVW> PXMFirstTopUpBottomVW::create() {
    auto bar = std::make_shared<PXMFirstTopUpBottomVW>(Key{});
    // Setup runs here and not in the constructor, because a weak reference to the bar can be had
    // only once a shared_ptr owns it.
    bar->p_setupViews();
    return bar;
}

PXMFirstTopUpBottomVW::PXMFirstTopUpBottomVW(Key) {}

// The text is first parsed to a decimal and written back in plain form, then formatted for the
// device's locale. If the formatter gives nothing, the plain form is shown. The dollar sign is put
// in front whatever the locale.
std::string PXMFirstTopUpBottomVW::amountText(const std::optional<std::string>& money) {
    const std::string plain = decimalOrZero(money.value_or("")).toPlainString();
    const auto grouped =
        core::NumberFormatter::decimalString(plain, core::Device::current().locale().identifier, kBottomBarAmountPlaces);
    return "$" + grouped.value_or(plain);
}

void PXMFirstTopUpBottomVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, PXMSystemProfile::hasSafeArea() ? kSafeAreaHeight : kBandHeight});
    setBackgroundColor(ui::Color::white());
    container_ = std::make_shared<ui::View>();
    container_->setBackgroundColor(theme.backgroundColor);
    // Covers just the band. On devices with a safe area the bar is set to kSafeAreaHeight, and the
    // part outside the band shows the bar's own white.
    container_->setFrame({0, 0, width, kBandHeight});
    addSubview(container_);

    depositB_ = std::make_shared<ui::Button>();
    depositB_->setTitle(BundleEx::localized("Capital_Deposit"), ui::ControlState::normal);
    depositB_->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
    depositB_->setTitleColor(ui::Color::white(), ui::ControlState::normal);
    depositB_->setTitleColor(ui::Color::white(kBottomBarDisabledAlpha), ui::ControlState::disabled);
    depositB_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor), ui::ControlState::normal);
    depositB_->setBackgroundImage(zt_imageWithPureColor(theme.mainColor.withAlpha(kBottomBarDisabledAlpha)),
                                  ui::ControlState::disabled);
    depositB_->layer()->setCornerRadius(kBottomBarButtonRadius);
    depositB_->setClipsToBounds(true);
    // Measured after the title and font are set, so the width follows the localised text. A
    // measured width of 60 gives a button of 60 + 48 = 108 points.
    depositB_->sizeToFit();
    const double buttonWidth = depositB_->frame().width() + kBottomBarButtonExtraWidth;
    depositB_->addTarget(core::weakCallback(this, [](PXMFirstTopUpBottomVW& bar, auto&&...) {
                             // Looked up at the tap, so the block can be set or replaced after the
                             // bar is built, and a tap without one does nothing.
                             if (bar.depositBlock) bar.depositBlock();
                         }),
                         ui::ControlEvents::touchUpInside);
    pxm_addChildView(*this, depositB_);
    pxm_createMasonries(*depositB_, [this, buttonWidth](ui::ConstraintMaker& make) {
        make.top().equalTo(*this).offset(kBottomBarInset);
        make.right().equalTo(*this).offset(-kBottomBarInset);
        make.height().equalTo(kBottomBarButtonHeight);
        make.width().equalTo(buttonWidth);
    });

    amountL_ = std::make_shared<ui::Label>();
    amountL_->setText("$0");
    amountL_->setFont(ui::Font::system(18, ui::FontWeight::bold));
    amountL_->setTextColor(theme.mainColor);
    pxm_addChildView(*this, amountL_);
    // Gives the amount its first constraints, which the two labels below are tied to. handle()
    // places it again for each offer.
    placeAmount(true);

    cashBackL_ = std::make_shared<ui::Label>();
    cashBackL_->setFont(ui::Font::system(13));
    cashBackL_->setTextColor(ui::Color::fromRgbValue(kBottomBarCashBackRgb));
    pxm_addChildView(*this, cashBackL_);
    pxm_createMasonries(*cashBackL_, [this](ui::ConstraintMaker& make) {
        make.height().equalTo(kBottomBarCashBackHeight);
        // Shares the amount's bottom edge, so the smaller text sits low beside the larger one and
        // moves along with it.
        make.bottom().equalTo(*amountL_);
        make.left().equalTo(ui::rightAnchor(*amountL_)).offset(kBottomBarCashBackGap);
        // An upper limit and not a fixed edge: the label keeps its own width but stays 10 points
        // clear of the button.
        make.right().lessThanOrEqualTo(ui::leftAnchor(*depositB_)).offset(-kBottomBarInset);
    });
    cashL_ = std::make_shared<ui::Label>();
    cashL_->setFont(ui::Font::system(13));
    cashL_->setTextColor(theme.titleColor);
    pxm_addChildView(*this, cashL_);
    pxm_createMasonries(*cashL_, [this](ui::ConstraintMaker& make) {
        make.height().equalTo(kBottomBarCashHeight);
        make.top().equalTo(ui::bottomAnchor(*amountL_)).offset(kBottomBarCashGap);
        make.left().equalTo(*amountL_);
        make.right().lessThanOrEqualTo(ui::leftAnchor(*depositB_)).offset(-kBottomBarInset);
    });
}

// With a cash line the amount starts at 10 points and leaves room below. Without one it is centred
// on the button, whose middle is at 10 + 21 = 31, so the 22-point label starts at 20. The
// constraints are made anew because a top edge and a centre must not both apply.
void PXMFirstTopUpBottomVW::placeAmount(bool besideCashLine) {
    gpt_recreateMasonries(*amountL_, [this, besideCashLine](ui::ConstraintMaker& make) {
        make.height().equalTo(kBottomBarAmountHeight);
        make.left().equalTo(*this).offset(kBottomBarInset);
        if (besideCashLine) {
            make.top().equalTo(*this).offset(kBottomBarInset);
        } else {
            make.centerY().equalTo(*depositB_);
        }
    });
}

void PXMFirstTopUpBottomVW::setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model) {
    model_ = model;
    // Without a model the bar keeps the texts of the last offer, though the stored model is
    // cleared.
    if (!model) return;
    amountL_->setText(amountText(model->money));
    handle();
}

// Needs model_ to hold a value, which setModel makes sure of before calling.
void PXMFirstTopUpBottomVW::handle() {
    const auto& record = *model_;
    cashBackL_->setText(BundleEx::localized("Bonus_CashBack_Title") +
                        PXMFirstTopUpStarterCreditVW::cashText(record.bonus.value_or("0.00")));
    // The text is set in either case, but the label shows only for a bonus above zero.
    cashBackL_->setHidden(!isAboveZeroDecimalText(record.bonus.value_or("")));
    cashL_->setHidden(!record.cashReward);
    if (record.cashReward) {
        // The reward is shown as it comes, without the grouping that amountText applies: "5" ends
        // in ":+$5".
        cashL_->setText(BundleEx::localized("Bonus_Cash_Bonus") + ":+$" + *record.cashReward);
    }
    // Goes by the same condition as the cash line's visibility, so the amount moves to the middle
    // exactly when that line is hidden.
    placeAmount(record.cashReward.has_value());
}

// The half-transparent title and background set up for the disabled state follow from this flag.
void PXMFirstTopUpBottomVW::handleDepositButtonEnabled(bool enabled) { depositB_->setEnabled(enabled); }

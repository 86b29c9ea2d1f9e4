/*
 * Draws one selectable bonus tier as a small tile and passes on taps. create builds the tile and
 * its labels in one go, setModel then fills the three texts, and setSelected switches the colours.
 * Everything that depends on the selection goes through applyLook, which reads selected_ and can
 * be run again at will. A tap only calls selectBlock; the tile does not change its own selection,
 * so its owner has to answer with setSelected.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopUpStarterCreditVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Extension.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kStarterCreditCornerRadius = 5;
// Also kept free on the right of the bonus line. Downwards the texts take 10 + 24 + 2 + 18 = 54
// points, so a lower tile would cut off the bonus line.
constexpr double kStarterCreditLeft = 12;
constexpr double kStarterCreditTop = 10;
constexpr double kStarterCreditAmountHeight = 24;
constexpr double kStarterCreditCashGap = 2;
constexpr double kStarterCreditCashHeight = 18;
constexpr double kStarterCreditAmountFont = 18;
constexpr double kStarterCreditCashFont = 13;
constexpr double kStarterCreditTagFont = 12;
constexpr double kStarterCreditTagRadius = 5;
constexpr double kStarterCreditMinimumScale = 0.5;
constexpr uint32_t kStarterCreditTagRgb = 0xF0DEBE;
constexpr uint32_t kStarterCreditSelectedBackgroundRgb = 0x312E29;
constexpr uint32_t kStarterCreditBackgroundRgb = 0x141414;
constexpr double kStarterCreditBorderAlpha = 0.38;
constexpr double kStarterCreditSelectedBorder = 0.5;
constexpr double kStarterCreditBorder = 0.2;

}  // namespace

// Set-up is a separate step because it calls shared_from_this, which works only once a shared_ptr
// owns the tile and so not in the constructor. The constructor must be public for make_shared; the
// private Key keeps outside code from using make_shared itself and ending up with a tile without
// labels.
std::shared_ptr<PXMFirstTopUpStarterCreditVW> PXMFirstTopUpStarterCreditVW::create() {
    auto tile = std::make_shared<PXMFirstTopUpStarterCreditVW>(Key{});
    tile->p_setupViews();
    return tile;
}

PXMFirstTopUpStarterCreditVW::PXMFirstTopUpStarterCreditVW(Key) {}

std::string PXMFirstTopUpStarterCreditVW::cashText(const std::optional<std::string>& reward) {
    // The "$" goes on before the sign is decided, so "+" ends up in front of it: "10.50" becomes
    // "10.5", then "$10.5", then "+$10.5".
    return addSymbol("$" + zt_decimalNumberStringWithText(reward.value_or("")));
}

void PXMFirstTopUpStarterCreditVW::p_setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    layer()->setCornerRadius(kStarterCreditCornerRadius);
    setClipsToBounds(true);
    // Runs before the labels exist, so it sets only border and background here; the bonus line
    // gets its unselected colour below.
    applyLook();

    amountL_ = std::make_shared<ui::Label>();
    amountL_->setTextColor(ui::Color::white());
    amountL_->setFont(CommonKit::numberFontWithFontName("Roboto-Medium", kStarterCreditAmountFont));
    cashL_ = std::make_shared<ui::Label>();
    cashL_->setFont(ui::Font::system(kStarterCreditCashFont));
    cashL_->setTextColor(theme.lightTitleColor);
    // A long bonus line shrinks to half its size at most, from 13 down to 6.5 points, before it is
    // cut off.
    cashL_->setAdjustsFontSizeToFitWidth(true);
    cashL_->setMinimumScaleFactor(kStarterCreditMinimumScale);
    percentLabel_ = PXMLabel::labelWithInset({0, 4, 0, 4}, "", theme.titleColor,
                                             ui::Font::system(kStarterCreditTagFont, ui::FontWeight::medium),
                                             ui::TextAlignment::center);
    percentLabel_->setBackgroundColor(ui::Color::fromRgbValue(kStarterCreditTagRgb));
    percentLabel_->layer()->setCornerRadius(kStarterCreditTagRadius);
    // Rounds only the top right corner, which sits in the tile's own corner of the same radius,
    // and the bottom left one, which points into the tile.
    percentLabel_->layer()->setMaskedCorners(ui::Layer::maxXMinYCorner | ui::Layer::minXMaxYCorner);
    percentLabel_->setClipsToBounds(true);

    pxm_addChildView(*this, amountL_);
    pxm_createMasonries(*amountL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*this).offset(kStarterCreditLeft);
        make.top().equalTo(*this).offset(kStarterCreditTop);
        make.height().equalTo(kStarterCreditAmountHeight);
    });
    pxm_addChildView(*this, cashL_);
    pxm_createMasonries(*cashL_, [this](ui::ConstraintMaker& make) {
        make.left().equalTo(*amountL_);
        // Without this limit the label would grow with its text past the tile's edge and never
        // have cause to shrink.
        make.right().lessThanOrEqualTo(*this).offset(-kStarterCreditLeft);
        make.top().equalTo(ui::bottomAnchor(*amountL_)).offset(kStarterCreditCashGap);
        make.height().equalTo(kStarterCreditCashHeight);
    });
    pxm_addChildView(*this, percentLabel_);
    // Only the corner is fixed; the tag's size comes from its text and the insets.
    pxm_createMasonries(*percentLabel_, [this](ui::ConstraintMaker& make) { make.top().right().equalTo(*this); });
    addAction(std::static_pointer_cast<ui::View>(shared_from_this()),
              core::weakCallback(this, [](PXMFirstTopUpStarterCreditVW& tile, auto&&...) {
                  // Read at the tap, so the block may be set or replaced at any time; an empty one
                  // is skipped because calling it would throw.
                  if (tile.selectBlock) tile.selectBlock();
              }));
}

void PXMFirstTopUpStarterCreditVW::setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model) {
    // An empty tier is stored as well: model() then returns nothing while the labels keep the
    // texts of the tier before.
    model_ = model;
    if (!model) return;
    // The amount is shown as the record carries it, without the shortening that cashText applies;
    // an absent one reads "$0".
    amountL_->setText("$" + model->money.value_or("0"));
    cashL_->setText(BundleEx::localized("First_Deposit_Extra") + " " + cashText(model->cashReward) + " " +
                    BundleEx::localized("Bonus_Cash_Bonus"));
    // "15" gives "+15%"; without a percentage the "%" is dropped too and only "+" remains.
    percentLabel_->setText("+" + (model->cashPercent ? *model->cashPercent + "%" : std::string()));
}

void PXMFirstTopUpStarterCreditVW::setSelected(bool selected) {
    if (selected == selected_) return;
    // Must be set before applyLook, which takes the new state from this field.
    selected_ = selected;
    applyLook();
}

void PXMFirstTopUpStarterCreditVW::applyLook() {
    const auto& theme = PXMThemeManager::sharedManager();
    layer()->setBorderColor(selected_ ? ui::Color::fromRgbValue(kStarterCreditTagRgb)
                                      : ui::Color::white(kStarterCreditBorderAlpha));
    layer()->setBorderWidth(selected_ ? kStarterCreditSelectedBorder : kStarterCreditBorder);
    setBackgroundColor(ui::Color::fromRgbValue(selected_ ? kStarterCreditSelectedBackgroundRgb
                                                         : kStarterCreditBackgroundRgb));
    // The label is still null on the first call from p_setupViews.
    if (cashL_) cashL_->setTextColor(selected_ ? ui::Color::white() : theme.lightTitleColor);
}

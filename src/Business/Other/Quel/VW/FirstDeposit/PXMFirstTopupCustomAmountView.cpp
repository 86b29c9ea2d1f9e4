/*
 * Hosts the tile for a typed amount and stands between it and the offer screen. Limits go down to
 * the tile through setModel and the two setters, and the bonus preview through handleCash; a
 * rejected amount goes up through handleError. customAmountBlock_ is only kept here for whoever
 * asks through the protocol. The screen is held weakly, so the box does not keep it alive.
 */
#include "Business/Other/Quel/VW/FirstDeposit/PXMFirstTopupCustomAmountView.h"

#include "Business/Other/Quel/VC/FirstDeposit/PXMFirstTopUpVC.h"
#include "Business/Other/Quel/VW/FirstDeposit/PXMQuickTopUpInputGridCLNew.h"
#include "Extension/NSString+Decimal.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr uint32_t kCustomAmountBoxRgb = 0x343434;

}  // namespace

// The tile is given a shared_ptr to this box, which can be had only after make_shared has
// returned; hence the second step instead of work in the constructor.
std::shared_ptr<PXMFirstTopupCustomAmountView> PXMFirstTopupCustomAmountView::create() {
    auto box = std::make_shared<PXMFirstTopupCustomAmountView>(Key{});
    box->orvel_setupViews();
    return box;
}

PXMFirstTopupCustomAmountView::PXMFirstTopupCustomAmountView(Key) {}

void PXMFirstTopupCustomAmountView::orvel_setupViews() {
    setBackgroundColor(ui::Color::fromRgbValue(kCustomAmountBoxRgb));
    setCorner(*this, kCornerRadius);
    inputCell_ = PXMQuickTopUpInputGridCLNew::create();
    inputCell_->setWeakSuperView(std::static_pointer_cast<PXMFirstTopupCustomAmountView>(shared_from_this()));
    inputCell_->setTag(kTileTag);
    pxm_addChildView(*this, inputCell_);
    pxm_createMasonries(*inputCell_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
}

void PXMFirstTopupCustomAmountView::setModel(const std::optional<PXMChannelDTO>& model) {
    const auto limitsOf = [](const std::optional<PXMChannelDTO>& method) {
        return method ? std::make_pair(method->limitMinMoney, method->limitMaxMoney)
                      : std::make_pair(std::optional<std::string>(), std::optional<std::string>());
    };
    // Presence is compared as well as limits, since no method and a method without limits give the
    // same empty pair. When a method with equal limits follows, say 10 to 500 after 10 to 500, the
    // earlier record stays and model() still returns it.
    if (model_.has_value() == model.has_value() && limitsOf(model_) == limitsOf(model)) return;
    model_ = model;
    // No method gives two empty limits, which clears those held by the box and the tile.
    setMinDeposit(limitsOf(model).first);
    setMaxDeposit(limitsOf(model).second);
}

// setModel compares with model_ and not with this value, so a limit set directly stays until a
// model with different limits arrives.
void PXMFirstTopupCustomAmountView::setMinDeposit(const std::optional<std::string>& minDeposit) {
    minDeposit_ = minDeposit;
    inputCell_->setMinDeposit(minDeposit);
}

void PXMFirstTopupCustomAmountView::setMaxDeposit(const std::optional<std::string>& maxDeposit) {
    maxDeposit_ = maxDeposit;
    inputCell_->setMaxDeposit(maxDeposit);
}

std::string PXMFirstTopupCustomAmountView::bonusPreview(const std::optional<std::string>& cash,
                                                        const std::optional<std::string>& bonus) {
    std::string preview;
    // An absent value is tested as "", which is not above zero, so the dereference is reached only
    // with a value present. Amounts appear as passed in: "5" ends in ":+$5".
    if (isAboveZeroDecimalText(cash.value_or(""))) preview += BundleEx::localized("Ranking_Bonus") + ":+$" + *cash;
    if (isAboveZeroDecimalText(bonus.value_or(""))) {
        preview += " " + BundleEx::localized("Bonus_CashBack_Title") + ":+$" + *bonus;
    }
    return preview;
}

void PXMFirstTopupCustomAmountView::handleCash(const std::optional<std::string>& cash,
                                               const std::optional<std::string>& bonus) {
    // With neither amount above zero this passes on an empty text, which replaces any earlier
    // preview.
    inputCell_->handleBonus(bonusPreview(cash, bonus));
}

void PXMFirstTopupCustomAmountView::unselectAll() { inputCell_->unselect(); }

void PXMFirstTopupCustomAmountView::handleError(bool error) {
    if (!error) return;
    // The result is null when the screen is gone or is of another type, and the amount is then not
    // recorded. A call with false does nothing, so it does not clear an amount recorded earlier.
    if (const auto screen = std::dynamic_pointer_cast<PXMFirstTopUpVC>(weakSuperVC_.lock())) {
        screen->setErrorAmount(inputCell_->text());
    }
}

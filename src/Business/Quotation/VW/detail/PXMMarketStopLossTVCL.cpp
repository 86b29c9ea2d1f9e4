/*
 * Shows a title with a switch and tells the form when the switch changes. Label and switch are
 * built on first use, so updateAsk and the form's own set-up may come before pxm_initUI. The row
 * creates neither priceField_ nor amountField_, so both getters return null here unless a derived
 * class fills them.
 */
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"

#include "Business/Common/View/PXMSwitch.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"

namespace {

constexpr double kStopLossTitleFontSize = 14;

}  // namespace

void PXMMarketStopLossTVCL::pxm_initUI() {
    const auto& content = contentView();
    content->addSubview(nameLabel());
    content->addSubview(mySwitch());
    ui::ConstraintMaker::makeConstraints(*nameLabel(), [&content](ui::ConstraintMaker& make) {
        make.left().equalTo(*content).offset(kTitleLeft);
        make.top().equalTo(*content).offset(kTitleTop);
        // Pinned at top and bottom with the same inset, the label alone sets the row's height: its
        // own height plus 2 * 20. The switch is only centred on it.
        make.bottom().equalTo(*content).offset(-kTitleTop);
    });
    ui::ConstraintMaker::makeConstraints(*mySwitch(), [this, &content](ui::ConstraintMaker& make) {
        make.right().equalTo(*content).offset(-kSwitchRight);
        make.centerY().equalTo(*nameLabel());
    });
}

const std::shared_ptr<ui::Label>& PXMMarketStopLossTVCL::nameLabel() {
    if (!nameLabel_) {
        nameLabel_ = std::make_shared<ui::Label>();
        nameLabel_->setFont(ui::Font::system(kStopLossTitleFontSize));
        nameLabel_->setTextColor(PXMThemeManager::sharedManager().subtitleColor);
        nameLabel_->setTextAlignment(ui::TextAlignment::center);
    }
    return nameLabel_;
}

const std::shared_ptr<PXMSwitch>& PXMMarketStopLossTVCL::mySwitch() {
    if (!mySwitch_) {
        mySwitch_ = PXMSwitch::switchView();
        mySwitch_->setSwitchChangedBlock(core::weakCallback(this, [](PXMMarketStopLossTVCL& row, bool on) {
            // The row only reports the new state; swapping the rows is left to the form, and
            // nothing happens while no block is set.
            if (row.onSwitchChangeBlock_) row.onSwitchChangeBlock_(on);
        }));
    }
    return mySwitch_;
}

// Static and driven by its argument, so it does not depend on isTakeProfit_ having been set.
std::string PXMMarketStopLossTVCL::titleText(bool isTakProfit) {
    return BundleEx::localized(isTakProfit ? "Deal_TakeProfit" : "Deal_StopLoss");
}

// Only isTakProfit matters to the collapsed row. The other parameters are unnamed but must stay,
// since the form calls both kinds of row through this one virtual signature. Neither isTakeProfit_
// nor the position of the switch is changed here.
void PXMMarketStopLossTVCL::updateAsk(const std::optional<std::string>&, const std::optional<std::string>&,
                                      const std::optional<std::string>&, int64_t, bool isTakProfit, bool,
                                      const std::optional<std::string>&, const std::optional<std::string>&,
                                      const std::optional<std::string>&, uint64_t, const std::optional<std::string>&,
                                      const std::optional<std::string>&, const std::optional<std::string>&,
                                      const std::optional<std::string>&) {
    // Set on every update, because a row taken from the reuse queue may still carry the other
    // title.
    nameLabel()->setText(titleText(isTakProfit));
}

/*
 * Keeps the stop-loss and take-profit levels in step with two table rows that swap their cell
 * class when switched. A switch sets the level, replaces the row item and reloads the table, which
 * brings new cells through configureLimitCell. Typed values go straight into the level and only
 * refresh the cell, so the field being edited is not rebuilt.
 */
#include "Business/Trade/VW/PXMLimitLevelsSTVW.h"

#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Quotation/VW/detail/PXMMarketStopLossTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

void PXMLimitLevelsSTVW::onLimitSwitch(bool isTakeProfit, bool on) {
    // Without a record there is nothing to take a level from, so the switch changes neither level
    // nor row.
    const std::string* recorded = recordedLevel(isTakeProfit);
    if (!recorded) return;
    std::optional<std::string> value;
    if (on) value = recorded->empty() ? defaultLevel(isTakeProfit) : *recorded;
    (isTakeProfit ? tp_ : sl_) = value;
    // Level and row item must both be set before the reload, since the new cell takes its class
    // from the item and its switch state from the level. The height is fitted last, when the table
    // knows the new rows.
    updateSLTPRowItem(isTakeProfit, on);
    tableView()->reloadData();
    fitTableHeight();
}

int PXMLimitLevelsSTVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(dataSourceArray_.size()); }

// Both limit rows must already be in dataSourceArray_, as only existing items are replaced. With
// sl "1.0800" and tp "0" the stop-loss row expands, and the take-profit row folds with its level
// absent.
void PXMLimitLevelsSTVW::takeRecordedLevels(const std::string& sl, const std::string& tp) {
    updateSLTPRowItem(true, isAboveZeroDecimalText(tp));
    updateSLTPRowItem(false, isAboveZeroDecimalText(sl));
    sl_ = levelOf(sl);
    tp_ = levelOf(tp);
}

void PXMLimitLevelsSTVW::updateLimitCells() {
    updateLimitCell(false);
    updateLimitCell(true);
}

void PXMLimitLevelsSTVW::updateLimitCell(bool isTakeProfit) {
    // The cell is null until the table has first asked for that row.
    if (const auto& cell = isTakeProfit ? tpCell_ : slCell_) updateLimitCell(*cell, isTakeProfit);
}

void PXMLimitLevelsSTVW::updateSLTPRowItem(bool isTakeProfit, bool expand) {
    const long type = limitRowType(isTakeProfit);
    for (auto& row : dataSourceArray_) {
        if (row->type() != type) continue;
        // The item is replaced and not changed, because it is made for one cell class.
        row = expand ? PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(type)
                     : PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(type);
        // The two limit rows never share a reused cell.
        row->setReuseIdentifer(row->cellClassName() + "-" + std::to_string(type));
    }
}

void PXMLimitLevelsSTVW::configureLimitCell(long type, const std::shared_ptr<ui::TableViewCell>& cell) {
    const bool isTakeProfit = type == limitRowType(true);
    auto limit = std::dynamic_pointer_cast<PXMMarketStopLossTVCL>(cell);
    // A cell of another class is left alone, so the kept cells are always limit cells.
    if (!limit) return;
    (isTakeProfit ? tpCell_ : slCell_) = limit;
    limit->setIsTakeProfit(isTakeProfit);
    limit->nameLabel()->setText(BundleEx::localized(isTakeProfit ? "Deal_TakeProfit" : "Deal_StopLoss"));
    limit->mySwitch()->setOn((isTakeProfit ? tp_ : sl_).has_value());
    // Set again on each call, since a cell from the table may still carry earlier handlers.
    limit->setOnSwitchChangeBlock(core::weakCallback(this, [isTakeProfit](PXMLimitLevelsSTVW& self, bool on) {
        self.onLimitSwitch(isTakeProfit, on);
    }));
    limit->setOnValueChangeBlock(
        core::weakCallback(this, [isTakeProfit](PXMLimitLevelsSTVW& self, const std::string& value) {
            (isTakeProfit ? self.tp_ : self.sl_) = value;
            self.updateLimitCell(isTakeProfit);
        }));
    // An amount typed turns into its price now, not at the next quote.
    limit->setOnAimValueChangeBlock(core::weakCallback(
        this, [isTakeProfit](PXMLimitLevelsSTVW& self) { self.updateLimitCell(isTakeProfit); }));
    updateLimitCell(*limit, isTakeProfit);
}

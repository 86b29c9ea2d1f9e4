/*
 * Connects the table's cells to the order form in both directions. cellForRow dequeues a cell,
 * keeps a pointer to it by kind, gives it blocks and fills it; from then on the update methods
 * redraw through those pointers without asking the table. A user's entry goes from a cell's block
 * into the form first and only then to the owner's hooks and the redraws, which read it back from
 * the form. The update methods skip a cell that has not been handed out yet, so quotes may arrive
 * before the list is drawn.
 */
#include "Business/Home/VW/transcation/PXMQuickDealRows.h"

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Common/View/PXMSwitch.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/detail/PXMMarketHungPriceTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketLotTVCL.h"
#include "Business/Quotation/VW/detail/PXMMarketMarginTVCL.h"
#include "Business/Quotation/VW/detail/PXMQuotationStopLossExpandTableViewCell.h"
#include "Business/Quotation/VW/detail/input/PXMPendingDigitalEditVW.h"
#include "Extension/UIView+Shake.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

#include <utility>

namespace {

// A block of a cell that reaches the rows only while they live.
template <class Body>
auto whileAlive(const std::shared_ptr<bool>& alive, PXMQuickDealRows* rows, Body body) {
    // The raw rows pointer is used only after the expiry check. The token dies with the rows, so a
    // block still held by a cell that outlives them does nothing. Check and use are not locked
    // together; this rests on everything running on the main thread.
    return [weak = std::weak_ptr<bool>(alive), rows, body = std::move(body)](auto&&... arguments) {
        if (weak.expired()) return;
        body(*rows, std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace

PXMQuickDealRows::PXMQuickDealRows(PXMQuickDealForm& form, std::vector<std::shared_ptr<PXMRowItemDTO>> rows,
                                   Hooks hooks)
    : form_(form), rows_(std::move(rows)), hooks_(std::move(hooks)) {}

PXMQuickDealRows::~PXMQuickDealRows() = default;

std::shared_ptr<PXMRowItemDTO> PXMQuickDealRows::rowOfType(long type) const {
    for (const auto& row : rows_) {
        if (row->type() == type) return row;
    }
    return nullptr;
}

// Without a row of that kind the list stays as it is; nothing is appended.
void PXMQuickDealRows::replaceRow(const std::shared_ptr<PXMRowItemDTO>& row) {
    for (auto& each : rows_) {
        if (each->type() == row->type()) {
            each = row;
            return;
        }
    }
}

// Only the cell class changes. The type stays the same, so cellForRow takes the same branch and
// binds the new cell like the old one. The caller accounts for the height and reloads the list.
void PXMQuickDealRows::setRowExpanded(long type, bool expanded) {
    replaceRow(expanded ? PXMRowItemDTO::rowWithCell<PXMQuotationStopLossExpandTableViewCell>(type)
                        : PXMRowItemDTO::rowWithCell<PXMMarketStopLossTVCL>(type));
}

std::shared_ptr<ui::TableViewCell> PXMQuickDealRows::cellForRow(ui::TableView& tableView, int index) {
    // An index outside the list gets a plain blank cell, so the table has something to show and
    // rows_ is never read out of bounds.
    if (index < 0 || index >= static_cast<int>(rows_.size())) {
        return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
    }
    const auto& row = rows_[index];
    auto cell = row->reuseCellInTableView(tableView);
    tableView_ = core::weakSelf(&tableView);
    // Set before the cell is filled, because updateLotsCell below may find a height change and
    // must not open a table update while the table is still asking for this cell. The early breaks
    // leave only the switch, so the flag is cleared in every case.
    handingOutCell_ = true;
    switch (row->type()) {
    case kRowPendingPrice:
        pendingPriceCell_ = std::dynamic_pointer_cast<PXMMarketHungPriceTVCL>(cell);
        if (!pendingPriceCell_) break;
        pendingPriceCell_->setOnValueChangeBlock(
            whileAlive(alive_, this, [](PXMQuickDealRows& rows, const std::string& price) {
                // The form takes the price before anything is redrawn: the limit rows and the
                // owner's submit title both read it from there.
                rows.form_.setPendingPrice(price);
                if (rows.form_.isPending()) rows.updateSLTPCell();
                if (rows.hooks_.pendingPriceChanged) rows.hooks_.pendingPriceChanged();
            }));
        updatePendingCell();
        break;
    case kRowLots:
        lotsCell_ = std::dynamic_pointer_cast<PXMMarketLotTVCL>(cell);
        if (!lotsCell_) break;
        lotsCell_->setAlertSheetView(hooks_.lotsSheet.lock());
        lotsCell_->setOnLotChangedBlock(whileAlive(alive_, this, [](PXMQuickDealRows& rows, const std::string& lots) {
            rows.form_.setLots(lots);
            if (rows.hooks_.lotsChanged) rows.hooks_.lotsChanged();
            // Other lots mean another margin, which can make the deposit link come or go, hence
            // the full refresh. The limit rows follow because they are drawn from the lots and the
            // margin too.
            rows.updateLotsCell(true);
            rows.updateSLTPCell();
        }));
        updateLotsCell(true);
        break;
    case kRowMargin:
        marginCell_ = std::dynamic_pointer_cast<PXMMarketMarginTVCL>(cell);
        // Filling the margin row runs the lots refresh a second time. The form reports a change of
        // height only when the deposit state changes, so the lots row may add 40 and this call
        // then adds 0.
        updateLotsCell(true);
        break;
    case kRowStopLoss:
    case kRowTakeProfit:
        // Both limit kinds, plain or expanded, are handled as one base class; a cell of another
        // class would be left unbound.
        bindLimitCell(std::dynamic_pointer_cast<PXMMarketStopLossTVCL>(cell), row->type() == kRowTakeProfit);
        break;
    default:
        break;
    }
    handingOutCell_ = false;
    return cell;
}

// Runs each time a limit cell is handed out, so the kept pointer follows the cell now on screen
// after a switch has changed the row's class. The blocks are set afresh with their own copy of
// isTakeProfit, and a reused cell therefore acts for the row it is in now.
void PXMQuickDealRows::bindLimitCell(const std::shared_ptr<PXMMarketStopLossTVCL>& cell, bool isTakeProfit) {
    if (!cell) return;
    cell->setIsTakeProfit(isTakeProfit);
    (isTakeProfit ? takeProfitCell_ : stopLossCell_) = cell;
    cell->setOnSwitchChangeBlock(whileAlive(alive_, this, [isTakeProfit](PXMQuickDealRows& rows, bool on) {
        rows.onLimitSwitch(isTakeProfit, on);
    }));
    cell->setOnValueChangeBlock(
        whileAlive(alive_, this, [isTakeProfit](PXMQuickDealRows& rows, const std::string& price) {
            if (isTakeProfit) {
                rows.form_.setTakeProfit(price);
                rows.updateTakProfitCell();
            } else {
                rows.form_.setStopLoss(price);
                rows.updateStopLossCell();
            }
        }));
    cell->setOnAimValueChangeBlock(whileAlive(alive_, this, [isTakeProfit](PXMQuickDealRows& rows) {
        if (isTakeProfit) {
            rows.updateTakProfitCell();
        } else {
            rows.updateStopLossCell();
        }
    }));
    updateSLTPCell();
}

// The row's class and the form's value change before the reload, since the reload calls
// cellForRow, which reads both. Switching a stop loss on gives the expanded row, a fresh default
// level and +66 of height; switching it off gives the plain row, no level and −66.
void PXMQuickDealRows::onLimitSwitch(bool isTakeProfit, bool on) {
    setRowExpanded(isTakeProfit ? kRowTakeProfit : kRowStopLoss, on);
    if (isTakeProfit) {
        form_.setTakeProfitOn(on);
    } else {
        form_.setStopLossOn(on);
    }
    if (hooks_.heightChanged) hooks_.heightChanged(on ? kExpandedRowHeight : -kExpandedRowHeight);
    if (hooks_.reload) hooks_.reload();
}

// With refresh false only the margin row is redrawn, which is what a quote needs: the lots input
// and the deposit link stay as they are. With refresh true the deposit state is worked out again
// and the lots row redrawn.
void PXMQuickDealRows::updateLotsCell(bool refresh) {
    const auto margin = form_.currentMargin();
    const auto capital = PXMMetaTraderACTManager::shardManager().capitalModel();
    const std::optional<std::string> freeMargin = capital ? capital->freeMargin : std::nullopt;
    if (refresh) {
        const uint64_t deposit = form_.depositState(freeMargin);
        const double change = form_.updateDepositHeight(deposit);
        // The owner resizes the list first, so the room is there when the rows are measured again
        // below.
        if (change != 0 && hooks_.heightChanged) hooks_.heightChanged(change);
        if (lotsCell_) {
            // The row grows and shrinks with its deposit link: inside one
            // update of the list, so that the list measures it again and the
            // link never lies over the margin row below.
            const auto table = change != 0 && !handingOutCell_ ? tableView_.lock() : nullptr;
            if (table) table->beginUpdates();
            const auto* info = form_.tradeInfo();
            lotsCell_->updateLots(form_.submitModel()->lots, info ? info->u_volumeSize().value_or("") : "",
                                  info ? static_cast<uint64_t>(info->volumeScale) : 0,
                                  info ? info->minVolume.value_or("") : "", info ? info->maxVolume.value_or("") : "",
                                  PXMQuickDealForm::volumeOptions(info ? info->u_volumeInterval() : std::nullopt),
                                  deposit);
            if (table) table->endUpdates();
        }
    }
    if (marginCell_) marginCell_->updateMargin(margin, freeMargin);
}

void PXMQuickDealRows::updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit,
                                       const std::optional<std::string>& margin) {
    const auto& order = *form_.submitModel();
    const auto& symbol = *form_.symbolModel();
    const auto* info = form_.tradeInfo();
    // The switch is set from the order at each redraw; the form, not the cell, decides whether a
    // limit is on.
    cell.mySwitch()->setOn(isTakeProfit ? order.enableTakeProfit : order.enableStopLoss);
    // The stop loss always takes the ask-side profit rate, the take profit the bid-side one.
    std::optional<std::string> rate;
    if (info) rate = isTakeProfit ? info->profitBidExchangeRate : info->profitAskExchangeRate;
    cell.updateAsk(symbol.ask, symbol.bid, order.pendingPrice, order.side, isTakeProfit, order.isPending,
                   isTakeProfit ? order.takeProfit : order.stopLoss,
                   info ? info->u_limitLevelPrice : std::nullopt, symbol.tickSize,
                   info ? static_cast<uint64_t>(info->priceScale.value_or(0)) : 0, order.lots,
                   info ? info->contractSize : std::nullopt, rate, margin);
}

// Redraws the one row whose price was edited; the other limit does not depend on it.
void PXMQuickDealRows::updateStopLossCell() {
    if (stopLossCell_) updateLimitCell(*stopLossCell_, false, form_.currentMargin());
}

void PXMQuickDealRows::updateTakProfitCell() {
    if (takeProfitCell_) updateLimitCell(*takeProfitCell_, true, form_.currentMargin());
}

void PXMQuickDealRows::updateSLTPCell() {
    // Every quote comes here: the margin is worked out once for both rows.
    const auto margin = form_.currentMargin();
    if (stopLossCell_) updateLimitCell(*stopLossCell_, false, margin);
    if (takeProfitCell_) updateLimitCell(*takeProfitCell_, true, margin);
}

void PXMQuickDealRows::updatePendingCell() {
    // A market order has no pending price to limit, and before the row is first drawn there is no
    // input to update.
    if (!form_.isPending() || !pendingPriceCell_) return;
    const auto* info = form_.tradeInfo();
    pendingPriceCell_->limitView()->updateLatest(form_.CurrentSidePrice(), form_.symbolModel()->tickSize,
                                                 info ? info->u_limitLevelPrice : std::nullopt,
                                                 info ? static_cast<uint64_t>(info->priceScale.value_or(0)) : 0);
}

bool PXMQuickDealRows::pendingPriceLegal() const {
    if (!form_.isPending()) return true;
    // A pending order whose input has not been drawn yet counts as not legal, so it cannot pass
    // the submit check without a price input behind it.
    return pendingPriceCell_ && pendingPriceCell_->limitView()->isLegalValue();
}

void PXMQuickDealRows::shakeLots() const {
    if (lotsCell_) shake(lotsCell_);
}

void PXMQuickDealRows::shakePendingPrice() const {
    if (pendingPriceCell_) shake(pendingPriceCell_);
}

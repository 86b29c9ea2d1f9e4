#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMBaseAlertSTVW;
class PXMMarketHungPriceTVCL;
class PXMMarketLotTVCL;
class PXMMarketMarginTVCL;
class PXMMarketStopLossTVCL;
class PXMQuickDealForm;
class PXMRowItemDTO;
namespace ui {
class TableView;
class TableViewCell;
}  // namespace ui

// The order rows of a quick ticket, shared by the sheet and the coupon
// ticket: pending price, lots, margin, stop loss and take profit, kept in
// step with the form. The rows write what the user enters into the form and
// redraw from it; the owner hears of height changes (a limit row switched
// on or off, the deposit link) and of the list needing a reload. A row kind
// it does not know is dequeued and handed back for the owner to fill.
class PXMQuickDealRows {
public:
    static constexpr long kRowPendingPrice = 1;
    static constexpr long kRowLots = 2;
    static constexpr long kRowMargin = 3;
    static constexpr long kRowCoupon = 4;
    static constexpr long kRowStopLoss = 5;
    static constexpr long kRowTakeProfit = 6;
    // What a switched-on limit row adds to the list's height.
    static constexpr double kExpandedRowHeight = 66;

    struct Hooks {
        // The list grows (or shrinks) by this many points.
        std::function<void(double change)> heightChanged;
        std::function<void()> reload;
        // The sheet the lots row's deposit link closes first; none on a screen.
        std::weak_ptr<PXMBaseAlertSTVW> lotsSheet;
        // The user chose other lots (the form holds them already); may be empty.
        std::function<void()> lotsChanged;
        // The user typed another pending price (the form holds it already); may be empty.
        std::function<void()> pendingPriceChanged;
    };

    PXMQuickDealRows(PXMQuickDealForm& form, std::vector<std::shared_ptr<PXMRowItemDTO>> rows, Hooks hooks);
    ~PXMQuickDealRows();

    const std::vector<std::shared_ptr<PXMRowItemDTO>>& rows() const { return rows_; }
    // The first row of the kind; nullptr when none.
    std::shared_ptr<PXMRowItemDTO> rowOfType(long type) const;
    // Puts row in place of the row of its kind.
    void replaceRow(const std::shared_ptr<PXMRowItemDTO>& row);
    // A limit row as the switched-on (expanded) or the plain row.
    void setRowExpanded(long type, bool expanded);

    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, int row);

    void updateLotsCell(bool refresh);
    void updateStopLossCell();
    void updateTakProfitCell();
    void updateSLTPCell();
    void updatePendingCell();
    // What the pending-price input says of its price; true for a market order.
    bool pendingPriceLegal() const;
    void shakeLots() const;
    void shakePendingPrice() const;

    const std::shared_ptr<PXMMarketLotTVCL>& lotsCell() const { return lotsCell_; }
    const std::shared_ptr<PXMMarketMarginTVCL>& marginCell() const { return marginCell_; }
    const std::shared_ptr<PXMMarketHungPriceTVCL>& pendingPriceCell() const { return pendingPriceCell_; }
    const std::shared_ptr<PXMMarketStopLossTVCL>& stopLossCell() const { return stopLossCell_; }
    const std::shared_ptr<PXMMarketStopLossTVCL>& takeProfitCell() const { return takeProfitCell_; }

private:
    void onLimitSwitch(bool isTakeProfit, bool on);
    void bindLimitCell(const std::shared_ptr<PXMMarketStopLossTVCL>& cell, bool isTakeProfit);
    // margin: the form's current margin, worked out once for both rows.
    void updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit, const std::optional<std::string>& margin);

    PXMQuickDealForm& form_;
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows_;
    Hooks hooks_;
    std::shared_ptr<PXMMarketLotTVCL> lotsCell_;
    std::shared_ptr<PXMMarketMarginTVCL> marginCell_;
    std::shared_ptr<PXMMarketHungPriceTVCL> pendingPriceCell_;
    std::shared_ptr<PXMMarketStopLossTVCL> stopLossCell_;
    std::shared_ptr<PXMMarketStopLossTVCL> takeProfitCell_;
    // The list the rows are in, and whether it is handing out a cell now (it
    // then measures the cell itself, after it is filled).
    std::weak_ptr<ui::TableView> tableView_;
    bool handingOutCell_ = false;
    // Cells' blocks reach the rows through this, never keeping them alive.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

#pragma once

#include "Business/Trade/VW/PXMLimitLevelsSTVW.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMMarketStopLossTVCL;
class PXMPendingHungEditTVCL;
class PXMPositionSettingPriceCell;
class PXMRowItemDTO;
struct PXMMetaTraderPendingDTO;
struct PXMSymbolDetailNewDTO;

// The bottom sheet in which the user changes one pending order's pending
// price, stop loss and take profit: the order's price beside the live one,
// its lots, the new pending price within the band its type allows, and the
// stop-loss and take-profit rows in their pending mode; the sheet grows
// with the rows that are switched on. Confirm sends the
// change once (one request in flight); the caller's record takes the new
// values and the caller's block runs only after the server accepted them.
// The price confirmed is the one the field shows, as typed: one beyond the
// bound is refused, never replaced by the bound.
class PXMPendingEditVW : public PXMLimitLevelsSTVW, public PXMQuotationWebSocketDelegate {
public:
    using ConfirmBlock = std::function<void(const std::shared_ptr<PXMMetaTraderPendingDTO>& record)>;

    static constexpr long kRowPrice = 0;
    static constexpr long kRowHungPrice = 1;
    static constexpr long kRowLots = 2;
    static constexpr long kRowStopLoss = 3;
    static constexpr long kRowTakeProfit = 4;
    // The table starts this many rows of this height high and grows to its content.
    static constexpr int kRows = 4;
    static constexpr double kRowHeight = 40;

    static std::shared_ptr<PXMPendingEditVW> showPendingEdit(const std::shared_ptr<PXMMetaTraderPendingDTO>& record,
                                                             const std::shared_ptr<ui::ViewController>& controller,
                                                             ConfirmBlock onCloseCompletionBlock);
    ~PXMPendingEditVW() override;

    void setupViews() override;

    void updatePositionModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record);
    void request();
    void p_onConfirmAction() override;
    // The order's margin at its current price, in decimals; "0" without the symbol's parameters.
    std::string margin() const;
    // The default stop loss or take profit: limitLevel × 1.5 whole ticks from
    // the working pending price (or the current price while it is not above 0).
    std::string defaultLevel(bool isTakeProfit) const override;

    const std::shared_ptr<PXMMetaTraderPendingDTO>& positionModel() const { return positionModel_; }
    const std::string& pendingPrice() const { return pendingPrice_; }
    bool isUpdating() const { return updating_; }
    // Whether the symbol's detail and price are still on their way.
    bool isLoading() const { return loading_; }
    const std::shared_ptr<PXMPendingHungEditTVCL>& pendingPriceCell() const { return pendingPriceCell_; }

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

    // ui::TableViewDataSource overrides:
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

protected:
    long limitRowType(bool isTakeProfit) const override { return isTakeProfit ? kRowTakeProfit : kRowStopLoss; }
    const std::string* recordedLevel(bool isTakeProfit) const override;
    void updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit) override;

private:
    void p_updatePendingCell();
    void updatePriceCell();

    std::shared_ptr<PXMMetaTraderPendingDTO> positionModel_;
    ConfirmBlock confirmBlock_;
    std::string pendingPrice_;
    std::shared_ptr<PXMSymbolDetailNewDTO> symbolDetail_;
    bool updating_ = false;
    bool loading_ = false;

    std::shared_ptr<PXMPositionSettingPriceCell> priceCell_;
    std::shared_ptr<PXMPendingHungEditTVCL> pendingPriceCell_;
};

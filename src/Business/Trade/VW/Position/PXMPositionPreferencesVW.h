#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Trade/VW/PXMLimitLevelsSTVW.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PXMMarketStopLossTVCL;
class PXMPositionSettingPriceCell;
struct PXMMetaTraderPositionDTO;
namespace ui {
class ViewController;
}  // namespace ui

// The bottom sheet in which the user sets, changes or removes one open
// position's stop loss and take profit: the opening and current price, the
// lots, and a stop-loss and a take-profit row, each expanded (price and
// amount inputs) while its switch is on. Confirm ends any editing and sends
// both levels once ("0" for none); the position and the service's copy take
// them only after the server accepted them. An amount typed into a row turns
// into its price at once. The sheet follows the position's prices live,
// grows to fit its rows and never shrinks, and closes when the position
// leaves the service's list.
class PXMPositionPreferencesVW : public PXMLimitLevelsSTVW, public PXMMetaTraderACTManagerProtocol {
public:
    using ConfirmBlock = std::function<void(const std::shared_ptr<PXMMetaTraderPositionDTO>& position)>;

    static constexpr long kRowPrice = 0;
    static constexpr long kRowLots = 1;
    static constexpr long kRowStopLoss = 2;
    static constexpr long kRowTakeProfit = 3;
    static constexpr double kRowHeight = 40;
    static constexpr int kRows = 4;

    static std::shared_ptr<PXMPositionPreferencesVW> showPositionEdit(
        const std::shared_ptr<PXMMetaTraderPositionDTO>& position,
        const std::shared_ptr<ui::ViewController>& controller, ConfirmBlock onCloseCompletionBlock);
    ~PXMPositionPreferencesVW() override;

    void setupViews() override;

    void updatePositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    void p_onConfirmAction() override;
    // The default level: trunc(1.5 x limit level) ticks from the current price.
    std::string defaultLevel(bool isTakeProfit) const override;

    const std::shared_ptr<PXMMetaTraderPositionDTO>& positionModel() const { return positionModel_; }
    bool isUpdating() const { return updating_; }

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerPositionChanged(const Position& position) override;
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;

    // ui::TableViewDataSource overrides:
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

protected:
    long limitRowType(bool isTakeProfit) const override { return isTakeProfit ? kRowTakeProfit : kRowStopLoss; }
    const std::string* recordedLevel(bool isTakeProfit) const override;
    void updateLimitCell(PXMMarketStopLossTVCL& cell, bool isTakeProfit) override;

private:
    void updatePriceCell();

    std::shared_ptr<PXMMetaTraderPositionDTO> positionModel_;
    ConfirmBlock confirmBlock_;
    bool updating_ = false;
    bool finished_ = false;

    std::shared_ptr<PXMPositionSettingPriceCell> priceCell_;
};

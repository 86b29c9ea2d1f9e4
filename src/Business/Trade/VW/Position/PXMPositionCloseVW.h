#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Trade/VW/PXMTradeSheetSTVW.h"

#include <functional>
#include <memory>
#include <string>

class PXMDigitalEditVW;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Label;
class TableViewCell;
class ViewController;
}  // namespace ui

// The bottom sheet that closes one open position in whole or in part: the
// closing side, symbol and move from the opening to the current price, the
// live floating profit of the lots chosen, a lots stepper preset to the whole volume and,
// from the list, the quick-close switch. Confirm sends the lots through the
// trading-account service's close. While the close runs the confirm button
// is disabled; when its answer is lost the sheet says it is checking until
// the service has learnt from the server whether the close was made, and
// then closes as after a success or says that nothing was closed. After a
// failure it loads the positions again before it takes another confirm. Lots are compared as decimals. When the position leaves the
// service's list (closed elsewhere) the sheet closes. confirmBlock runs once,
// after a successful close, with the lots sent.
class PXMPositionCloseVW : public PXMTradeSheetSTVW, public PXMMetaTraderACTManagerProtocol {
public:
    using ConfirmBlock = std::function<void(const std::string& lots)>;

    static constexpr double kRowHeight = 40;
    static constexpr int kRows = 3;
    static constexpr double kInfoHeight = 35;

    static std::shared_ptr<PXMPositionCloseVW> showPositionClose(
        const std::shared_ptr<PXMMetaTraderPositionDTO>& position, bool showQuickClose,
        const std::shared_ptr<ui::ViewController>& controller, ConfirmBlock onCloseCompletionBlock);
    ~PXMPositionCloseVW() override;

    void setupViews() override;

    void p_onConfirmAction() override;

    const std::shared_ptr<PXMMetaTraderPositionDTO>& positionModel() const { return positionModel_; }
    const std::shared_ptr<PXMDigitalEditVW>& lotsEditView() const { return lotsEditView_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<ui::TableViewCell>& profitCell() const { return profitCell_; }
    bool isClosing() const { return closing_; }
    // Whether the positions are loaded again after a failed close.
    bool isReloading() const { return reloading_; }

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerPositionChanged(const Position& position) override;
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_updateInfoLabel();
    void updateProfitCell();
    // The live profit of the lots chosen: their share of the position's.
    std::string chosenProfit() const;
    void setBusy(bool busy);
    void reloadPosition();
    void reloaded(const std::optional<PositionList>& positions);
    // The position went away from the service's list: nothing is left to close.
    void positionGone();

    std::shared_ptr<PXMMetaTraderPositionDTO> positionModel_;
    ConfirmBlock confirmBlock_;
    bool showQuickClose_ = false;
    bool closing_ = false;
    bool reloading_ = false;
    bool finished_ = false;
    std::shared_ptr<ui::Label> infoLabel_;
    std::shared_ptr<ui::TableViewCell> profitCell_;
    std::shared_ptr<PXMDigitalEditVW> lotsEditView_;
};

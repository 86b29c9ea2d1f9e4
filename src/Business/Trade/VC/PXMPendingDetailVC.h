#pragma once

#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"

#include <functional>
#include <memory>
#include <string>

class PXMPendingDetailPriceVW;
struct PXMMetaTraderPendingDTO;
namespace ui {
class Button;
}

// One pending order: the strip with its live current price and pending
// price, the symbol's chart, the order rows (number, stop loss / take
// profit, lots, time) and Update and Cancel, which open the edit and cancel
// sheets. The record is the opener's own: quotes and an accepted edit change
// it for the opener too, which onEditPendingBlock then tells; an accepted
// cancel runs onClosePendingBlock and leaves the screen. With the market
// closed both buttons are greyed and still open their sheets.
class PXMPendingDetailVC : public PXMBaseMarketDetailVC {
public:
    static constexpr int kRows = 4;

    explicit PXMPendingDetailVC(const std::shared_ptr<PXMMetaTraderPendingDTO>& pendingModel);

    std::function<void()> onClosePendingBlock;
    std::function<void()> onEditPendingBlock;

    const std::shared_ptr<PXMMetaTraderPendingDTO>& positionModel() const { return positionModel_; }
    const std::string& orderId() const { return orderId_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<PXMPendingDetailPriceVW>& detailPriceView() const { return detailPriceView_; }
    // The right-hand text of an order row.
    std::string rowValue(int row) const;

    void p_onSettingAction();
    void p_onCloseAction();
    void p_updatePending(const std::shared_ptr<PXMMetaTraderPendingDTO>& record);
    void p_cancelPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record);

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

protected:
    void setupView() override;
    std::shared_ptr<PXMChartContentVW> createChartContentView() override;
    void onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void p_configTitleView(const PXMMetaTraderPendingDTO& record);

    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<PXMPendingDetailPriceVW> detailPriceView_;
    std::shared_ptr<PXMMetaTraderPendingDTO> positionModel_;
    std::string orderId_;
};

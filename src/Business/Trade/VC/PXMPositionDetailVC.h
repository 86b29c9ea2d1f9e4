#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"

#include <memory>
#include <string>

class PXMPositionDetailPriceVW;
class PXMPositionDetailProfitCL;
struct PXMMetaTraderPositionDetailDTO;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Button;
}

// One open position: the price strip, the symbol's chart with the opening
// price drawn as a line, the profit row and the order rows, and the buttons
// that change the stop loss and take profit or close the position (in whole
// or in part). The figures come from the position's detail request and then
// follow the trading-account service's re-pricing of the same order. A
// position that leaves the service's list (closed elsewhere) shows as
// closed: its buttons stay disabled and no sheet opens on it.
class PXMPositionDetailVC : public PXMBaseMarketDetailVC, public PXMMetaTraderACTManagerProtocol {
public:
    static constexpr int kRows = 7;

    explicit PXMPositionDetailVC(const PXMMetaTraderPositionDTO& position);
    ~PXMPositionDetailVC() override;

    const std::shared_ptr<PXMMetaTraderPositionDetailDTO>& positionModel() const { return positionModel_; }
    const std::string& orderId() const { return orderId_; }
    bool isClosedElsewhere() const { return closedElsewhere_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    // On the chart: opens it full screen in landscape.
    const std::shared_ptr<ui::Button>& fullScreenButton() const { return fullScreenButton_; }
    const std::shared_ptr<PXMPositionDetailPriceVW>& detailPriceView() const { return detailPriceView_; }
    const std::shared_ptr<PXMPositionDetailProfitCL>& profitCell() const { return profitCell_; }
    // The right-hand texts of the order rows 1 to 6, as the table shows them.
    std::string rowValue(int row) const;

    void p_getPositionDetailWithOrderID(const std::string& orderId);
    void p_onSettingAction();
    void p_onCloseAction();
    // The chart in landscape, with this chart's period and opening-price
    // line; on closing, this chart takes the symbol and period it ended on.
    void p_onHorizonAction();

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerPositionChanged(const Position& position) override;
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    void setupView() override;
    std::shared_ptr<PXMChartContentVW> createChartContentView() override;

private:
    void p_configTitleView(const PXMMetaTraderPositionDTO& position);
    void updateButtons();
    void showClosed();

    std::shared_ptr<PXMMetaTraderPositionDetailDTO> positionModel_;
    std::string orderId_;
    bool publishFlag_ = false;
    bool closedElsewhere_ = false;
    std::shared_ptr<PXMPositionDetailPriceVW> detailPriceView_;
    std::shared_ptr<PXMPositionDetailProfitCL> profitCell_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> fullScreenButton_;
};

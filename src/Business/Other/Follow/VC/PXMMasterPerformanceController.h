#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Follow/DTO/PXMMasterDailyTradeDataModel.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterPortfolioModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCommonMenuVW;
class PXMDispatchGroup;
class PXMMasterPerformanceTradingDataView;
class PXMMasterPerformanceTradingPortfolioView;
class PXMMasterPerformanceTradingRateDataView;
namespace ui {
class Button;
}

// A master's performance in his ranking period (7 days for a weekly master,
// 30 for a monthly one) as a page of a pager screen: the statistics block,
// the profit chart and, when the period has trades, the portfolio by
// category, each under a header naming the period. A master with both
// titles switches the period from the first header's menu. The bottom button
// shows the pager's second page.
//
// The page asks the pager screen on top for that page (selectTab) and for its
// header, whose height places the period menu.
class PXMMasterPerformanceController : public PXMCommonPagerChildViewController {
public:
    static constexpr double kHeaderHeight = 44;
    static constexpr double kFooterHeight = 8;

    PXMMasterPerformanceController();

    const std::string& masterType() const { return masterType_; }
    bool canSwitch() const { return canSwitch_; }
    const std::shared_ptr<PXMMasterInfoDTO>& infoModel() const { return infoModel_; }
    // Decides the period and loads the page; nil is only stored.
    void setInfoModel(std::shared_ptr<PXMMasterInfoDTO> model);
    // Called once a period is picked in the menu, with masterType already the new one.
    void setSwitchBlock(std::function<void()> block) { switchBlock_ = std::move(block); }
    const std::optional<PXMMasterPortfolioModel>& portfolio() const { return portfolio_; }
    const std::vector<PXMMasterDailyTradeDataModel>& tradeDataModels() const { return tradeDataModels_; }

    const std::shared_ptr<PXMMasterPerformanceTradingDataView>& tradingDataView();
    const std::shared_ptr<PXMMasterPerformanceTradingRateDataView>& rateDataView();
    const std::shared_ptr<PXMMasterPerformanceTradingPortfolioView>& portfolioView() const { return portfolioView_; }
    const std::shared_ptr<ui::Button>& followButton() const { return followButton_; }
    const std::shared_ptr<PXMCommonMenuVW>& menuView();
    // A period button's title: "7 days", "30 days"; nothing without a period.
    std::optional<std::string> periodTitle() const;
    // The period button's tap, from the header of a section.
    void periodTapped(int section);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // ui::TableViewDataSource and ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

private:
    void request();
    void requestPortfolio(const std::shared_ptr<PXMDispatchGroup>& group);
    void requestDailyTradeData(const std::shared_ptr<PXMDispatchGroup>& group);
    void showLoaded();
    void choosePeriod(const char* masterType);
    ui::View* hostView() const;

    std::string masterType_;
    bool canSwitch_ = false;
    std::optional<PXMMasterPortfolioModel> portfolio_;
    std::vector<PXMMasterDailyTradeDataModel> tradeDataModels_;
    std::shared_ptr<PXMMasterPerformanceTradingDataView> tradingDataView_;
    std::shared_ptr<PXMMasterPerformanceTradingRateDataView> rateDataView_;
    std::shared_ptr<PXMMasterPerformanceTradingPortfolioView> portfolioView_;
    std::shared_ptr<PXMCommonMenuVW> menuView_;
    std::shared_ptr<ui::Button> followButton_;
    std::shared_ptr<PXMMasterInfoDTO> infoModel_;
    std::function<void()> switchBlock_;
};

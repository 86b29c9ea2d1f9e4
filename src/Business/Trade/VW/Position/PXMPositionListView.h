#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class PXMBaseAlertSTVW;
class PXMPositionListTVCL;
struct PXMMetaTraderPositionDTO;
namespace ui {
class TableView;
}

// The open positions of the current trading account with live profit. The
// list keeps no data of its own: it asks the trading-account service to
// reload and shows the very records the service delivers, so that a quote
// re-prices a position in place and only its visible row is rendered again.
// A row opens the position's detail; its buttons close the position (at
// once while quick close is on, else through the close sheet) or edit its
// stop loss and take profit. A quick close of a row whose close is on its
// way sends nothing. While the signed-in user's accounts are still to come
// the placeholder rows stay, not the no-positions state. Make it with
// create(): it joins the service's delegates, which hold it weakly.
class PXMPositionListView : public ui::View,
                            public PXMMetaTraderACTManagerProtocol,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate {
public:
    static std::shared_ptr<PXMPositionListView> create();
    ~PXMPositionListView() override;

    void layoutSubviews() override;
    void loadListData();
    void closePosition(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    void editPosition(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    void openDetail(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    // The quote detail of the position's symbol.
    void openQuoteDetail(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    // Offers to publish the position for copy trading; a publish that went
    // through reloads the positions.
    void showFollowAlert(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);

    // The row height of a position: by its publish strip and loss protection.
    static double rowHeightFor(const PXMMetaTraderPositionDTO& position);

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    const std::vector<std::shared_ptr<PXMMetaTraderPositionDTO>>& dataSourceArray() const { return dataSourceArray_; }
    void setParentSheet(const std::shared_ptr<PXMBaseAlertSTVW>& sheet) { parentSheet_ = sheet; }
    void setShowExpiredBlock(std::function<void()> block) { showExpiredBlock_ = std::move(block); }

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;
    void onMTAccountManagerPositionsChanged(const PositionList& positions) override;

    // ui::TableViewDataSource overrides:
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    struct Key {};

public:
    explicit PXMPositionListView(Key);

private:
    void setupViews();
    void onDataSourceCountChanged();
    void handle();
    void quickClose(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    // Runs the action now, or after the hosting sheet has gone.
    void runLeavingSheet(std::function<void()> action);

    std::shared_ptr<ui::TableView> tableView_;
    std::vector<std::shared_ptr<PXMMetaTraderPositionDTO>> dataSourceArray_;
    std::weak_ptr<PXMBaseAlertSTVW> parentSheet_;
    std::function<void()> showExpiredBlock_;
    // Order ids whose quick close is on its way.
    std::set<int64_t> closing_;
};

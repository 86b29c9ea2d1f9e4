#pragma once

#include "Business/Trade/VC/PXMTradeHistoryListVC.h"

// The fund flow of the current trading account: deposits, withdrawals,
// bonuses and the like, page by page in the server's order, one card each.
class PXMCapitalFlowVC : public PXMTradeHistoryListVC {
public:
    void viewDidLoad() override;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    void sendPage(uint64_t page, Completion completion) override;
    std::vector<Record> cachedRecords(const std::string& accountId) override;
    void storeRecords(const std::string& accountId) override;
    std::shared_ptr<PXMPageLoadConfig> emptyState() override;
    double skeletonRowHeight() const override;
};

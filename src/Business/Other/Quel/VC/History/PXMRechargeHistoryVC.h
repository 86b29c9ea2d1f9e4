#pragma once

#include "Business/Other/Quel/VC/History/PXMFundingHistoryListVC.h"

// The deposit tab of the funding history: the user's deposit orders, newest
// first, 20 a page; a row opens the order's progress screen.
class PXMRechargeHistoryVC : public PXMFundingHistoryListVC {
public:
    void getListData() override;

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
};

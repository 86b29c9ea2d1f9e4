#pragma once

#include "Business/Other/Quel/VC/History/PXMFundingHistoryListVC.h"
#include "core/NotificationCenter.h"

#include <optional>
#include <string>

// The withdrawal tab of the funding history: the user's withdrawals, 20 a
// page. One the server still lets the user revoke carries a revoke button
// (a taller row); any row opens the withdrawal's progress screen. The list
// reloads its first page after a revoke made here and whenever the progress
// screen announces one, also while the list is not on screen.
class PXMCashOutHistroyVC : public PXMFundingHistoryListVC {
public:
    void getListData() override;
    void p_getFirstPageData();
    void undoAlert(const std::optional<std::string>& withdrawNo);
    void undoWithdrawal(const std::optional<std::string>& withdrawNo);

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    core::NotificationCenter::Token undoObserver_;
};

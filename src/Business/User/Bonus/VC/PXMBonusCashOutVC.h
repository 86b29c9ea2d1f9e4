#pragma once

#include "Business/User/Bonus/VC/PXMBonusPagedListVC.h"

// The second page of the bonus history: the user's redemptions in three
// columns under a column header that stays pinned at the top. While the
// pages are dragged sideways the list does not scroll.
class PXMBonusCashOutVC : public PXMBonusPagedListVC {
public:
    void viewDidLoad() override;
    // The pager tells the page whether it is the settled page shown.
    void sg_onPageControllerIsVisableChanged(bool visible);

    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    void requestPage(int64_t pageNo, PXMBaseNetwork::Completion completion) override;
};

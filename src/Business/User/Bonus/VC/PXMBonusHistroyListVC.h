#pragma once

#include "Business/User/Bonus/VC/PXMBonusPagedListVC.h"

// The first page of the bonus history: the user's bonus records, self-sized rows.
class PXMBonusHistroyListVC : public PXMBonusPagedListVC {
public:
    void viewDidLoad() override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void requestPage(int64_t pageNo, PXMBaseNetwork::Completion completion) override;
};

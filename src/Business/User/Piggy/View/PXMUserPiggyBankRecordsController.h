#pragma once

#include "Business/Base/PXMBaseTBVC.h"

// The piggy bank's records: the server's first 20 payments into it,
// loaded when the page opens and on each pull-down.
class PXMUserPiggyBankRecordsController : public PXMBaseTBVC {
public:
    void viewDidLoad() override;
    void request();
    bool pxm_navigationShadowImageHidden() const override { return false; }

    // TableView overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
};

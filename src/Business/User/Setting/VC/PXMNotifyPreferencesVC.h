#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Base/PXMTitleValueRowItem.h"

#include <memory>
#include <vector>

// The notification settings of a signed-in user: one row to the push
// switches, one to the e-mail switches, which a user without an e-mail
// address reaches through adding one first.
class PXMNotifyPreferencesVC : public PXMBaseTBVC {
public:
    static constexpr long kRowPush = 0;
    static constexpr long kRowEmail = 1;

    PXMNotifyPreferencesVC() = default;

    void viewDidLoad() override;

    const std::vector<std::shared_ptr<PXMTitleValueRowItem>>& rows() const { return rows_; }

    // TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void p_setupViews();
    void p_handleDataSource();

    std::vector<std::shared_ptr<PXMTitleValueRowItem>> rows_;
};

#pragma once

#include "Business/Base/PXMBaseTBVC.h"

#include <cstdint>

// The user's own deposit orders of one kind, 20 a page, with pull-down
// refresh and loading more at the end: bank-transfer orders for channel type
// 2, crypto orders for 3. Each row's button reopens its order's screen in
// record mode (rows of orders still open or gone through show one).
class PXMTopUpRecordListVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 200;

    explicit PXMTopUpRecordListVC(int64_t type);

    int64_t type() const { return type_; }
    // Back to page 1 and loads it, as the pull-down does.
    void refreshRecorredList();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

private:
    void getRecordList();
    void openRecord(const Record& record);

    int64_t type_;
};

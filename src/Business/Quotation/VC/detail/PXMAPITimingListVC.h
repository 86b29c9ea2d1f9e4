#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Quotation/VC/detail/PXMAPITimingRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Label;
}

// The timings of a detail screen's requests, newest first, under a summary of
// their count and total. It lists the snapshot it was given: answers that
// come while it is open are not added. Clearing empties it and, through
// PXMAPITimingClearRecordsNotification, every open detail screen. A tap puts
// the request's path on the pasteboard. A developer's list: its texts are
// literal, not localised.
class PXMAPITimingListVC : public PXMBaseTBVC {
public:
    explicit PXMAPITimingListVC(std::vector<PXMAPITimingRecord> records);

    // "共 N 次请求  |  总耗时: T ms".
    static std::string summaryText(const std::vector<PXMAPITimingRecord>& records);

    const std::vector<PXMAPITimingRecord>& records() const { return records_; }
    const std::shared_ptr<ui::Label>& summaryLabel() const { return summaryLabel_; }
    void updateSummary();
    void clearRecords();

    // ui::ViewController overrides:
    void viewDidLoad() override;
    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    const PXMAPITimingRecord& recordAtRow(int row) const;

    std::vector<PXMAPITimingRecord> records_;
    std::shared_ptr<ui::Label> summaryLabel_;
};

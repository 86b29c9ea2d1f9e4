#pragma once

#include "Business/Trade/VC/PXMTradeHistoryListVC.h"

struct PXMMetaTraderClosePositionDTO;

// The closed deals of the current trading account, newest first as the
// server pages them. A deal the server closed by itself (stop loss, take
// profit, stop out) that is newer than the last deal read is unread; a
// loss-protected deal has the taller protection row, which shows its
// unread state by a message mark. Opening a deal pushes its detail and
// raises the last-read id to it when it is newer (never lowering it); the
// rows follow every change of the unread state without a request. What the
// list shows while the user looks at it counts as seen, so that the read
// marks stay off for those deals. Every appearance refreshes the list from
// page 1.
class PXMClosePositionVC : public PXMTradeHistoryListVC {
public:
    ~PXMClosePositionVC() override;

    // Whether a deal shows as unread under the current last-read id.
    static bool isUnread(const PXMMetaTraderClosePositionDTO& deal);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void p_handleClosePositionChanged();
    std::shared_ptr<const PXMMetaTraderClosePositionDTO> dealAt(int row) const;

    // ui::TableViewDataSource overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    // ui::TableViewDelegate overrides:
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    void sendPage(uint64_t page, Completion completion) override;
    std::vector<Record> cachedRecords(const std::string& accountId) override;
    void storeRecords(const std::string& accountId) override;
    std::shared_ptr<PXMPageLoadConfig> emptyState() override;
    double skeletonRowHeight() const override;
    void didShowAnswer() override;

private:
    // While the user looks at the list: its deals have been seen.
    void noteShownDeals();

    core::NotificationCenter::Token closePositionObserver_;
};

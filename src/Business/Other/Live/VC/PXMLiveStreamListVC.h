#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>

// One list of the live page: the announced broadcasts (isBroadcast), with
// Subscribe on each row, or the playbacks, 20 a page with load-more. Its
// first rows come from the live page; after that a pull-down, load-more, a
// subscription and a subscription made from the carousel ask the server
// themselves (from page 1, but load-more). A failed request keeps the rows.
// A tap opens the row's room by its status (a playback always the playback
// room).
class PXMLiveStreamListVC : public PXMCommonPagerChildViewController {
public:
    static constexpr int64_t kPageSize = 20;

    bool isBroadcast() const { return isBroadcast_; }
    void setIsBroadcast(bool isBroadcast) { isBroadcast_ = isBroadcast; }

    // The live page's rows, a first page; the list reloads, and its own
    // paging starts again from it (load-more on while moreToLoad).
    void setRecords(std::vector<Record> records, bool moreToLoad);

    void request();
    void subscribeRequestWithId(int64_t columnId, bool flag);

    void viewDidLoad() override;
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    void requestBroadcastList();
    void requestPlaybackList();

    bool isBroadcast_ = false;
    core::NotificationCenter::Token subscribeObserver_;
};

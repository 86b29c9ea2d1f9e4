/*
 * Shows one of two kinds of records in a table, chosen by isBroadcast_, and fetches them again on
 * a pull-down, a load-more or a change of subscription. The rows live in the inherited
 * dataSourceArray(), which setRecords() replaces from outside and the two request methods fill
 * from the network. The inherited page number is both the argument of the next playback request
 * and the test by which its answer replaces or appends, so it has to be set before request() is
 * called. Rows are told apart by dynamic cast, both when a cell is filled and when one is tapped.
 */
#include "Business/Other/Live/VC/PXMLiveStreamListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Home/VW/home/PXMHomeLivingCollectionCell.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/VW/PXMLiveStreamListCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

#include <string>
#include <utility>

void PXMLiveStreamListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setRowHeight(PXMLiveStreamListCell::tableViewRowHeight());
    registeReuseCellWithClass<PXMLiveStreamListCell>(table);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // The page number goes back to 1 before the request, so that the playback answer replaces the
    // rows instead of adding to them.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMLiveStreamListVC& list) {
                                  list.setPageNo(1);
                                  list.request();
                              }));
    // The broadcast request takes no page number, so that list gets no load-more. The flag is read
    // here once, which is why setIsBroadcast() has to come before the view loads.
    if (!isBroadcast_) {
        addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMLiveStreamListVC& list) {
                                            list.setPageNo(list.pageNo() + 1);
                                            list.request();
                                        }));
    }
    // Registered for both kinds of list: a subscription made elsewhere makes the playbacks start
    // over from page 1 too.
    subscribeObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMHomeLivingCollectionCell::kLivingSubscribeStatedChangedNotification, nullptr,
        core::weakCallback(this, [](PXMLiveStreamListVC& list, const core::Notification&) {
            list.setPageNo(1);
            list.request();
        }));
}

void PXMLiveStreamListVC::setRecords(std::vector<Record> records, bool moreToLoad) {
    dataSourceArray() = std::move(records);
    // The records count as page 1, so the next load-more asks for page 2.
    setPageNo(1);
    const auto& table = tableView();
    // Without a table the records are still kept, and the data source methods hand them out once
    // there is one.
    if (!table) return;
    table->reloadData();
    if (!isBroadcast_) enableInfiniteScrollinginging(*table, moreToLoad);
}

void PXMLiveStreamListVC::request() {
    if (isBroadcast_) {
        requestBroadcastList();
    } else {
        requestPlaybackList();
    }
}

void PXMLiveStreamListVC::requestBroadcastList() {
    PXMLiveStreamNetwork::broadcastWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamBroadcastDTO>(),
        core::weakCallback(this, [](PXMLiveStreamListVC& list, const PXMResponseResult& result) {
            // Comes before the result is checked, so that a failed request ends the spinner as
            // well.
            stopRefreshAndInfiniteScrolling(*list.tableView());
            const auto* records = std::get_if<std::vector<Record>>(&result.responseData());
            // A success without data passes this test and empties the list; data of another type
            // leaves the rows alone.
            if (!result.isSuccess() || (result.hasData() && !records)) return;
            list.dataSourceArray() = records ? *records : std::vector<Record>();
            list.tableView()->reloadData();
        }));
}

void PXMLiveStreamListVC::requestPlaybackList() {
    PXMLiveStreamNetwork::playbackListWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamPlaybackDTO>(), static_cast<int64_t>(pageNo()), kPageSize,
        std::nullopt, core::weakCallback(this, [](PXMLiveStreamListVC& list, const PXMResponseResult& result) {
            ui::TableView& table = *list.tableView();
            stopRefreshAndInfiniteScrolling(table);
            const auto* records = std::get_if<std::vector<Record>>(&result.responseData());
            // A page is a list; anything else is no answer the list can show.
            if (!result.isSuccess() || !records) return;
            // Page 1 replaces and later pages append: 20 rows and a page 2 of 20 make 40.
            if (list.pageNo() == 1) list.dataSourceArray().clear();
            list.dataSourceArray().insert(list.dataSourceArray().end(), records->begin(), records->end());
            table.reloadData();
            enableInfiniteScrollinginging(table, result.haveNext());
        }));
}

void PXMLiveStreamListVC::subscribeRequestWithId(int64_t columnId, bool flag) {
    // The row is not switched locally: the list is fetched again, so that it shows the state the
    // server reports.
    PXMLiveStreamManager::subscribeWithId(columnId, flag, core::weakCallback(this, [](PXMLiveStreamListVC& list) {
                                              list.setPageNo(1);
                                              list.request();
                                          }));
}

int PXMLiveStreamListVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMLiveStreamListVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMLiveStreamListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMLiveStreamListCell>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMLiveStreamListCell>()));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end gives a null record; both casts below then fail and the cell is returned
    // unfilled.
    const Record record = row < dataSourceArray().size() ? dataSourceArray()[row] : nullptr;
    int64_t columnId = 0;
    if (const auto broadcast = std::dynamic_pointer_cast<const PXMLiveStreamBroadcastDTO>(record)) {
        cell->setBroadcast(*broadcast);
        columnId = broadcast->columnId;
    } else if (const auto playback = std::dynamic_pointer_cast<const PXMLiveStreamPlaybackDTO>(record)) {
        cell->setPlayback(*playback);
        columnId = playback->columnId;
    }
    // Set on each dequeue, because a reused cell still holds the block, and with it the column id,
    // of its former row.
    cell->setSubscirbeBlock(core::weakCallback(this, [columnId](PXMLiveStreamListVC& list, bool subscribe) {
        list.subscribeRequestWithId(columnId, subscribe);
    }));
    return cell;
}

void PXMLiveStreamListVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= dataSourceArray().size()) return;
    const Record& record = dataSourceArray()[row];
    if (const auto broadcast = std::dynamic_pointer_cast<const PXMLiveStreamBroadcastDTO>(record)) {
        // A room is opened by the record's own id, whereas subscribing goes by its columnId.
        PXMLiveStreamManager::jumpToLivePageWithStatus(broadcast->status, std::to_string(broadcast->id));
    } else if (const auto playback = std::dynamic_pointer_cast<const PXMLiveStreamPlaybackDTO>(record)) {
        PXMLiveStreamManager::jumpToLivePageWithStatus(std::string(), std::to_string(playback->id));
    }
}

/*
 * Lists closed deals page by page, picks a cell for each by its protection and unread state, and
 * opens a detail on a tap. Two marks in PXMClosePositionUnreadManager are moved separately: the
 * newest deal listed while this screen is in front is reported as seen, whereas the last read id
 * is moved here only by a tap. The unread state is worked out again for each cell, so a table
 * reload after the manager's notification is enough to refresh it. Loading and caching go through
 * the base class with PXMMetaTraderClosePositionDTO as the record type.
 */
#include "Business/Trade/VC/PXMClosePositionVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMClosePositionDetailVC.h"
#include "Business/Trade/VC/PXMHistoryVC.h"
#include "Business/Trade/VC/PXMTradeListCache.h"
#include "Business/Trade/VW/Close/PXMClosePositionProtectionTableViewCell.h"
#include "Business/Trade/VW/Close/PXMClosePositionUnreadTableViewCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMSystemProfile.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr double kClosedEmptyStateShift = 232;

// Both the row height and the choice of cell ask this, so the two cannot disagree about a deal.
bool closedDealIsProtected(const PXMMetaTraderClosePositionDTO& deal) {
    return deal.u_mark && deal.u_mark->isLossProtection();
}

}  // namespace

PXMClosePositionVC::~PXMClosePositionVC() = default;

// The read state is one id, not a flag per deal. With a last read id of 100, deal 101 is unread if
// its own flag permits, and 100 and below are not; tapping 105 therefore counts 101 to 104 as read
// too.
bool PXMClosePositionVC::isUnread(const PXMMetaTraderClosePositionDTO& deal) {
    return deal.u_show_unread_flags() && deal.dealId > PXMClosePositionUnreadManager::sharedManager().lastReadId();
}

void PXMClosePositionVC::viewDidLoad() {
    PXMTradeHistoryListVC::viewDidLoad();
    ui::TableView& table = *tableView();
    registeAllReuseItemsWithClasses<PXMClosePositionTVCL, PXMClosePositionProtectionTableViewCell,
                                    PXMClosePositionUnreadTableViewCell>(table);
    // The observer is in place before the first load starts, so a change announced during the load
    // is not missed.
    closePositionObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr,
        core::weakCallback(this, [](PXMClosePositionVC& self, const core::Notification&) {
            self.p_handleClosePositionChanged();
        }));
    table.reloadData();
    loadListData();
}

void PXMClosePositionVC::viewDidAppear(bool animated) {
    PXMTradeHistoryListVC::viewDidAppear(animated);
    // From page 1: reloading a later page would append its deals once more.
    reloadFromFirstPage();
}

void PXMClosePositionVC::p_handleClosePositionChanged() {
    if (const auto& table = tableView()) table->reloadData();
    noteShownDeals();
}

void PXMClosePositionVC::didShowAnswer() { noteShownDeals(); }

// Runs after an answer and after each change notification, but counts only while PXMHistoryVC
// names this list as the one shown; a load in the background marks nothing. The highest id is
// searched for, so the order of the list does not matter: 7, 12, 9 gives 12. An empty list leaves
// newest at 0 and reports nothing.
void PXMClosePositionVC::noteShownDeals() {
    if (PXMHistoryVC::shownClosedDeals().get() != this) return;
    int64_t newest = 0;
    for (const auto& record : dataSourceArray()) {
        if (const auto deal = std::dynamic_pointer_cast<const PXMMetaTraderClosePositionDTO>(record)) {
            newest = std::max(newest, deal->dealId);
        }
    }
    if (newest > 0) PXMClosePositionUnreadManager::sharedManager().markDealsSeen(newest);
}

// Gives null for a negative row, a row past the end and a record of another type, so callers test
// the result instead of the row. The const_cast is there because dataSourceArray cannot be called
// on a const object; the list is only read here.
std::shared_ptr<const PXMMetaTraderClosePositionDTO> PXMClosePositionVC::dealAt(int row) const {
    const auto& list = const_cast<PXMClosePositionVC*>(this)->dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMMetaTraderClosePositionDTO>(list[static_cast<std::size_t>(row)]);
}

void PXMClosePositionVC::sendPage(uint64_t page, Completion completion) {
    PXMMetaTraderQueryNetwork::getClosePositionListFrom(0, page, kPageSize, 0,
                                                        PXMResponseResult::modelClass<PXMMetaTraderClosePositionDTO>(),
                                                        std::move(completion));
}

std::vector<PXMClosePositionVC::Record> PXMClosePositionVC::cachedRecords(const std::string& accountId) {
    return PXMTradeListCache::records<PXMMetaTraderClosePositionDTO>(PXMCacheTypeTradePositionHistory, accountId);
}

void PXMClosePositionVC::storeRecords(const std::string& accountId) {
    PXMTradeListCache::store<PXMMetaTraderClosePositionDTO>(dataSourceArray(), PXMCacheTypeTradePositionHistory,
                                                            accountId);
}

std::shared_ptr<PXMPageLoadConfig> PXMClosePositionVC::emptyState() {
    auto empty = PXMPageLoadConfig::noPositionConfig(core::weakCallback(this, [](PXMClosePositionVC& self) {
        self.selectRootTabBarWithItemTag(PXMRTVC::kTagMarkets);
    }));
    empty->buttonTitle = BundleEx::localized("Empty_Btn_OpenPosition");
    empty->offsetY = -PXMSystemProfile::safeAreaTopAdapter(kClosedEmptyStateShift) / 4;
    return empty;
}

double PXMClosePositionVC::skeletonRowHeight() const { return PXMClosePositionTVCL::tableViewRowHeight(); }

int PXMClosePositionVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMClosePositionVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::optional<double> PXMClosePositionVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto deal = dealAt(indexPath.row);
    return deal && closedDealIsProtected(*deal) ? PXMClosePositionProtectionTableViewCell::tableViewRowHeight()
                                                : PXMClosePositionTVCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMClosePositionVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    const auto deal = dealAt(indexPath.row);
    const bool unread = deal && isUnread(*deal);
    // Protection is tested before unread, as the two kinds show unread differently: the protection
    // cell is told through setUnread, while a plain deal gets a cell class of its own. setUnread
    // is called for read deals too, because a recycled cell could otherwise keep the mark of an
    // earlier row.
    if (deal && closedDealIsProtected(*deal)) {
        auto cell = std::dynamic_pointer_cast<PXMClosePositionProtectionTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(
                PXMBaseTVCL::tableViewCellID<PXMClosePositionProtectionTableViewCell>()));
        cell->setClosePositionModel(deal);
        cell->setUnread(unread);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PXMClosePositionTVCL>(tableView.dequeueReusableCellWithIdentifier(
        unread ? PXMBaseTVCL::tableViewCellID<PXMClosePositionUnreadTableViewCell>()
               : PXMBaseTVCL::tableViewCellID<PXMClosePositionTVCL>()));
    cell->setClosePositionModel(deal);
    return cell;
}

void PXMClosePositionVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto deal = dealAt(indexPath.row);
    if (!deal) return;
    if (const auto navigation = navigationController()) {
        auto detail = std::make_shared<PXMClosePositionDetailVC>(*deal);
        detail->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(detail, true);
    }
    auto& unread = PXMClosePositionUnreadManager::sharedManager();
    // The mark only moves forward: tapping deal 90 when 100 is the last read id changes nothing,
    // so deals 91 to 100 stay read.
    if (deal->dealId > unread.lastReadId()) unread.setLastReadId(deal->dealId);
}

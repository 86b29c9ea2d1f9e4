/*
 * Lists the liked masters page by page and sends like changes from the rows. Loading goes from
 * p_request() to takePage, which leaves the merging of pages and the empty and error states to
 * processNetworkResponse. A tap on a row's capsule goes to the other p_request, which marks the
 * master in likesInFlight_, flips the record through setFlag and leaves the outcome to
 * takeLikeAnswer. Rows share the list's own records, so a flag changed there shows after the table
 * reloads.
 */
#include "Business/Other/Follow/VC/PXMMasterMyFocusedVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Focus/PXMMasterMyFocusedCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

// Null also for a record of another type. Constness is cast away so that a row gets the list's own
// record and not a copy, the same object setFlag writes to.
std::shared_ptr<PXMMasterFocusListDTO> PXMMasterMyFocusedVC::recordAt(int row) {
    const auto& list = dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    return std::const_pointer_cast<PXMMasterFocusListDTO>(
        std::dynamic_pointer_cast<const PXMMasterFocusListDTO>(list[static_cast<std::size_t>(row)]));
}

void PXMMasterMyFocusedVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Genius_Focused_On"));
    ui::TableView& table = *tableView();
    table.setSeparatorColor(PXMThemeManager::sharedManager().separatorColor);
    table.setSeparatorInset({0, 62, 0, 15});
    table.setRowHeight(PXMMasterMyFocusedCL::tableViewRowHeight());
    registeReuseCellWithClass<PXMMasterMyFocusedCL>(table);
    table.setTableFooterView(std::make_shared<ui::View>());
    // The page number is set back before the request, because p_request reads pageNo() when it
    // sends.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMasterMyFocusedVC& page) {
                                  page.setPageNo(1);
                                  page.p_request();
                              }));
    // Raises the number first for the same reason: with page 1 loaded, reaching the end asks for
    // page 2.
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMasterMyFocusedVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_request();
                                    }));
    p_request();
}

void PXMMasterMyFocusedVC::p_request() {
    // The loading state covers an empty list only; a refresh or a further page leaves the rows in
    // view.
    if (dataSourceArray().empty()) showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMasterNetwork::focusListWithModelClass(
        PXMResponseResult::modelClass<PXMMasterFocusListDTO>(), static_cast<int64_t>(pageNo()), kPageSize,
        core::weakCallback(this,
                           [](PXMMasterMyFocusedVC& page, const PXMResponseResult& result) { page.takePage(result); }));
}

void PXMMasterMyFocusedVC::takePage(const PXMResponseResult& result) {
    // An answer that is no page of records is a failed load, not an empty list.
    const bool unreadable = result.isSuccess() && !result.isPage();
    // Just the unreadable success is swapped for a result built from nothing; a real failure
    // passes through with its own details.
    const PXMResponseResult page =
        unreadable ? PXMResponseResult::responseResultWithOCResponseObject(std::nullopt, std::nullopt) : result;
    processNetworkResponse(page, nullptr, PXMPageLoadConfig::emptyConfig([] {}),
                           PXMPageLoadConfig::netErrorConfig(nullptr));
}

// The checks run before anything changes: sign-in first, then the id and the in-flight mark. A tap
// dropped here leaves flag, HUD and set as they were.
void PXMMasterMyFocusedVC::p_request(bool followFlag, const std::string& masterUseId) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath),
                                 shared_from_this());
        return;
    }
    // The guard is per master: while a request for A waits, a second tap on A is dropped but one
    // on B goes out.
    if (masterUseId.empty() || isLikeInFlight(masterUseId)) return;
    likesInFlight_.insert(masterUseId);
    setFlag(masterUseId, followFlag);
    showHUDLoading(*view());
    // The id is captured by value, since the reference passed in may no longer be valid when the
    // answer arrives.
    PXMMasterNetwork::focusGeniusWithfollowFlag(
        followFlag, masterUseId,
        core::weakCallback(this, [followFlag, masterUseId](PXMMasterMyFocusedVC& page, const PXMResponseResult& result) {
            page.takeLikeAnswer(result, followFlag, masterUseId);
        }));
}

// Frees the master for the next tap, then settles the row: a like sent with true and refused puts
// the flag back to false.
void PXMMasterMyFocusedVC::takeLikeAnswer(const PXMResponseResult& result, bool followFlag,
                                          const std::string& masterId) {
    likesInFlight_.erase(masterId);
    dismissHUDLoading(*view());
    // Refused: the row shows again what the server holds.
    if (!result.isSuccess()) setFlag(masterId, !followFlag);
    // The server's message is shown on success too. A failure without one gets the localized
    // network error, and a success without one stays silent.
    const auto& message = result.responseMessage();
    if (message && !message->empty()) {
        showHUDMessage(*view(), *message);
    } else if (!result.isSuccess()) {
        showHUDMessage(*view(), BundleEx::localized("Net_Error"));
    }
}

// Finds the master by id and not by row, because a refresh or a further page may have changed the
// list while the request was out. Each record with that id is updated; if none is left, the table
// just reloads.
void PXMMasterMyFocusedVC::setFlag(const std::string& masterId, bool followFlag) {
    for (auto& record : dataSourceArray()) {
        auto master = std::const_pointer_cast<PXMMasterFocusListDTO>(
            std::dynamic_pointer_cast<const PXMMasterFocusListDTO>(record));
        if (master && master->masterId == masterId) master->followFlag = followFlag;
    }
    tableView()->reloadData();
}

int PXMMasterMyFocusedVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMasterMyFocusedVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMMasterMyFocusedVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterMyFocusedCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMasterMyFocusedCL>()));
    cell->setModel(recordAt(indexPath.row));
    // Set again on each dequeue. The weak callback avoids a cycle, as the page holds the table and
    // the table its cells; the block passes an id, so it doesn't depend on the row staying where
    // it is.
    cell->setFollowBlock(core::weakCallback(this, [](PXMMasterMyFocusedVC& page, bool followFlag,
                                                     const std::string& masterId) {
        page.p_request(followFlag, masterId);
    }));
    return cell;
}

void PXMMasterMyFocusedVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = recordAt(indexPath.row);
    // A record without an id opens nothing.
    if (record && record->masterId) PXMMasterInfoVC::pushWithGeniusId(shared_from_this(), *record->masterId);
}

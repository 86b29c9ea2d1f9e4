/*
 * Lists market analysis items in one of two modes fixed by quotationFlag_, which has to be set
 * before the view loads because viewDidLoad and setupViews branch on it. Chip taps, pulls,
 * scrolling, symbol changes and Retry set the page number and end in request(), which numbers each
 * call; the matching answer goes to onListAnswer, which shows it or keeps it until the view
 * exists. Rows are shared pointers to const records, so likes and subscription changes swap in an
 * altered copy instead of editing a record. Cell blocks carry a row index and look the record up
 * again when they run.
 */
#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Network/PXMMainpageNetwork.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessHD.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessTVCL.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

namespace {

// Shared by the like block and subscribe(), which both stop here when the user is signed out.
void openSignInForAnalysis() {
    PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
}

}  // namespace

void PXMMainpageAssessVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    if (!quotationFlag_) {
        // The cached rows go in before request() runs, so its empty check fails and they stay
        // visible instead of a skeleton while the first answer travels.
        for (const auto& cached :
             PXMCacheManager::sharedManager().arrayForType<PXMMarketAssessDTO>(PXMCacheTypeDiscoverAnalysisList)) {
            dataSourceArray().push_back(std::make_shared<const PXMMarketAssessDTO>(cached));
        }
    }
    // Has to come before loadChips(): when the market manager already holds categories,
    // showChips() runs at once and dereferences header_, which is created in here.
    setupViews();
    if (!quotationFlag_) {
        loadChips();
        request();
    } else {
        // No request is made in this mode on load; setSymbolCode() has normally made it already.
        showAnswerAskedBeforeLoad();
    }
    // shared_from_this() needs the controller to be owned by a shared_ptr by now; one on the stack
    // or held by a raw pointer would throw here.
    const auto self = std::dynamic_pointer_cast<PXMMainpageAssessVC>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    subscribeObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMainpageNetwork::kMarketAnalyseSubscribeNotification, nullptr,
        core::weakCallback(this, [](PXMMainpageAssessVC& list, const core::Notification& notification) {
            list.onSubscriptionChanged(notification);
        }));
}

void PXMMainpageAssessVC::setupViews() {
    // Runs first because the content inset below is chosen by whether header_ exists.
    if (!quotationFlag_) setupHeader();
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setEstimatedRowHeight(PXMMainpageAssessTVCL::kEstimatedHeight);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    registeReuseCellWithClass<PXMMainpageAssessTVCL>(table);
    // The strip of chips floats over the table, so the rows start below it; a symbol's tab has no
    // header and gets a top inset of 0.
    table.setContentInset(ui::EdgeInsets{header_ ? PXMMainpageAssessHD::kHeight : 0, 0, 0, 0});
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMainpageAssessVC& list) {
                                  list.setPageNo(1);
                                  list.request();
                              }));
    // The page number moves before the request: a list at page 1 asks for page 2. A chip tap, a
    // pull down or a new symbol sets it back to 1.
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMainpageAssessVC& list) {
                                        list.setPageNo(list.pageNo() + 1);
                                        list.request();
                                    }));
    setSkeletons({tableView()});
    if (header_) view()->bringSubviewToFront(header_.get());
}

void PXMMainpageAssessVC::setupHeader() {
    header_ = PXMMainpageAssessHD::create();
    header_->setFilterBlock(core::weakCallback(this, [](PXMMainpageAssessVC& list,
                                                        const std::optional<std::string>& code) {
        list.categoryCode_ = code;
        list.setPageNo(1);
        // Emptying the rows first does two things: the old category disappears at once, and
        // request() finds an empty list and shows the skeleton.
        list.dataSourceArray().clear();
        // Another category is another list: it starts at its top.
        ui::TableView& table = *list.tableView();
        table.reloadData();
        table.setContentOffset(table.minimumContentOffset(), false);
        list.request();
    }));
    // Chips from the last run fill the strip until showChips() replaces them.
    header_->setDatas(
        PXMCacheManager::sharedManager().arrayForType<PXMCategoryDTO>(PXMCacheTypeDiscoverAnalysisCategory));
    view()->addSubview(header_);
}

namespace {

// Copies just the code and name of each category, in order. A missing list gives no chips and null
// entries are skipped, so three entries with a null in the middle give two chips.
std::vector<PXMCategoryDTO> analysisChipsOf(const std::optional<PXMMarketManager::CategoryList>& list) {
    std::vector<PXMCategoryDTO> chips;
    if (!list) return chips;
    for (const auto& category : *list) {
        if (!category) continue;
        PXMCategoryDTO chip;
        chip.categoryCode = category->categoryCode;
        chip.categoryName = category->categoryName;
        chips.push_back(std::move(chip));
    }
    return chips;
}

}  // namespace

void PXMMainpageAssessVC::loadChips() {
    auto& market = PXMMarketManager::sharedInstance();
    const auto& held = market.categorySymbolList();
    // A held but empty list counts as not loaded and leads to a sync as well.
    if (held && !held->empty()) {
        showChips(analysisChipsOf(held));
        return;
    }
    market.syncMarketSymbolListOnCompletionBlock(core::weakCallback(
        this, [](PXMMainpageAssessVC& list, const std::optional<PXMMarketManager::CategoryList>& delivered) {
            // When nothing was delivered the vector is empty, and the strip then holds the All
            // chip alone.
            list.showChips(analysisChipsOf(delivered));
        }));
}

// Puts an All chip before the given ones, so two categories make three chips. All gets no code
// here, and request() sends a missing code as "". Needs header_, so it is for the category mode
// only.
void PXMMainpageAssessVC::showChips(const std::vector<PXMCategoryDTO>& categories) {
    PXMCategoryDTO all;
    all.categoryName = BundleEx::localized("Home_Genius_Filter_All");
    std::vector<PXMCategoryDTO> chips{all};
    chips.insert(chips.end(), categories.begin(), categories.end());
    // Cached before the move below; the other way round an emptied vector could be stored.
    PXMCacheManager::sharedManager().cacheArray(chips, PXMCacheTypeDiscoverAnalysisCategory);
    header_->setDatas(std::move(chips));
}

void PXMMainpageAssessVC::setSymbolCode(const std::string& symbolCode) {
    // Setting the same symbol again sends nothing, and neither does an empty code on a new
    // instance, whose symbol is already empty. Old rows are not cleared here; they stay until the
    // answer comes.
    if (symbolCode == symbolCode_) return;
    symbolCode_ = symbolCode;
    setPageNo(1);
    request();
}

void PXMMainpageAssessVC::request() {
    // Each call takes the next number and its callback keeps a copy. If request 4 is out when
    // request 5 is sent, answer 4 finds 5 in requestSerial_ and is dropped, in whichever order the
    // two arrive.
    const uint64_t serial = ++requestSerial_;
    // A kept answer belongs to an earlier request; left here, viewDidLoad would show it for the
    // new symbol.
    answerBeforeLoad_.reset();
    // Before the view is loaded there is nothing to draw on; showAnswerAskedBeforeLoad() makes up
    // for the skeleton later.
    if (isViewLoaded() && dataSourceArray().empty()) showSkeleton();
    const auto modelClass = PXMResponseResult::modelClass<PXMMarketAssessDTO>();
    // Page numbers sent start at 1, so a pageNo() of 0 is raised to 1.
    const auto pageNo = static_cast<int64_t>(std::max<std::size_t>(1, this->pageNo()));
    auto completion = core::weakCallback(this, [serial](PXMMainpageAssessVC& list, const PXMResponseResult& result) {
        // Another category, symbol or page was asked for since: its answer counts.
        if (serial != list.requestSerial_) return;
        list.onListAnswer(result);
    });
    if (quotationFlag_) {
        PXMMainpageNetwork::getAnalyzeListBySymbolWithModelClass(modelClass, symbolCode_, pageNo, kPageSize,
                                                                 std::move(completion));
    } else {
        PXMMainpageNetwork::getAnalyzeListWithModelClass(modelClass, categoryCode_.value_or(""), pageNo, kPageSize,
                                                         std::move(completion));
    }
}

// Receives answers that passed the serial check, and also the kept one that
// showAnswerAskedBeforeLoad() hands back. With the view loaded it goes on to the base class's
// response handling and, for categories, to the cache.
void PXMMainpageAssessVC::onListAnswer(const PXMResponseResult& result) {
    if (!isViewLoaded()) {
        // A symbol's tab asks before it is first shown: the rows are kept at
        // once, and the answer, a failed or an empty one too, shows when the
        // tab does.
        if (result.isSuccess()) {
            // Page 1 replaces the rows, later pages are added after them.
            if (pageNo() <= 1) dataSourceArray().clear();
            for (const auto& record : result.records<PXMMarketAssessDTO>()) dataSourceArray().push_back(record);
        }
        // Kept whole, not just its rows, because the failure or empty state can only be built from
        // the result.
        answerBeforeLoad_ = result;
        return;
    }
    stopInfiniteScrolling(*tableView());
    // A failed list without rows offers a Retry that asks for its first page again.
    processNetworkResponse(result, nullptr, PXMPageLoadConfig::emptyConfig(nullptr),
                           PXMPageLoadConfig::netErrorConfig(core::weakCallback(this, [](PXMMainpageAssessVC& list) {
                               list.setPageNo(1);
                               list.request();
                           })));
    // A symbol's rows stay out of the cache, since the category list paints from it on its next
    // load; a failure leaves the cached list as it was.
    if (quotationFlag_ || !result.isSuccess()) return;
    std::vector<PXMMarketAssessDTO> page;
    // The cache takes plain values, so the shared records are copied out; viewDidLoad wraps them
    // in pointers again.
    for (const auto& record : result.records<PXMMarketAssessDTO>()) page.push_back(*record);
    PXMCacheManager::sharedManager().cacheArray(page, PXMCacheTypeDiscoverAnalysisList);
}

void PXMMainpageAssessVC::showAnswerAskedBeforeLoad() {
    if (answerBeforeLoad_) {
        // Copied out before the reset, because onListAnswer takes a reference and the reset
        // destroys the stored result.
        const PXMResponseResult answer = *answerBeforeLoad_;
        answerBeforeLoad_.reset();
        onListAnswer(answer);
    } else if (requestSerial_ > 0 && dataSourceArray().empty()) {
        // The answer is still on its way.
        showSkeleton();
    }
}

std::shared_ptr<const PXMMarketAssessDTO> PXMMainpageAssessVC::recordAt(std::size_t row) const {
    // The const_cast is there only to reach dataSourceArray() from a const method; the rows are
    // read, not changed. The range check matters because cell blocks can pass an index from before
    // the list shrank.
    const auto& records = const_cast<PXMMainpageAssessVC*>(this)->dataSourceArray();
    if (row >= records.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMMarketAssessDTO>(records[row]);
}

void PXMMainpageAssessVC::onMTAccountManagerCurrentAccountChanged() {
    // A symbol's tab ignores account changes. Before the view loads there is nothing to refresh,
    // and viewDidLoad makes its own request.
    if (quotationFlag_ || !isViewLoaded()) return;
    request();
}

int PXMMainpageAssessVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMainpageAssessVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMMainpageAssessVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    // The cast relies on setupViews() having registered this cell class under the same identifier.
    auto cell = std::static_pointer_cast<PXMMainpageAssessTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMainpageAssessTVCL>()));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (const auto record = recordAt(row)) cell->setModel(*record);
    // Both blocks are set on every pass, since a reused cell still carries those of the row it
    // showed before.
    cell->setSubscribeBlock(core::weakCallback(this, [row](PXMMainpageAssessVC& list) { list.subscribe(row); }));
    cell->setLikeBlock(core::weakCallback(
        this, [row](PXMMainpageAssessVC& list, const PXMMainpageAssessTVCL::ConfirmBlock& confirm) {
            if (!PXMUserManager::sharedManager().isLogin()) {
                openSignInForAnalysis();
                return;
            }
            // like() dereferences the record without a check, so a row that is gone has to be
            // caught here.
            if (!list.recordAt(row)) return;
            list.like(row);
            // Confirms as soon as the request is sent, without waiting for the server; a refusal
            // is undone later by the reload in like(). Signed out, confirm is not called at all.
            confirm(true);
        }));
    return cell;
}

void PXMMainpageAssessVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = recordAt(static_cast<std::size_t>(indexPath.row));
    if (!record || !record->jumpURL || record->jumpURL->empty()) return;
    PXMRouter::openURLString(record->jumpURL);
}

// Swaps in a changed copy and moves the count by one: 12 likes become 13, and undoing gives 12
// again. A record already in the wanted state is left alone, so the count can't move twice. It
// does not redraw the row.
void PXMMainpageAssessVC::setLiked(std::size_t row, int64_t id, bool liked) {
    const auto record = recordAt(row);
    // The rows may have been replaced meanwhile: only the same item changes.
    if (!record || record->id != id || record->supportFlag == liked) return;
    auto changed = std::make_shared<PXMMarketAssessDTO>(*record);
    changed->supportFlag = liked;
    changed->support += liked ? 1 : -1;
    dataSourceArray()[row] = changed;
}

// Needs a valid row. The change is made before the request goes out and undone in the callback by
// the opposite setLiked() call, with the id guarding against rows that moved.
void PXMMainpageAssessVC::like(std::size_t row) {
    const auto record = recordAt(row);
    const bool liked = !record->supportFlag;
    const int64_t id = record->id;
    setLiked(row, id, liked);
    ui::View* host = hostView();
    if (host) showHUDLoading(*host);
    PXMMainpageNetwork::socialSupportWithSupportId(
        id, liked, kLikeType,
        core::weakCallback(this, [row, id, liked](PXMMainpageAssessVC& list, const PXMResponseResult& result) {
            // Looked up again instead of capturing host, a raw pointer that may no longer be valid
            // when the answer comes.
            ui::View* shown = list.hostView();
            if (shown) dismissHUDLoading(*shown);
            if (result.isSuccess()) return;
            // Refused or failed: the item is as it was, and so is its row,
            // and the user learns why.
            list.setLiked(row, id, !liked);
            if (list.tableView()) list.tableView()->reloadData();
            if (shown) showHUDMessage(*shown, result.refusalMessage());
        }));
}

// Unlike like(), this changes no record itself: the row follows when onSubscriptionChanged() hears
// of the change.
void PXMMainpageAssessVC::subscribe(std::size_t row) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        openSignInForAnalysis();
        return;
    }
    const auto record = recordAt(row);
    if (!record) return;
    // The state before the tap decides both the value sent, its opposite, and whether the alert
    // follows.
    const bool was = record->u_subscribeStatus();
    const std::string symbol = record->name.value_or("");
    if (ui::View* host = hostView()) showHUDLoading(*host);
    PXMMainpageNetwork::updateCommonSwitchWithSymbol(
        symbol, PXMMainpageNetwork::kSwitchTypeNewsAnalysis, !was,
        core::weakCallback(this, [was, symbol](PXMMainpageAssessVC& list, const PXMResponseResult& result) {
            ui::View* shown = list.hostView();
            if (shown) dismissHUDLoading(*shown);
            if (!result.isSuccess()) {
                // The row still shows the subscription the server holds.
                if (shown) showHUDMessage(*shown, BundleEx::localized("Market_Subscribe_Failed"));
                return;
            }
            // It was subscribed before, so this was an unsubscribe and gets no confirming alert.
            if (was) return;
            PXMBaseAlertSTVW::create<PXMMainpageAssessSubscribeAT>(symbol)->showAlertViewStyleOnParentController(
                list.superWeakVC_.lock());
        }));
}

// Expects an object with "name" and "enable", both strings; other payloads are ignored. Each row
// of that symbol changes, so if rows 0 and 3 share it both get the new status, followed by a
// single reload.
void PXMMainpageAssessVC::onSubscriptionChanged(const core::Notification& notification) {
    const auto& info = notification.userInfo;
    if (!info.is_object()) return;
    const auto name = info.find("name");
    const auto enable = info.find("enable");
    if (name == info.end() || enable == info.end() || !name->is_string() || !enable->is_string()) return;
    bool changed = false;
    for (auto& each : dataSourceArray()) {
        const auto record = std::dynamic_pointer_cast<const PXMMarketAssessDTO>(each);
        // name is optional, and a record without one never equals the string, so it is skipped.
        if (!record || record->name != name->get<std::string>()) continue;
        auto updated = std::make_shared<PXMMarketAssessDTO>(*record);
        updated->subscribeStatus = enable->get<std::string>();
        each = updated;
        changed = true;
    }
    // Rows can be held before the view loads, when there may be no table to reload.
    if (changed && tableView()) tableView()->reloadData();
}

// Prefers the hosting controller's view for loading and message overlays, then its own, and gives
// nullptr when neither is loaded, so callers check. The pointer owns nothing and is meant for
// immediate use.
ui::View* PXMMainpageAssessVC::hostView() {
    const auto host = superWeakVC_.lock();
    if (host && host->isViewLoaded()) return host->view().get();
    return isViewLoaded() ? view().get() : nullptr;
}

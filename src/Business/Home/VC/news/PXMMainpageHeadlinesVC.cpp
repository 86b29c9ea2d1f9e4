/*
 * Shows paged news under a strip of category chips, with the categories acting as a gate: until
 * they arrive or a cached chip is tapped, categoryCode_ is empty and requestNews() sends nothing.
 * Cached rows and chips fill the page meanwhile. Each news request gets a number, and
 * onNewsAnswer() sees only the answer to the latest one, passes it to the base class and caches
 * the rows then held. Likes replace a row's const record with an altered copy and are undone if
 * the server does not accept them.
 */
#include "Business/Home/VC/news/PXMMainpageHeadlinesVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Home/Network/PXMHeadlinesNetwork.h"
#include "Business/Home/Network/PXMMainpageNetwork.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessHD.h"
#include "Business/Home/VW/news/PXMHeadlinesTVCL.h"
#include "Business/Home/VW/news/PXMNewsBigImageTableViewCell.h"
#include "Business/Home/VW/news/PXMNewsImageTableViewCell.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

void PXMMainpageHeadlinesVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // Loaded before the category request, whose failure handler stays silent when rows are already
    // there.
    for (const auto& cached :
         PXMCacheManager::sharedManager().arrayForType<PXMHeadlinesDTO>(PXMCacheTypeDiscoverNewsList)) {
        dataSourceArray().push_back(std::make_shared<const PXMHeadlinesDTO>(cached));
    }
    // Creates header_, which the category callback dereferences, so it comes before the request.
    setupViews();
    // The only request made on load; the first page of news is asked for from its callback, once a
    // category code is known.
    requestCategories();
    const auto self = std::dynamic_pointer_cast<PXMMainpageHeadlinesVC>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
}

void PXMMainpageHeadlinesVC::setupViews() {
    header_ = PXMMainpageAssessHD::create();
    header_->setFilterBlock(core::weakCallback(
        this, [](PXMMainpageHeadlinesVC& page, const std::optional<std::string>& code) {
            // A chip without a code becomes "", not nullopt. That difference counts: nullopt makes
            // requestNews() stop, while "" asks for all categories.
            page.categoryCode_ = code.value_or("");
            page.setPageNo(1);
            // Cleared before requestNews() so that it finds no rows and shows the skeleton instead
            // of the old category's items.
            page.dataSourceArray().clear();
            // Another category is another list: it starts at its top.
            ui::TableView& table = *page.tableView();
            table.reloadData();
            table.setContentOffset(table.minimumContentOffset(), false);
            page.requestNews();
        }));
    header_->setDatas(PXMCacheManager::sharedManager().arrayForType<PXMCategoryDTO>(PXMCacheTypeDiscoverNewsCategory));
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // All three classes have to be registered, as cellForRowAtIndexPath picks among their
    // identifiers row by row.
    registeReuseCellWithClass<PXMHeadlinesTVCL>(table);
    registeReuseCellWithClass<PXMNewsImageTableViewCell>(table);
    registeReuseCellWithClass<PXMNewsBigImageTableViewCell>(table);
    // Keeps the first row clear of the chips, which lie over the table.
    table.setContentInset(ui::EdgeInsets{PXMMainpageAssessHD::kHeight, 0, 0, 0});
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMainpageHeadlinesVC& page) {
                                  page.setPageNo(1);
                                  page.requestNews();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMainpageHeadlinesVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.requestNews();
                                    }));
    setSkeletons({tableView()});
    view()->addSubview(header_);
}

// Fetches the chips and, on success, selects the first one and starts the news. On failure the
// page either keeps its cached rows without a word or, when it has none, shows an error page whose
// retry runs this method again.
void PXMMainpageHeadlinesVC::requestCategories() {
    PXMHeadlinesNetwork::newsCategoryWithCompletionBlock(
        core::weakCallback(this, [](PXMMainpageHeadlinesVC& page, const PXMResponseResult& result) {
            if (!result.isSuccess()) {
                if (!page.dataSourceArray().empty()) return;
                showPageLoad(*page.view(), PXMPageLoadConfig::netErrorConfig(core::weakCallback(
                                               &page, [](PXMMainpageHeadlinesVC& again) {
                                                   // The error page is taken down first, or it would
                                                   // still cover the view while the new attempt runs.
                                                   dismissPageLoadView(*again.view());
                                                   again.requestCategories();
                                               })));
                return;
            }
            PXMCategoryDTO all;
            // An explicit "" rather than no value, so the All chip and the code selected below
            // agree.
            all.categoryCode = std::string();
            all.categoryName = BundleEx::localized("Home_Genius_Filter_All");
            std::vector<PXMCategoryDTO> chips{all};
            // The server's categories follow All in their own order; two of them make three chips.
            for (const auto& category : result.records<PXMCategoryDTO>()) chips.push_back(*category);
            PXMCacheManager::sharedManager().cacheArray(chips, PXMCacheTypeDiscoverNewsCategory);
            page.header_->setDatas(chips);
            // front() is valid even when the server sends no categories, because All is in the
            // list from the start. The code must be set before requestNews(), which otherwise
            // returns at its first check.
            page.categoryCode_ = chips.front().categoryCode.value_or("");
            page.requestNews();
        }));
}

// Asks for the current page of the chosen category. Rows already shown stay until the answer
// comes; the skeleton appears just for an empty list.
void PXMMainpageHeadlinesVC::requestNews() {
    if (!categoryCode_) {
        // Nothing to ask for before the categories came: a pull ends at once.
        if (tableView()) stopRefreshAndInfiniteScrolling(*tableView());
        return;
    }
    // Taken after the check above, so a call that sends nothing does not make a pending answer
    // stale. With request 2 out and request 3 sent, answer 2 no longer matches and is dropped.
    const uint64_t serial = ++requestSerial_;
    if (dataSourceArray().empty()) showSkeleton();
    PXMHeadlinesNetwork::newsListWithModelClass(
        PXMResponseResult::modelClass<PXMHeadlinesDTO>(), *categoryCode_,
        static_cast<int64_t>(std::max<std::size_t>(1, pageNo())), kPageSize,
        core::weakCallback(this, [serial](PXMMainpageHeadlinesVC& page, const PXMResponseResult& result) {
            // Another category or page was asked for since: its answer counts.
            if (serial != page.requestSerial_) return;
            page.onNewsAnswer(result);
        }));
}

void PXMMainpageHeadlinesVC::onNewsAnswer(const PXMResponseResult& result) {
    // Decided before the answer is processed: an error page is prepared only for an empty list, so
    // a failed refresh or next page does not get one over rows the user is reading.
    const auto failure = dataSourceArray().empty() ? PXMPageLoadConfig::netErrorConfig(nullptr) : nullptr;
    processNetworkResponse(result, nullptr, PXMPageLoadConfig::emptyConfig(nullptr), failure);
    if (!result.isSuccess()) return;
    std::vector<PXMHeadlinesDTO> list;
    // Reads the rows the page holds after processing, not just those in this answer, so it has to
    // follow processNetworkResponse().
    for (const auto& record : dataSourceArray()) {
        if (const auto item = std::dynamic_pointer_cast<const PXMHeadlinesDTO>(record)) list.push_back(*item);
    }
    PXMCacheManager::sharedManager().cacheArray(list, PXMCacheTypeDiscoverNewsList);
}

std::shared_ptr<const PXMHeadlinesDTO> PXMMainpageHeadlinesVC::recordAt(std::size_t row) {
    // An index past the end gives nullptr, which the cell blocks rely on when the list has shrunk
    // since the cell was filled.
    if (row >= dataSourceArray().size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMHeadlinesDTO>(dataSourceArray()[row]);
}

void PXMMainpageHeadlinesVC::onMTAccountManagerCurrentAccountChanged() {
    // If the categories have not come yet, requestNews() ends without sending anything.
    if (isViewLoaded()) requestNews();
}

int PXMMainpageHeadlinesVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMainpageHeadlinesVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

// Has to agree with the choice in cellForRowAtIndexPath: the banner height goes to row 0 with a
// picture, and text and thumbnail rows share the other height.
std::optional<double> PXMMainpageHeadlinesVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = recordAt(static_cast<std::size_t>(indexPath.row));
    if (indexPath.row == 0 && record && record->hasThumbnail()) return PXMNewsBigImageTableViewCell::tableViewRowHeight();
    return PXMHeadlinesTVCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMMainpageHeadlinesVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    const auto record = recordAt(row);
    std::string identifier = PXMBaseTVCL::tableViewCellID<PXMHeadlinesTVCL>();
    if (record && record->hasThumbnail()) {
        // The banner depends on position, not on being the first picture: if row 0 has none and
        // row 1 has one, row 1 gets the small thumbnail cell and the list has no banner.
        identifier = row == 0 ? PXMBaseTVCL::tableViewCellID<PXMNewsBigImageTableViewCell>()
                              : PXMBaseTVCL::tableViewCellID<PXMNewsImageTableViewCell>();
    }
    // All three identifiers are handled through PXMHeadlinesTVCL, so setModel() and setLikeBlock()
    // serve every kind of row.
    auto cell = std::static_pointer_cast<PXMHeadlinesTVCL>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (record) cell->setModel(*record);
    // Set again for each row because reused cells keep their old block. It holds the index, not
    // the record, so a tap acts on what the row contains at that moment.
    cell->setLikeBlock(core::weakCallback(
        this, [row](PXMMainpageHeadlinesVC& page, const PXMHeadlinesTVCL::ConfirmBlock& confirm) {
            if (!PXMUserManager::sharedManager().isLogin()) {
                PXMRouter::openURLString(
                    PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
                return;
            }
            // like() uses the record unchecked, so a vanished row has to stop here.
            if (!page.recordAt(row)) return;
            page.like(row);
            // Tells the cell to go ahead while the request is still out; a later refusal redraws
            // the table.
            confirm(true);
        }));
    return cell;
}

void PXMMainpageHeadlinesVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = recordAt(static_cast<std::size_t>(indexPath.row));
    // An item without a link, or with an empty one, ignores the tap.
    if (!record || !record->jumpURL || record->jumpURL->empty()) return;
    PXMRouter::openURLString(record->jumpURL);
}

// Replaces the record by a copy with the new flag and a count one higher or lower: from 5 to 6 on
// a like, back to 5 when undone. If the flag already matches, nothing moves, which keeps the count
// in step with it.
void PXMMainpageHeadlinesVC::setLiked(std::size_t row, int64_t id, bool liked) {
    const auto record = recordAt(row);
    // The rows may have been replaced meanwhile: only the same item changes.
    if (!record || record->id != id || record->supportFlag == liked) return;
    auto changed = std::make_shared<PXMHeadlinesDTO>(*record);
    changed->supportFlag = liked;
    changed->support += liked ? 1 : -1;
    dataSourceArray()[row] = changed;
}

// The caller must have checked the row. The record changes first and the request follows; the id
// taken here lets the undo find out whether the row still holds the same item.
void PXMMainpageHeadlinesVC::like(std::size_t row) {
    const auto record = recordAt(row);
    const bool liked = !record->supportFlag;
    const int64_t id = record->id;
    setLiked(row, id, liked);
    if (ui::View* host = hostView()) showHUDLoading(*host);
    PXMMainpageNetwork::socialSupportWithSupportId(
        id, liked, kLikeType,
        core::weakCallback(this, [row, id, liked](PXMMainpageHeadlinesVC& page, const PXMResponseResult& result) {
            // Asked for anew, as the view used when the request was sent may be gone by now.
            ui::View* shown = page.hostView();
            if (shown) dismissHUDLoading(*shown);
            if (result.isSuccess()) return;
            // Refused or failed: the item is as it was, and so is its row,
            // and the user learns why.
            page.setLiked(row, id, !liked);
            // setLiked() changes only the record, so the table is reloaded to make the cell show
            // the old state again.
            if (page.tableView()) page.tableView()->reloadData();
            if (shown) showHUDMessage(*shown, result.refusalMessage());
        }));
}

// Overlays go on the hosting controller's view when that is loaded, otherwise on this page's own.
// With neither loaded the result is nullptr and the callers skip the overlay.
ui::View* PXMMainpageHeadlinesVC::hostView() {
    const auto host = superWeakVC_.lock();
    if (host && host->isViewLoaded()) return host->view().get();
    return isViewLoaded() ? view().get() : nullptr;
}

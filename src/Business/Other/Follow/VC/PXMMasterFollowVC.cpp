/*
 * Shows a paged feed of copyable orders in one of two modes. With quotationFlag_ it lists one
 * symbol's orders; without it, it lists a category in a chosen order, under a strip with a filter
 * panel. Pages come from p_requestList or from the host, through showFirstPage or setFollowList,
 * possibly before the view is loaded. Next to the feed it keeps the ids of the orders the
 * signed-in user has copied, together with the user they belong to, and cellForRowAtIndexPath
 * combines the two.
 */
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Follow/DTO/PXMMasterCategoryFilterDTO.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VC/PXMMasterOrderDetailVC.h"
#include "Business/Other/Follow/VW/PXMMainpageMasterFollowTVCL.h"
#include "Business/Other/Follow/VW/PXMMasterFollowFilterVW.h"
#include "Business/Other/Follow/VW/PXMMasterFollowTableViewHD.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMSystemProfile.h"
#include "core/WeakSelf.h"
#include "ui/kit/SkeletonView.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

#include <variant>

namespace {

constexpr const char* kFeedBackground = "F7F9FC";
constexpr double kFeedAnimation = 0.25;
// The user's copies asked for at once: the feed shows recent orders, and a
// copy older than these has long left it.
constexpr int64_t kFollowedPageSize = 100;

// An empty result stands for nobody signed in as well as for a user without an id; callers treat
// both as having no copies.
std::string signedInUserId() {
    const auto& user = PXMUserManager::sharedManager().user();
    if (!PXMUserManager::sharedManager().isLogin() || !user) return {};
    return user->userId.value_or("");
}

}  // namespace

PXMMasterFollowVC::~PXMMasterFollowVC() = default;

void PXMMasterFollowVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // Cleared before p_setupViews, which may already send the first request with this category.
    category_.clear();
    p_setupViews();
    const double bars = PXMSystemProfile::safeAreaTopAdapter(64) + PXMSystemProfile::safeAreaBottomAdapter(49);
    ui::TableView& table = *tableView();
    if (quotationFlag_) {
        table.setContentInset(ui::EdgeInsets{0, 0, bars, 0});
    } else {
        // Has to follow p_setupViews: a category list that is already there is handed to
        // filterPopView_ within this call.
        p_requestCateries();
        table.setContentInset(ui::EdgeInsets{PXMMasterFollowTableViewHD::kStripHeight, 0,
                                             PXMMasterFollowTableViewHD::kStripHeight + bars, 0});
        // The offset matches the top inset, so the first row starts right below the strip instead
        // of under it.
        table.setContentOffset(ui::Point{0, -PXMMasterFollowTableViewHD::kStripHeight});
    }
    // isFollowed compares against the user signed in now, so redrawing the rows is enough to drop
    // the marks of a user who has left.
    userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(this, [](PXMMasterFollowVC& feed, const core::Notification&) {
            feed.tableView()->reloadData();
        }));
    // A copy just placed hides its row's follow button at once, before the
    // copied list is asked again.
    submitObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMetaTraderACTManager::kSubmitOrderSuccessNotification, nullptr,
        core::weakCallback(this, [](PXMMasterFollowVC& feed, const core::Notification& notification) {
            const auto& info = notification.userInfo;
            // The key is checked before it is read, because reading a missing key from a const
            // JSON object is not allowed. Orders placed without a followOrderId are ignored here.
            if (!info.is_object() || !info.contains("followOrderId") || !info["followOrderId"].is_string()) return;
            const std::string userId = signedInUserId();
            if (userId.empty()) return;
            // The set holds the ids of one user. If it has A's ids 1 and 2 when B copies 3, it is
            // emptied first and ends up as just 3.
            if (userId != feed.followedUserId_) feed.followedOrderIds_.clear();
            feed.followedUserId_ = userId;
            feed.followedOrderIds_.insert(info["followOrderId"].get<std::string>());
            feed.tableView()->reloadData();
        }));
    p_requestFollowedOrders();
}

void PXMMasterFollowVC::p_setupViews() {
    ui::TableView& table = *tableView();
    if (!quotationFlag_) {
        cover_ = std::make_shared<ui::View>();
        cover_->setBackgroundColor(ui::Color::black(0.6));
        cover_->setHidden(true);
        header_ = PXMMasterFollowTableViewHD::create();
        header_->setCatBlock(core::weakCallback(
            this, [](PXMMasterFollowVC& feed, const PXMMasterFilterDTO&) { feed.showFilter(); }));
        header_->setBlock(core::weakCallback(this, [](PXMMasterFollowVC& feed, const std::string& condition) {
            // The condition is stored before the request, since p_requestList reads it from the
            // member.
            feed.orderCondition_ = condition;
            feed.p_requestFirstPage();
        }));
    }
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setBackgroundColor(*ui::Color::fromHex(kFeedBackground));
    registeReuseCellWithClass<PXMMainpageMasterFollowTVCL>(table);
    if (!quotationFlag_) {
        filterPopView_ = PXMMasterFollowFilterVW::create();
        filterPopView_->setHidden(true);
        filterPopView_->setBlock(core::weakCallback(
            this, [](PXMMasterFollowVC& feed, const PXMMasterCategoryFilterDTO& item) { feed.chooseCategory(item); }));
        // The order of adding is the stacking order: the cover dims the table, while the strip and
        // the panel stay above it.
        view()->addSubview(cover_);
        view()->addSubview(header_);
        view()->addSubview(filterPopView_);
    }
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMasterFollowVC& feed) { feed.p_requestFirstPage(); }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMasterFollowVC& feed) {
                                        // The page number moves on before the request, because
                                        // p_requestList sends pageNo() as it stands.
                                        feed.setPageNo(feed.pageNo() + 1);
                                        feed.p_requestList();
                                    }));
    // With communityFlag_ the feed asks for its own first page here. Otherwise the first page
    // comes from a call by the host or from a pull.
    if (communityFlag_) p_requestFirstPage();
    // The host may have delivered records before the view was loaded; the skeleton is for a feed
    // that is still empty.
    if (dataSourceArray().empty()) {
        showSkeleton();
        if (auto skeleton = ui::SkeletonView::skeletonOf(table)) {
            skeleton->setRowHeight(PXMMainpageMasterFollowTVCL::tableViewRowHeight());
        }
    }
}

void PXMMasterFollowVC::viewDidLayoutSubviews() {
    PXMCommonPagerChildViewController::viewDidLayoutSubviews();
    // In this mode p_setupViews makes no cover, strip or panel, so the pointers used below are
    // null.
    if (quotationFlag_) return;
    const ui::Rect bounds = view()->bounds();
    cover_->setFrame(bounds);
    header_->setFrame(ui::Rect{0, 0, bounds.size.width, PXMMasterFollowTableViewHD::kStripHeight});
    filterPopView_->setFrame(ui::Rect{0, PXMMasterFollowTableViewHD::kStripHeight, bounds.size.width,
                                      PXMMasterFollowFilterVW::kPanelHeight});
}

void PXMMasterFollowVC::setSymbolCode(const std::string& symbolCode) {
    // Setting the same symbol again doesn't reload the feed. An empty code gets past this check
    // even when repeated, so it sends a request each time.
    if (symbolCode == symbolCode_ && !symbolCode_.empty()) return;
    symbolCode_ = symbolCode;
    p_requestFirstPage();
}

void PXMMasterFollowVC::setFollowList(const std::vector<std::shared_ptr<PXMMasterFollowListDTO>>& list) {
    dataSourceArray().assign(list.begin(), list.end());
    // Before loading, the records are just kept: viewDidLoad asks for the copied orders itself,
    // and touching the table is left until it is on show.
    if (!isViewLoaded()) return;
    p_requestFollowedOrders();
    // An empty list leaves the skeleton in place.
    if (!list.empty()) hiddenSkeleton();
    tableView()->reloadData();
}

// Records of another type are skipped, so the result can be shorter than the table and its
// positions needn't match the rows.
std::vector<std::shared_ptr<PXMMasterFollowListDTO>> PXMMasterFollowVC::followList() {
    std::vector<std::shared_ptr<PXMMasterFollowListDTO>> list;
    for (int row = 0; row < static_cast<int>(dataSourceArray().size()); ++row) {
        if (auto record = recordAt(row)) list.push_back(std::move(record));
    }
    return list;
}

// Gives null for a row outside the list or a record of another type. Changes made through the
// result reach whoever else shares the record.
std::shared_ptr<PXMMasterFollowListDTO> PXMMasterFollowVC::recordAt(int row) {
    const auto& list = dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    // The feed owns its records and shares them, writable, with its rows:
    // quotes re-price them in place.
    return std::const_pointer_cast<PXMMasterFollowListDTO>(
        std::dynamic_pointer_cast<const PXMMasterFollowListDTO>(list[static_cast<std::size_t>(row)]));
}

void PXMMasterFollowVC::p_requestFirstPage() {
    setPageNo(1);
    p_requestList();
}

void PXMMasterFollowVC::p_requestList() {
    const auto model = PXMResponseResult::modelClass<PXMMasterFollowListDTO>();
    const auto page = static_cast<int64_t>(pageNo());
    auto done = core::weakCallback(this, [](PXMMasterFollowVC& feed, const PXMResponseResult& result) {
        feed.takeAnswer(result);
    });
    // The symbol feed has no sort condition or category, so orderCondition_ and category_ have no
    // effect in this mode.
    if (quotationFlag_) {
        PXMMasterNetwork::followListWithModelClass(model, symbolCode_, page, kPageSize, std::move(done));
    } else {
        PXMMasterNetwork::followListWithModelClass(model, category_, orderCondition_, page, kPageSize,
                                                   std::move(done));
    }
}

void PXMMasterFollowVC::showFirstPage(const PXMResponseResult& result) {
    // takeAnswer tells a first page from a later one by pageNo(), so the number is reset before
    // the answer is handed on. Left at 3, the host's page would be added to the old rows instead
    // of replacing them.
    setPageNo(1);
    takeAnswer(result);
}

void PXMMasterFollowVC::takeAnswer(const PXMResponseResult& result) {
    // The spinners are stopped before the result is looked at, so a failed request ends them too.
    if (isViewLoaded()) stopRefreshAndInfiniteScrolling(*tableView());
    // A failed page keeps what is shown, its skeleton included, and says nothing.
    if (!result.isSuccess()) return;
    // A new first page also refreshes the copied ids; later pages are matched against the ids
    // already held.
    if (pageNo() <= 1) p_requestFollowedOrders();
    // The host's first page may come before its pager shows the feed: it is kept for then.
    if (!isViewLoaded()) {
        if (pageNo() <= 1) dataSourceArray().clear();
        // The pointer is null when the answer holds no list of records; a first page then leaves
        // the feed empty.
        const auto* records = std::get_if<std::vector<Record>>(&result.responseData());
        if (records) dataSourceArray().insert(dataSourceArray().end(), records->begin(), records->end());
        return;
    }
    processNetworkResponse(result, nullptr, nullptr, nullptr);
}

void PXMMasterFollowVC::p_requestFollowedOrders() {
    const std::string userId = signedInUserId();
    // With nobody signed in, the ids and their owner are cleared together and no request is sent.
    if (userId.empty()) {
        followedUserId_.clear();
        followedOrderIds_.clear();
        return;
    }
    // The false asks for copied orders rather than published ones. The user id travels with the
    // callback, so the answer can be matched to whoever is signed in when it arrives.
    PXMMasterNetwork::geniusMyOrderListWithModelClass(
        PXMResponseResult::modelClass<PXMMasterFollowListDTO>(), false, 1, kFollowedPageSize,
        core::weakCallback(this, [userId](PXMMasterFollowVC& feed, const PXMResponseResult& result) {
            feed.takeFollowedOrders(userId, result);
        }));
}

void PXMMasterFollowVC::takeFollowedOrders(const std::string& userId, const PXMResponseResult& result) {
    // An answer for a user who has signed out since, or a failed one, keeps what is known.
    if (!result.isSuccess() || userId != signedInUserId()) return;
    const auto* records = std::get_if<std::vector<Record>>(&result.responseData());
    // For the same user the answer is added to the set, not put in its place. A copy noted by
    // submitObserver_ therefore stays marked even if this answer was made before it and lacks it.
    if (userId != followedUserId_) followedOrderIds_.clear();
    followedUserId_ = userId;
    if (records) {
        for (const auto& record : *records) {
            const auto order = std::dynamic_pointer_cast<const PXMMasterFollowListDTO>(record);
            if (order) followedOrderIds_.insert(order->followOrderId);
        }
    }
    if (isViewLoaded()) tableView()->reloadData();
}

// An order without an id never counts as copied. The owner check keeps one user's ids from marking
// rows for another in the time before the set is renewed.
bool PXMMasterFollowVC::isFollowed(const PXMMasterFollowListDTO& record) const {
    return !record.followOrderId.empty() && followedUserId_ == signedInUserId() &&
           followedOrderIds_.count(record.followOrderId) > 0;
}

void PXMMasterFollowVC::p_requestCateries() {
    auto& market = PXMMarketManager::sharedInstance();
    const auto give = core::weakCallback(this, [](PXMMasterFollowVC& feed,
                                                  const std::optional<PXMMarketManager::CategoryList>& list) {
        feed.filterPopView_->setModels(PXMMasterCategoryFilterDTO::modelsWithCategories(list.value_or(
            PXMMarketManager::CategoryList{})));
    });
    // A list the market manager already holds is used at once; otherwise the same callback waits
    // for the sync. A sync that brings no list gives the panel an empty one.
    if (market.categorySymbolList()) {
        give(market.categorySymbolList());
        return;
    }
    market.syncMarketSymbolListOnCompletionBlock(give);
}

void PXMMasterFollowVC::showFilter() {
    // On Home the page first scrolls the feed up to the top, so that the panel shows under its strip.
    if (const auto home = std::dynamic_pointer_cast<PXMMainpageVC>(weakSuperVC_.lock())) home->scrollToCopyMasterTop();
    setFilterShown(true);
}

void PXMMasterFollowVC::setFilterShown(bool shown) {
    const auto cover = cover_;
    const auto panel = filterPopView_;
    // Both views are unhidden before the animation, since a hidden view wouldn't show the change
    // of alpha. When closing, they are hidden in the completion, after the fade has been seen.
    if (shown) {
        cover->setHidden(false);
        panel->setHidden(false);
    }
    // The blocks hold the two views themselves and not the feed, so they can finish even if the
    // feed is released meanwhile.
    ui::View::animate(
        kFeedAnimation,
        [cover, panel, shown] {
            cover->setAlpha(shown ? 1 : 0);
            panel->setAlpha(shown ? 1 : 0);
        },
        [cover, panel, shown](bool) {
            cover->setHidden(!shown);
            panel->setHidden(!shown);
        });
}

void PXMMasterFollowVC::chooseCategory(const PXMMasterCategoryFilterDTO& item) {
    // One strip model is made on first use and then rewritten for each choice.
    if (!allFilterModel_) allFilterModel_ = PXMMasterFilterDTO::all();
    allFilterModel_->name = item.isAll || !item.model ? BundleEx::localized("Market_Instruments")
                                                      : item.model->categoryName.value_or("");
    allFilterModel_->selected = !item.isAll;
    header_->updateModel(allFilterModel_);
    setFilterShown(false);
    // An empty category is left out of the request, so choosing all asks for the feed without a
    // category. A category with the code "FX" sends "FX".
    category_ = item.isAll || !item.model ? "" : item.model->categoryCode.value_or("");
    // Starts again at page 1, because the pages loaded so far belong to the previous category.
    p_requestFirstPage();
}

int PXMMasterFollowVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMasterFollowVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::optional<double> PXMMasterFollowVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return PXMMainpageMasterFollowTVCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMMasterFollowVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMMainpageMasterFollowTVCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMMainpageMasterFollowTVCL>()));
    const auto record = recordAt(indexPath.row);
    // The blocks capture the record and not the row number, so a tap acts on the order the cell
    // was filled with even if the list has changed since. They are set again whenever a cell is
    // reused.
    cell->setDetailBlock(core::weakCallback(this, [record](PXMMasterFollowVC& feed) {
        if (record) PXMMasterInfoVC::pushWithGeniusId(feed.weakSuperVC_.lock(), record->userId);
    }));
    cell->setFollowBlock(core::weakCallback(this, [record](PXMMasterFollowVC& feed) {
        // side() and volume() are read at the moment of the tap, not when the row is filled.
        if (record) PXMMasterManager::follow(feed.weakSuperVC_.lock(), *record, record->side(), record->volume());
    }));
    // The null check comes first because isFollowed takes a reference.
    cell->setIsFollowed(record && isFollowed(*record));
    cell->setModel(record);
    return cell;
}

void PXMMasterFollowVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = recordAt(indexPath.row);
    const auto host = weakSuperVC_.lock();
    // A tap does nothing when the row has no record, the host is gone or the host isn't in a
    // navigation stack.
    if (!record || !host || !host->navigationController()) return;
    host->navigationController()->pushViewController(std::make_shared<PXMMasterOrderDetailVC>(record), true);
}

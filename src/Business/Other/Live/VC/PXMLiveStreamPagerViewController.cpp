/*
 * Keeps three lists (rooms on air, broadcasts and playbacks) and spreads them over a carousel and
 * two child lists. request() sends three calls under one dispatch group; each answer either
 * replaces its member and cache slot or sets netError_. Once all three have left the group,
 * requestsFinished() chooses between the error state and handleViews(), which is where the members
 * reach the views. handleViews() uses the banner and both child lists without a null check, so
 * handlePagerDatas() and setupHeader() have to run before it.
 */
#include "Business/Other/Live/VC/PXMLiveStreamPagerViewController.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/VC/PXMLiveStreamListVC.h"
#include "Business/Other/Live/VW/PXMLiveStreamBannerView.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMThemeManager.h"
#include "Util/PXMDispatchGroup.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/window/Screen.h"

#include <utility>

namespace {

using LiveRecords = std::vector<PXMResponseResult::Record>;

constexpr double kPinnedLineInset = 15;

// The answer's list: its records, none for a success without data; nothing
// for a failure or data that is no list.
template <class Model>
std::optional<std::vector<Model>> catalogueOf(const PXMResponseResult& result) {
    if (!result.isSuccess()) return std::nullopt;
    // Tested before the type of the data, since a success without data holds no list and would
    // otherwise count as a failure.
    if (!result.hasData()) return std::vector<Model>();
    if (!std::holds_alternative<LiveRecords>(result.responseData())) return std::nullopt;
    std::vector<Model> list;
    // The models are copied out of the records, so the list does not depend on how long the answer
    // lives.
    for (const auto& record : result.records<Model>()) list.push_back(*record);
    return list;
}

template <class Model>
LiveRecords sharedRecordsOf(const std::vector<Model>& list) {
    // The child lists hold rows as shared const records. Each gets a copy of its own, so replacing
    // the page's vectors later cannot change a row that is still shown.
    LiveRecords records;
    for (const Model& model : list) records.push_back(std::make_shared<const Model>(model));
    return records;
}

void showListState(PXMLiveStreamListVC& list, bool empty) {
    const auto& view = list.view();
    // A child without a view is skipped; the next handleViews() sets its state.
    if (!view) return;
    if (empty) {
        showPageLoad(*view, PXMPageLoadConfig::emptyConfig(nullptr));
    } else {
        dismissPageLoadView(*view);
    }
}

}  // namespace

PXMLiveStreamPagerViewController::~PXMLiveStreamPagerViewController() {
    // The timer repeats, so it is stopped with the page. It is null if viewDidLoad() never ran.
    if (timer_) timer_->invalidate();
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMLiveStreamPagerViewController::handlePagerDatas() {
    PXMNestPagerListRefreshViewController::handlePagerDatas();
    notice_ = std::make_shared<PXMLiveStreamListVC>();
    // Has to be set before the child's view loads, because its viewDidLoad() decides by this flag
    // whether to install load-more.
    notice_->setIsBroadcast(true);
    playback_ = std::make_shared<PXMLiveStreamListVC>();
    // Titles and children are matched by position: index 0 is the broadcasts, index 1 the
    // playbacks.
    setTitleArray({BundleEx::localized("Living_Live_Boradcast"), BundleEx::localized("Living_Live_Playback")});
    setChildArray({notice_, playback_});
}

void PXMLiveStreamPagerViewController::setupHeader() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    banner_ = PXMLiveStreamBannerView::create();
    // With a banner 200 high the header is 15 + 200 + 20 = 235. The banner spans 15 to 215 and the
    // band 227 to 235, so the band takes the last 8 of the 20 points below the banner and leaves a
    // gap of 12.
    const double height = banner_->frame().height() + kBannerTop + kHeaderBottom;
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, height});
    header->setBackgroundColor(theme.backgroundColor);
    banner_->setFrame(ui::Rect{0, kBannerTop, width, banner_->frame().height()});
    header->addSubview(banner_);
    auto band = std::make_shared<ui::View>(ui::Rect{0, height - kBandHeight, width, kBandHeight});
    band->setBackgroundColor(theme.darkBackgroundColor);
    header->addSubview(band);
    setHeader(std::move(header));
}

void PXMLiveStreamPagerViewController::viewDidLoad() {
    PXMNestPagerListRefreshViewController::viewDidLoad();
    auto& cache = PXMCacheManager::sharedManager();
    livingList_ = cache.arrayForType<PXMLiveStreamListDTO>(PXMCacheTypeDiscoverLivingList);
    broadcasts_ = cache.arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList);
    playbacks_ = cache.arrayForType<PXMLiveStreamPlaybackDTO>(PXMCacheTypeDiscoverPlaybackList);
    setupViews();
    // Shows the cached lists before any answer arrives. playbacksHaveNext_ is still false at this
    // point, so the playback list offers no load-more until an answer sets it.
    handleViews();
    request(true);
    // shared_from_this() needs a shared owner, so this registration cannot move into a
    // constructor.
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::static_pointer_cast<PXMLiveStreamPagerViewController>(shared_from_this()));
    // Refreshes without the loading state, so that the content stays visible while the requests
    // run.
    timer_ = core::Timer::schedule(kRefreshIntervalMs, true, weak_from_this(),
                                   core::weakCallback(this, [](PXMLiveStreamPagerViewController& page, core::Timer&) {
                                       page.request(false);
                                   }));
}

void PXMLiveStreamPagerViewController::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    line()->setHidden(true);
    categoryView()->setBackgroundColor(theme.backgroundColor);
    // The main table has to move past its top edge for the pull-down to be reachable.
    pager()->mainTableView()->setBounces(true);
    addPullDownResreshHandler(*pager()->mainTableView(), core::weakCallback(this, [](PXMLiveStreamPagerViewController& page) {
                                  page.request(false);
                              }));
}

double PXMLiveStreamPagerViewController::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return kPinnedBarHeight;
}

std::shared_ptr<ui::View> PXMLiveStreamPagerViewController::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    // Built on the first call and returned again afterwards, so the category view is moved into
    // the bar just once.
    if (pinnedBar_) return pinnedBar_;
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    pinnedBar_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, kPinnedBarHeight});
    pinnedBar_->setBackgroundColor(theme.backgroundColor);
    // The category view leaves room for the hairline at the bottom: with a separator of 0.5 it is
    // 45.5 high and the line starts at 45.5. On a width of 375 the line is 375 - 30 = 345 long.
    categoryView()->setFrame(ui::Rect{0, 0, width, kPinnedBarHeight - theme.separatorHeight});
    pinnedBar_->addSubview(categoryView());
    auto hairline = std::make_shared<ui::View>(ui::Rect{kPinnedLineInset, kPinnedBarHeight - theme.separatorHeight,
                                                        width - 2 * kPinnedLineInset, theme.separatorHeight});
    hairline->setBackgroundColor(theme.separatorColor);
    pinnedBar_->addSubview(hairline);
    return pinnedBar_;
}

void PXMLiveStreamPagerViewController::onMTAccountManagerCurrentAccountChanged() {
    // The rooms on air are asked for with the current account.
    request(false);
}

void PXMLiveStreamPagerViewController::request(bool showLoading) {
    if (showLoading) showPageLoadingView(*view());
    // Cleared before the calls go out, since any one of the three answers may set it.
    netError_ = false;
    // Shared with the callbacks, which keep the group alive until the last of them has left it.
    auto group = std::make_shared<PXMDispatchGroup>();
    group->enter();
    PXMLiveStreamNetwork::livingListWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamListDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto page = weak.lock()) {
                if (auto list = catalogueOf<PXMLiveStreamListDTO>(result)) {
                    page->livingList_ = std::move(*list);
                    PXMCacheManager::sharedManager().cacheArray(page->livingList_, PXMCacheTypeDiscoverLivingList);
                } else {
                    page->netError_ = true;
                }
            }
            // Stands outside the check for the page, so that each enter() has its leave() even
            // when the page is gone. That is why these callbacks lock the page by hand.
            group->leave();
        });
    group->enter();
    PXMLiveStreamNetwork::broadcastWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamBroadcastDTO>(),
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto page = weak.lock()) {
                if (auto list = catalogueOf<PXMLiveStreamBroadcastDTO>(result)) {
                    page->broadcasts_ = std::move(*list);
                    PXMCacheManager::sharedManager().cacheArray(page->broadcasts_, PXMCacheTypeDiscoverColumnList);
                } else {
                    // The old broadcasts stay in place, and requestsFinished() looks at them to
                    // decide whether the error state is needed.
                    page->netError_ = true;
                }
            }
            group->leave();
        });
    group->enter();
    // The playback list goes on from page 2 with its own kPageSize, so both sizes have to stay
    // equal. If 10 rows were asked for here, its page 2 of 20 would start at row 21 and rows 11 to
    // 20 would be missed.
    PXMLiveStreamNetwork::playbackListWithModelClass(
        PXMResponseResult::modelClass<PXMLiveStreamPlaybackDTO>(), 1, kPlaybackPageSize, std::nullopt,
        [weak = core::weakSelf(this), group](const PXMResponseResult& result) {
            if (const auto page = weak.lock()) {
                if (auto list = catalogueOf<PXMLiveStreamPlaybackDTO>(result)) {
                    page->playbacks_ = std::move(*list);
                    // Changes only together with the rows, so that both come from the same answer.
                    page->playbacksHaveNext_ = result.haveNext();
                    PXMCacheManager::sharedManager().cacheArray(page->playbacks_, PXMCacheTypeDiscoverPlaybackList);
                } else {
                    page->netError_ = true;
                }
            }
            group->leave();
        });
    // Registered after the three enter() calls, so the group cannot count as finished before all
    // the requests are in it.
    group->notify(core::weakCallback(this, [showLoading](PXMLiveStreamPagerViewController& page) {
        page.requestsFinished(showLoading);
    }));
}

void PXMLiveStreamPagerViewController::requestsFinished(bool showLoading) {
    if (showLoading) dismissPageLoadView(*view());
    stopPullDownRefresh(*pager()->mainTableView());
    // Only the broadcasts are tested: with one of them left the lists are shown despite a failure,
    // and with none the error state appears even if there are playbacks.
    if (netError_ && broadcasts_.empty()) {
        // Retry repeats the request with the loading choice of the one that failed.
        showPageLoad(*view(), PXMPageLoadConfig::netErrorConfig(core::weakCallback(
                                  this, [showLoading](PXMLiveStreamPagerViewController& page) { page.request(showLoading); })));
        return;
    }
    handleViews();
}

void PXMLiveStreamPagerViewController::handleViews() {
    std::vector<PXMLiveStreamBannerView::Item> items;
    // The carousel never mixes the two kinds: 1 room and 5 broadcasts give 1 item, no room and 5
    // broadcasts give 5.
    if (!livingList_.empty()) {
        for (const auto& room : livingList_) items.emplace_back(room);
    } else {
        for (const auto& broadcast : broadcasts_) items.emplace_back(broadcast);
    }
    banner_->setDatasource(items);
    // The flag has no effect here, because a broadcast list does not page.
    notice_->setRecords(sharedRecordsOf(broadcasts_), false);
    playback_->setRecords(sharedRecordsOf(playbacks_), playbacksHaveNext_);
    showListState(*notice_, broadcasts_.empty());
    showListState(*playback_, playbacks_.empty());
}

void PXMLiveStreamPagerViewController::pagerViewMainTableViewDidScroll(ui::PagerView& pagerView,
                                                                       ui::ScrollView& scrollView) {
    (void)pagerView;
    // Empty until listViewDidScrollCallback() has been given a callback.
    if (scrollCallback_) scrollCallback_(scrollView);
}

std::shared_ptr<ui::ScrollView> PXMLiveStreamPagerViewController::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

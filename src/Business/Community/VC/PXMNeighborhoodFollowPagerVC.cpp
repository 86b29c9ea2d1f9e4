/*
 * Fetches the masters' ranking and hands it to the podium header and the cache, while the feed
 * below lives in a child controller filled from cached records. Requests come from three places:
 * the first load, a change of period in the header, and the retry of the error state. Each one
 * goes through p_request and ends in takeRanking, with the showLoading flag carried along so that
 * the loading view is dismissed only by a request that showed it. The header and the feed
 * controller must exist before an answer arrives, because takeRanking uses them without a check.
 */
#include "Business/Community/VC/PXMNeighborhoodFollowPagerVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Community/VW/Follow/PXMNeighborhoodRankHeaderView.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"

namespace {

constexpr const char* kRankingPageTitleKey = "Home_Genius_Follow";

// Shared records for the feed, from the cache's plain ones.
std::vector<std::shared_ptr<PXMMasterFollowListDTO>> rankingPageFeed(std::vector<PXMMasterFollowListDTO> records) {
    std::vector<std::shared_ptr<PXMMasterFollowListDTO>> shared;
    // The list was passed by value, so each record can be moved into its shared one instead of
    // being copied.
    for (auto& record : records) shared.push_back(std::make_shared<PXMMasterFollowListDTO>(std::move(record)));
    return shared;
}

}  // namespace

void PXMNeighborhoodFollowPagerVC::viewDidLoad() {
    PXMCommonPagerListRefreshViewController::viewDidLoad();
    p_request(true);
}

void PXMNeighborhoodFollowPagerVC::handlePagerDatas() {
    follow_ = std::make_shared<PXMMasterFollowVC>();
    follow_->setCommunityFlag(true);
    follow_->setFollowList(
        rankingPageFeed(PXMCacheManager::sharedManager().arrayForType<PXMMasterFollowListDTO>(PXMCacheTypeHomeFollowList)));
    // shared_from_this works only once a shared_ptr owns the page, so this set-up cannot be moved
    // into a constructor.
    follow_->setWeakSuperVC(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    // Titles and children are matched by position, so the two lists must keep the same length and
    // order.
    setTitleArray({BundleEx::localized(kRankingPageTitleKey)});
    setChildArray({follow_});
}

void PXMNeighborhoodFollowPagerVC::setupHeader() {
    rankHeader_ = PXMNeighborhoodRankHeaderView::create();
    // The header stores the new period before it runs this block, so p_request already reads the
    // new value. No loading view is shown here, and the old podium stays visible until the answer
    // comes.
    rankHeader_->setBlock(core::weakCallback(this, [](PXMNeighborhoodFollowPagerVC& page) { page.p_request(false); }));
    setHeader(rankHeader_);
}

void PXMNeighborhoodFollowPagerVC::p_request(bool showLoading) {
    if (showLoading) showPageLoadingView(*view());
    // Without a header the week is asked for.
    const char* period = rankHeader_ && rankHeader_->isMonth() ? "MONTH" : "WEEK";
    PXMMasterNetwork::geniusRankingList(
        PXMResponseResult::modelClass<PXMMasterRankDTO>(), std::string(period),
        core::weakCallback(this, [showLoading](PXMNeighborhoodFollowPagerVC& page, const PXMResponseResult& result) {
            page.takeRanking(result, showLoading);
        }));
}

void PXMNeighborhoodFollowPagerVC::takeRanking(const PXMResponseResult& result, bool showLoading) {
    if (showLoading) dismissPageLoadView(*view());
    if (result.isSuccess()) {
        const auto ranking = result.record<PXMMasterRankDTO>();
        // A success that carries no record changes neither the podium nor the cache, and shows no
        // error.
        if (!ranking) return;
        PXMMasterRankDTO kept = *ranking;
        rankHeader_->setModel(kept);
        PXMCacheManager::sharedManager().setDiscoverGeniusModel(&kept);
        return;
    }
    // With feed records on screen a failure stays silent, and the podium keeps what it last
    // showed. Only an empty feed gives way to the error state, whose retry repeats the request
    // with the same loading flag.
    if (!follow_->followList().empty()) return;
    showPageLoad(*view(), PXMPageLoadConfig::netErrorConfig(core::weakCallback(
                              this, [showLoading](PXMNeighborhoodFollowPagerVC& page) { page.p_request(showLoading); })));
}

double PXMNeighborhoodFollowPagerVC::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return kSectionTitleHeight;
}

std::shared_ptr<ui::View> PXMNeighborhoodFollowPagerVC::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    // The title view is built on the first call and reused, so its width and theme colours are
    // those of that moment.
    if (sectionTitle_) return sectionTitle_;
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    sectionTitle_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, kSectionTitleHeight});
    sectionTitle_->setBackgroundColor(theme.backgroundColor);
    auto title = PXMLabel::labelWithInset({0, 15, 0, 15}, BundleEx::localized(kRankingPageTitleKey), theme.titleColor,
                                          ui::Font::system(18, ui::FontWeight::bold), ui::TextAlignment::left);
    title->setFrame({0, 0, width, kSectionTitleHeight});
    sectionTitle_->addSubview(title);
    return sectionTitle_;
}

void PXMNeighborhoodFollowPagerVC::pagerViewMainTableViewDidScroll(ui::PagerView& pagerView,
                                                                    ui::ScrollView& scrollView) {
    (void)pagerView;
    // Passes the main table's scrolling on to whoever registered through
    // listViewDidScrollCallback; until then the callback is empty and must not be called.
    if (scrollCallback_) scrollCallback_(scrollView);
}

std::shared_ptr<ui::ScrollView> PXMNeighborhoodFollowPagerVC::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

#pragma once

#include "Business/Base/PXMNestPagerListRefreshViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamListDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"
#include "Request/PXMResponseResult.h"
#include "ui/kit/PagerViewListViewDelegate.h"

#include <memory>
#include <optional>
#include <vector>

namespace core {
class Timer;
}
class PXMLiveStreamBannerView;
class PXMLiveStreamListVC;
class PXMLiveStreamPagerViewControllerTestAccess;

// The live page: the carousel of rooms on air (of the announced broadcasts
// when none is), under it a pinned bar with the broadcast and playback
// lists. It shows the cached catalogue at once, then asks for the rooms,
// the broadcasts and the first page of playbacks together: at load (under
// the loading state), every 30 s for as long as it exists (on screen or
// not), on a pull-down and whenever the current trading account changes.
// Each successful answer replaces its list and its cache slot; a failed one
// keeps both, and only when it leaves no broadcast to show does the page
// show the network-error state with Retry. Answers that are no list count
// as failures.
//
// As a page of the Community tab's pager, its view is the page and its own
// pager's main table the page's scroll view; its own sideways pages never
// scroll together with the tab's.
class PXMLiveStreamPagerViewController : public PXMNestPagerListRefreshViewController,
                                         public PXMMetaTraderACTManagerProtocol,
                                         public ui::PagerViewListViewDelegate {
public:
    static constexpr int64_t kRefreshIntervalMs = 30000;
    static constexpr int64_t kPlaybackPageSize = 20;
    static constexpr double kPinnedBarHeight = 46;
    static constexpr double kBannerTop = 15;
    static constexpr double kHeaderBottom = 20;
    static constexpr double kBandHeight = 8;

    ~PXMLiveStreamPagerViewController() override;

    void viewDidLoad() override;
    void handlePagerDatas() override;
    void setupHeader() override;

    // Refreshes the three lists; showLoading puts the loading state over the page meanwhile.
    void request(bool showLoading);

    const std::shared_ptr<PXMLiveStreamBannerView>& banner() const { return banner_; }
    const std::shared_ptr<PXMLiveStreamListVC>& notice() const { return notice_; }
    const std::shared_ptr<PXMLiveStreamListVC>& playback() const { return playback_; }
    bool netError() const { return netError_; }

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;
    // ui::PagerViewListViewDelegate overrides:
    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback_ = std::move(callback); }
    std::shared_ptr<ui::ScrollView> nestContentScrollView() override { return pageContainerScrollView(); }
    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    friend class PXMLiveStreamPagerViewControllerTestAccess;

    void setupViews();
    void handleViews();
    void requestsFinished(bool showLoading);

    bool netError_ = false;
    bool playbacksHaveNext_ = false;
    std::shared_ptr<PXMLiveStreamBannerView> banner_;
    std::shared_ptr<PXMLiveStreamListVC> notice_;
    std::shared_ptr<PXMLiveStreamListVC> playback_;
    std::shared_ptr<ui::View> pinnedBar_;
    std::vector<PXMLiveStreamListDTO> livingList_;
    std::vector<PXMLiveStreamBroadcastDTO> broadcasts_;
    std::vector<PXMLiveStreamPlaybackDTO> playbacks_;
    std::shared_ptr<core::Timer> timer_;
    ScrollCallback scrollCallback_;
};

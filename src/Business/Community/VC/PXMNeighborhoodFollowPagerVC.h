#pragma once

#include "Business/Base/PXMCommonPagerListRefreshViewController.h"
#include "ui/kit/PagerViewListViewDelegate.h"

#include <memory>

class PXMMasterFollowVC;
class PXMNeighborhoodRankHeaderView;

// The Community tab's ranking page: the week's or month's podium above the
// feed of copyable orders under a pinned title. The podium starts from the
// cached ranking and asks for the period at start (with the loading state)
// and on every change of period; a failed ask with an empty feed covers the
// page with the network-error state and its retry. As a page of the tab's
// pager its view is the page and its own pager's main table the page's scroll view.
class PXMNeighborhoodFollowPagerVC : public PXMCommonPagerListRefreshViewController,
                                     public ui::PagerViewListViewDelegate {
public:
    static constexpr double kSectionTitleHeight = 35;

    const std::shared_ptr<PXMMasterFollowVC>& follow() const { return follow_; }
    const std::shared_ptr<PXMNeighborhoodRankHeaderView>& rankHeader() const { return rankHeader_; }

    void viewDidLoad() override;
    void handlePagerDatas() override;
    void setupHeader() override;
    void p_request(bool showLoading);

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;
    // ui::PagerViewListViewDelegate overrides:
    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback_ = std::move(callback); }

private:
    void takeRanking(const PXMResponseResult& result, bool showLoading);

    std::shared_ptr<PXMMasterFollowVC> follow_;
    std::shared_ptr<PXMNeighborhoodRankHeaderView> rankHeader_;
    std::shared_ptr<ui::View> sectionTitle_;
    ScrollCallback scrollCallback_;
};

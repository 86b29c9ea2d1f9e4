#pragma once

#include "Business/Base/PXMNestPagerViewController.h"
#include "ui/kit/PagerViewListViewDelegate.h"

#include <memory>

class PXMCapitalFlowVC;
class PXMClosePositionVC;

// The history page of the trade tab: the closed deals and the fund flow
// under a pinned bar of two titles. It is itself one list of the trade
// tab's pager, scrolling with it through its own main table. Choosing the
// closed deals marks them read, which clears the Trade tab's badge and the
// dot on the history title.
class PXMHistoryVC : public PXMNestPagerViewController, public ui::PagerViewListViewDelegate {
public:
    static constexpr int kTabClosed = 0;
    static constexpr int kTabFund = 1;
    static constexpr double kPinnedHeight = 46;
    static constexpr double kBarTop = 8;

    // The closed deals while the user looks at them: the trade screen on top
    // with its history page and the closed-deals tab chosen; none otherwise.
    static std::shared_ptr<PXMClosePositionVC> shownClosedDeals();

    void viewDidLoad() override;
    void handlePagerDatas() override;

    const std::shared_ptr<PXMClosePositionVC>& closed() const { return closed_; }
    const std::shared_ptr<PXMCapitalFlowVC>& flow() const { return flow_; }

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;
    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

    // ui::PagerViewListViewDelegate overrides (as a page of the trade tab):
    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback_ = std::move(callback); }
    void listDidAppear() override {}
    void scrollViewDidScroll(ui::ScrollView& scrollView);

private:
    void setupViews();

    std::shared_ptr<PXMClosePositionVC> closed_;
    std::shared_ptr<PXMCapitalFlowVC> flow_;
    std::shared_ptr<ui::View> pinnedHeader_;
    ScrollCallback scrollCallback_;
};

#pragma once

#include "Business/Base/PXMNestPagerViewController.h"
#include "ui/kit/PagerViewListViewDelegate.h"

#include <memory>

// The tracking page, the third page of the Markets tab: a pager of its own
// with one list per tracking type, in the type table's order (sharp moves,
// rising, falling, volume and consecutive tops), under a bar of their
// titles on a 10-point band of the page's ground. Each list loads when its
// page first comes into view. As a page of the Markets tab's pager it
// names that pager's sideways-paging area as its nested content, so that
// the two never scroll together.
class PXMMarketTrackingVC : public PXMNestPagerViewController, public ui::PagerViewListViewDelegate {
public:
    // The pinned header is this much taller than the bar.
    static constexpr double kPinnedHeaderExtraHeight = 10;

    const std::weak_ptr<PXMNestPagerViewController>& parent() const { return parent_; }
    void setParent(std::weak_ptr<PXMNestPagerViewController> parent) { parent_ = std::move(parent); }

    void viewDidLoad() override;
    void handlePagerDatas() override;

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;

    // ui::PagerViewListViewDelegate overrides (as a page of the parent's pager):
    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { scrollCallback_ = std::move(callback); }
    std::shared_ptr<ui::ScrollView> nestContentScrollView() override;

private:
    std::weak_ptr<PXMNestPagerViewController> parent_;
    ScrollCallback scrollCallback_;
};

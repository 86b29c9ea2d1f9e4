#pragma once

#include "Business/Base/PXMNestPagerViewController.h"
#include "ui/kit/PagerViewListViewDelegate.h"

#include <memory>

// The markets page: one symbol list (PXMSymbolListVC) per category of the
// market manager's category list, under a pinned category bar; title i,
// page i and category i always correspond. It is itself one page of the
// quotation screen's pager, which it names as its parent.
//
// The pages are built from whatever categories the manager holds when the
// view loads; without any, the page shows the loading state and syncs the
// categories when it is about to appear, then builds. Built pages stay: the
// page follows no later change of the manager's list. selectShare selects
// the shares category, waiting for the categories when none are known yet.
class PXMMarketViewController : public PXMNestPagerViewController, public ui::PagerViewListViewDelegate {
public:
    static constexpr const char* kShareCategoryCode = "SHARE";
    // The pinned header is this much taller than the bar.
    static constexpr double kPinnedHeaderExtraHeight = 10;

    const std::weak_ptr<PXMNestPagerViewController>& parent() const { return parent_; }
    void setParent(std::weak_ptr<PXMNestPagerViewController> parent) { parent_ = std::move(parent); }
    bool shouldSelectShare() const { return shouldSelectShare_; }
    void setShouldSelectShare(bool shouldSelectShare) { shouldSelectShare_ = shouldSelectShare; }
    const ScrollCallback& scrollCallback() const { return scrollCallback_; }
    void setScrollCallback(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    void viewWillAppear(bool animated) override;
    void viewDidLoad() override;
    void handlePagerDatas() override;
    // Builds the pages from the manager's categories, syncing them first
    // when none are held.
    void getCategoryList();
    // Selects the last category whose code is "SHARE".
    void selectShare();

    // ui::PagerViewDelegate overrides:
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    void pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) override;

    // ui::PagerViewListViewDelegate overrides (as a page of the parent's pager):
    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override;
    void listViewDidScrollCallback(ScrollCallback callback) override { setScrollCallback(std::move(callback)); }
    std::shared_ptr<ui::ScrollView> nestContentScrollView() override;
    void scrollViewDidScroll(ui::ScrollView& scrollView);

private:
    void rebuild();

    std::weak_ptr<PXMNestPagerViewController> parent_;
    bool shouldSelectShare_ = false;
    ScrollCallback scrollCallback_;
    std::shared_ptr<ui::View> pinnedHeader_;
};

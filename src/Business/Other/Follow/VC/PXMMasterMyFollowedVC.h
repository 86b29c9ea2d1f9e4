#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/kit/PagerListContainerDataSource.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

class PXMMasterMyFollowedListVC;
namespace ui {
class CategoryTitleView;
class PagerListContainerView;
}  // namespace ui

// The user's own copy-trading orders: a bar of two tabs, the orders copied
// and the orders published as a master, over the two lists paged sideways.
// It always opens on the copied orders; the published list asks for its
// first page when the user first goes to it. While the pages are dragged
// the published list does not scroll; the back swipe works on the first
// tab only.
class PXMMasterMyFollowedVC : public PXMBaseVC,
                              public ui::CategoryViewDelegate,
                              public ui::PagerListContainerDataSource,
                              public ui::ScrollViewDelegate {
public:
    static constexpr double kTitleBarHeight = 40;

    PXMMasterMyFollowedVC();

    const std::vector<std::string>& titleArray() const { return titleArray_; }
    const std::vector<std::shared_ptr<PXMMasterMyFollowedListVC>>& childArray() const { return childArray_; }
    int selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::CategoryTitleView>& pageTitleView() const { return pageTitleView_; }
    const std::shared_ptr<ui::PagerListContainerView>& pageContentView() const { return pageContentView_; }

    // ViewController overrides:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // ui::CategoryViewDelegate overrides:
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

    // ui::PagerListContainerDataSource overrides:
    int numberOfLists() override { return static_cast<int>(childArray_.size()); }
    std::shared_ptr<ui::PagerViewListViewDelegate> makeList(int index) override;
    void listContainerDidShowList(int index) override;

    // ui::ScrollViewDelegate overrides, for the pages' sideways scroll view:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

private:
    void makePageTitleView();
    void makePageContentView();
    void settleOn(int index);
    void updateChildrenVisibility(bool anyVisible);
    void updateBackSwipe();

    std::vector<std::string> titleArray_;
    std::vector<std::shared_ptr<PXMMasterMyFollowedListVC>> childArray_;
    int selectIndex_ = 0;
    std::shared_ptr<ui::CategoryTitleView> pageTitleView_;
    std::shared_ptr<ui::PagerListContainerView> pageContentView_;
};

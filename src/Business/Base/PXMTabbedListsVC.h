#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/kit/PagerListContainerDataSource.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class CategoryTitleView;
class PagerListContainerView;
}  // namespace ui

// A bar of tab titles over one list a tab, paged sideways: a tap on a title
// or a drag of the pages moves between the lists, and each list loads when
// its page first shows. While the pages are dragged every list is told it
// is not the page shown; once they settle the one shown is told it is. A
// swipe from the left edge goes back rather than paging, and the back
// swipe works on the first page only.
//
// A subclass hands its titles and lists to setupPages (in viewDidLoad,
// after the base's) and answers setListVisible.
class PXMTabbedListsVC : public PXMBaseVC,
                         public ui::CategoryViewDelegate,
                         public ui::PagerListContainerDataSource,
                         public ui::ScrollViewDelegate {
public:
    static constexpr double kTitleBarHeight = 40;

    const std::vector<std::string>& titleArray() const { return titleArray_; }
    int selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::CategoryTitleView>& pageTitleView() const { return pageTitleView_; }
    const std::shared_ptr<ui::PagerListContainerView>& pageContentView() const { return pageContentView_; }

    // ViewController overrides:
    void viewWillAppear(bool animated) override;
    // The back swipe is the navigation controller's: the screens under and
    // over this one find it on again.
    void viewWillDisappear(bool animated) override;

    // ui::CategoryViewDelegate overrides (a tab tapped, or the pages settled):
    void categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) override;

    // ui::PagerListContainerDataSource overrides:
    int numberOfLists() override { return static_cast<int>(lists_.size()); }
    std::shared_ptr<ui::PagerViewListViewDelegate> makeList(int index) override;
    void listContainerDidShowList(int index) override;

    // ui::ScrollViewDelegate overrides, for the pages' sideways scroll view:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

protected:
    // Opens on the page selectIndex.
    explicit PXMTabbedListsVC(int selectIndex = 0) : selectIndex_(selectIndex) {}

    // Builds the bar of titles over the lists, one a title; each list is a
    // screen that is also a page of the pager.
    void setupPages(std::vector<std::string> titles, std::vector<std::shared_ptr<ui::ViewController>> lists);
    // Tells the list at index, whose view has loaded, whether it is the settled page shown.
    virtual void setListVisible(std::size_t index, bool visible) = 0;
    // A hairline in the separator colour along the bottom of the title bar.
    void addTitleBarHairline();

private:
    void makePageTitleView();
    void makePageContentView();
    void settleOn(int index);
    void updateListsVisibility(bool anyVisible);
    void updateBackSwipe();

    std::vector<std::string> titleArray_;
    std::vector<std::shared_ptr<ui::ViewController>> lists_;
    int selectIndex_ = 0;
    std::shared_ptr<ui::CategoryTitleView> pageTitleView_;
    std::shared_ptr<ui::PagerListContainerView> pageContentView_;
};

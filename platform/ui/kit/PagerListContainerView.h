#pragma once

#include "ui/kit/CategoryListContainer.h"
#include "ui/kit/PagerListContainerDataSource.h"
#include "ui/kit/PagerViewDelegate.h"
#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/view/View.h"

#include <map>
#include <memory>

namespace ui {

class PagerViewListViewDelegate;

// The sideways-paging container of a pager's lists (or of any owner's, see
// PagerListContainerDataSource): one page per list, each list made the
// first time its page comes into view and kept from then on.
// The list of the page it rests on is the current one; lists hear when
// their page comes into view and leaves it.
class PagerListContainerView : public View, public ScrollViewDelegate, public CategoryListContainer {
public:
    // scrollViewFactory makes the paging scroll view (a plain one without).
    static std::shared_ptr<PagerListContainerView> create(const std::shared_ptr<PagerListContainerDataSource>& dataSource,
                                                          const PagerViewDelegate::ScrollViewFactory& scrollViewFactory);

    PagerListContainerView(const std::shared_ptr<PagerListContainerDataSource>& dataSource,
                           std::shared_ptr<ScrollView> scrollView);

    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
    // The lists made so far, by page.
    const std::map<int, std::shared_ptr<PagerViewListViewDelegate>>& validListDict() const { return validListDict_; }
    int currentIndex() const { return currentIndex_; }
    // The page shown first (before the first layout).
    void setDefaultSelectedIndex(int index) { currentIndex_ = index; }
    // Shows page index at once, making its list if needed.
    void showPage(int index);
    // Forgets every list; the pages are made again as they come into view.
    void reloadData();

    // CategoryListContainer
    std::shared_ptr<ScrollView> contentScrollView() override { return scrollView_; }
    void didClickSelectedItemAtIndex(int index) override { showPage(index); }

    void scrollViewDidScroll(ScrollView& scrollView) override;
    void layoutSubviews() override;

private:
    int numberOfLists() const;
    void loadList(int index);
    void placeList(int index);
    void setCurrentIndex(int index);

    std::weak_ptr<PagerListContainerDataSource> dataSource_;
    std::shared_ptr<ScrollView> scrollView_;
    std::map<int, std::shared_ptr<PagerViewListViewDelegate>> validListDict_;
    int currentIndex_ = 0;
    // Whether the current list has been told it appeared.
    bool currentAppeared_ = false;
};

}  // namespace ui

#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMCategoryViewStyle.h"
#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/kit/PagerViewDelegate.h"
#include "ui/text/Font.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class CategoryTitleView;
class PagerView;
class PagerViewListViewDelegate;
class ScrollView;
}  // namespace ui

// What the two pager screen bases (PXMCommonPagerVC and
// PXMNestPagerViewController) share: an optional header, below it a pinned
// category bar, below the bar child lists paged sideways.
//
// A subclass sets titleArray and childArray in handlePagerDatas and may
// build a header in setupHeader (giving it its full frame height), choose a
// bar style and a different pager (customPager). Everything is built once,
// in viewDidLoad; a subclass that changes the titles later hands them to
// the bar and reloads it itself.
//
// The screen is the pager's delegate, the bar's delegate and the gesture
// delegate of the pager's main table: the main table's pan and a list's pan
// share a drag, except on a list's own sideways-paging view
// (nestContentScrollView), which never scrolls together with the main table.
class PXMPagerBaseVC : public PXMBaseVC,
                       public ui::PagerViewDelegate,
                       public ui::CategoryViewDelegate,
                       public ui::GestureRecognizerDelegate {
public:
    static constexpr double kCategoryViewHeight = 40;
    static constexpr double kIndicatorWidth = 22;
    static constexpr double kIndicatorHeight = 3;
    static constexpr double kTitleFontSize = 16;
    static constexpr ui::Size kDotSize{6, 6};
    static constexpr ui::Point kDotOffset{5, 0};
    // selectTab asks again this often while the titles do not reach the index,
    static constexpr int64_t kSelectTabRetryDelayMs = 500;
    // and gives up after this many tries (ten seconds).
    static constexpr int kSelectTabMaxAttempts = 20;

    const std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>>& childArray() const { return childArray_; }
    void setChildArray(std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>> children);
    const std::vector<std::string>& titleArray() const { return titleArray_; }
    void setTitleArray(std::vector<std::string> titles) { titleArray_ = std::move(titles); }
    const std::shared_ptr<ui::PagerView>& pager() const { return pager_; }
    // The sideways scroll view of the pages; nothing before the pager exists.
    // A page of a nested pager names its host's as nestContentScrollView.
    std::shared_ptr<ui::ScrollView> pageContainerScrollView() const;
    const std::shared_ptr<ui::CategoryTitleView>& categoryView() const { return categoryView_; }
    // The one-pixel separator along the bottom of the bar.
    const std::shared_ptr<ui::View>& line() const { return line_; }
    // The table header above the bar; its frame height is the header's height.
    const std::shared_ptr<ui::View>& header() const { return header_; }
    void setHeader(std::shared_ptr<ui::View> header) { header_ = std::move(header); }
    // The bar's style, read while the bar is built; set it before viewDidLoad
    // or override the getter.
    virtual PXMCategoryViewStyle categoryViewStyle() const { return categoryViewStyle_; }
    void setCategoryViewStyle(PXMCategoryViewStyle style) { categoryViewStyle_ = style; }

    void viewDidLoad() override;
    // Sets titleArray and childArray; the base leaves both empty.
    virtual void handlePagerDatas();
    // Builds the header; the base's takes no height.
    virtual void setupHeader();
    // Builds the bar, its indicator and separator, calls customPager and
    // links the bar to the pager's lists.
    virtual void setupPagerView();
    // Makes the pager, sets it up and adds it to the screen's view.
    virtual void customPager();
    // Shows the list and the bar's title at index. Before the titles reach
    // index (a route may call this right after pushing the screen, before
    // its view has loaded) it asks again every half second, at most
    // kSelectTabMaxAttempts times, and only while the screen exists.
    void selectTab(int index);
    virtual bool isDotStyle() const { return categoryViewStyle() == PXMCategoryViewStyle::dot; }
    virtual bool isImageStyle() const { return categoryViewStyle() == PXMCategoryViewStyle::titleImage; }
    // In the dot style, one state per title: sets the dots and reloads the
    // bar; otherwise nothing.
    void updateDotStates(const std::vector<bool>& states);
    // Whether view is the sideways-paging view inside a list made so far.
    bool checkIsNestContentScrollView(const ui::View* view) const;

    // ui::PagerViewDelegate
    double tableHeaderViewHeightInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> tableHeaderViewInPagerView(ui::PagerView& pagerView) override;
    double heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::View> viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) override;
    int numberOfListsInPagerView(ui::PagerView& pagerView) override;
    std::shared_ptr<ui::PagerViewListViewDelegate> initListInPagerView(ui::PagerView& pagerView, int index) override;

    // ui::GestureRecognizerDelegate, for the pager's main table.
    bool shouldRecognizeSimultaneouslyWith(ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;

protected:
    // The weight of the bar's titles, selected or not.
    virtual ui::FontWeight titleFontWeight() const = 0;
    // Makes pager the screen's pager: the main table without top padding
    // or bounce and with the screen as gesture delegate, the lists' scroll
    // indicators left alone, pinned to the screen's view on all sides. With
    // waitsForBackSwipe, the lists' sideways pan waits for the navigation
    // controller's back swipe to fail, so that the back swipe is decided first.
    void installPager(const std::shared_ptr<ui::PagerView>& pager, bool waitsForBackSwipe);

private:
    std::shared_ptr<ui::CategoryTitleView> makeCategoryView();
    void addSeparator(ui::CategoryTitleView& bar);
    // Selects index when the titles reach it; answers whether it did.
    bool selectTabIfReady(int index);
    static void retrySelectTab(const std::weak_ptr<PXMPagerBaseVC>& screen, int index, int attempt);

    std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>> childArray_;
    std::vector<std::string> titleArray_;
    std::shared_ptr<ui::PagerView> pager_;
    std::shared_ptr<ui::CategoryTitleView> categoryView_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::View> header_;
    PXMCategoryViewStyle categoryViewStyle_ = PXMCategoryViewStyle::title;
};

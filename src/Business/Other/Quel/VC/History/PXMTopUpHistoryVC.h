#pragma once

#include "Business/Base/PXMBaseVC.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "ui/kit/CategoryViewDelegate.h"
#include "ui/kit/PagerListContainerDataSource.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMFundingHistoryListVC;
namespace ui {
class CategoryTitleView;
class PagerListContainerView;
}  // namespace ui

// The funding history on "vexlin://qzr/account/history": a bar of two
// tabs, deposits and withdrawals, over the two lists paged sideways
// ("type=withdraw" opens on the withdrawals). While the pages are dragged
// sideways neither list scrolls; once they settle only the page shown does.
// The back swipe works on the first page only.
class PXMTopUpHistoryVC : public PXMBaseVC,
                          public ui::CategoryViewDelegate,
                          public ui::PagerListContainerDataSource,
                          public ui::ScrollViewDelegate {
public:
    static constexpr const char* kWithdrawType = "withdraw";
    static constexpr int kDepositIndex = 0;
    static constexpr int kWithdrawIndex = 1;
    static constexpr double kTitleBarHeight = 40;

    // The route's creator: "type" of the query ("" when absent).
    static std::shared_ptr<PXMTopUpHistoryVC> instanceWithParms(
        const std::optional<PXMURLQueryHelper::QueryDic>& parms);

    explicit PXMTopUpHistoryVC(std::string type);

    const std::string& type() const { return type_; }
    const std::vector<std::string>& titleArray() const { return titleArray_; }
    const std::vector<std::shared_ptr<PXMFundingHistoryListVC>>& childArray() const { return childArray_; }
    int selectIndex() const { return selectIndex_; }
    const std::shared_ptr<ui::CategoryTitleView>& pageTitleView() const { return pageTitleView_; }
    const std::shared_ptr<ui::PagerListContainerView>& pageContentView() const { return pageContentView_; }

    // ViewController overrides:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The back swipe is the navigation controller's: the screens under and
    // over this one find it on again.
    void viewWillDisappear(bool animated) override;

    // ui::CategoryViewDelegate overrides (a tab tapped, or the pages settled):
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
    void onInitContentView();
    void makePageTitleView();
    void makePageContentView();
    // Tells every list that has loaded whether it is the page shown.
    void updateChildrenVisibility(bool anyVisible);
    void updateBackSwipe();

    std::string type_;
    std::vector<std::string> titleArray_;
    std::vector<std::shared_ptr<PXMFundingHistoryListVC>> childArray_;
    int selectIndex_ = kDepositIndex;
    std::shared_ptr<ui::CategoryTitleView> pageTitleView_;
    std::shared_ptr<ui::PagerListContainerView> pageContentView_;
};

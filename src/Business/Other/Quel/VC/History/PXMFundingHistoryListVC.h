#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "ui/kit/PagerViewListViewDelegate.h"

#include <memory>

class PXMTopUpHistoryVC;

// What the two lists of the funding history share: a page of the history's
// sideways pager, paged by 20 with pull-down refresh and load-more, the
// empty text of the history, and the gestures: while its table is dragged
// the pager does not page, and a list that is not the visible page does
// not scroll. A page whose data is no {"list", "haveNext"} counts as a
// failed load.
class PXMFundingHistoryListVC : public PXMBaseTBVC, public ui::PagerViewListViewDelegate {
public:
    void setWeakSuperVC(const std::shared_ptr<PXMTopUpHistoryVC>& pager) { weakSuperVC_ = pager; }
    std::shared_ptr<PXMTopUpHistoryVC> weakSuperVC() const { return weakSuperVC_.lock(); }

    // Requests page pageNo().
    virtual void getListData() = 0;
    // The pager tells the list whether it is the page shown: only that one scrolls.
    void setVisible(bool visible);

    // ViewController overrides:
    void viewDidLoad() override;

    // ui::ScrollViewDelegate overrides, for the table:
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

    // ui::PagerViewListViewDelegate overrides:
    std::shared_ptr<ui::View> listView() override { return view(); }
    std::shared_ptr<ui::ScrollView> listScrollView() override { return tableView(); }
    void listViewDidScrollCallback(ScrollCallback callback) override { (void)callback; }

protected:
    // Shows the loading state while the list is empty; call before a request.
    void showFirstLoad();
    // Hands a page's answer to the list rule with the history's states.
    void processPage(const PXMResponseResult& result);

private:
    void setPagerScrollEnabled(bool enabled);

    std::weak_ptr<PXMTopUpHistoryVC> weakSuperVC_;
};

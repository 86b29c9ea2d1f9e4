/*
 * Runs the two-tab history page and nests it in the trade tab's pager. The two child lists are
 * made together and handed over in the order of their titles, the pager gets a pinned header that
 * takes in the tab bar, and scrolling of the main table is passed out through scrollCallback_. A
 * static lookup finds the closed deals from outside by walking down from the router's top screen.
 */
#include "Business/Trade/VC/PXMHistoryVC.h"

#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMCapitalFlowVC.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/collection/CollectionView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"

// Every level must be the one on show: trade screen on top, history page selected, closed tab
// selected. The first that is not ends the walk with null, so callers must test the result.
std::shared_ptr<PXMClosePositionVC> PXMHistoryVC::shownClosedDeals() {
    const auto trade = PXMMetaTraderVC::inTradeTab();
    if (!trade || PXMRouter::currentViewController() != trade || !trade->categoryView()) return nullptr;
    if (trade->categoryView()->selectedIndex() != PXMMetaTraderVC::kPageHistory) return nullptr;
    const auto& pages = trade->childArray();
    // The size is checked before indexing because the selected index alone does not prove that the
    // child pages are there; a page of another type casts to null.
    const auto history = pages.size() > PXMMetaTraderVC::kPageHistory
                             ? std::dynamic_pointer_cast<PXMHistoryVC>(pages[PXMMetaTraderVC::kPageHistory])
                             : nullptr;
    if (!history || !history->categoryView() || history->categoryView()->selectedIndex() != kTabClosed) return nullptr;
    return history->closed_;
}

void PXMHistoryVC::viewDidLoad() {
    PXMNestPagerViewController::viewDidLoad();
    setupViews();
}

void PXMHistoryVC::handlePagerDatas() {
    PXMNestPagerViewController::handlePagerDatas();
    closed_ = std::make_shared<PXMClosePositionVC>();
    flow_ = std::make_shared<PXMCapitalFlowVC>();
    setTitleArray({BundleEx::localized("Trade_Closed"), BundleEx::localized("Trade_Fund")});
    // The order must match kTabClosed (0) and kTabFund (1) as well as the titles, since tab
    // choices are compared by index.
    setChildArray({closed_, flow_});
}

void PXMHistoryVC::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    if (line()) line()->setHidden(true);
    const auto& bar = categoryView();
    if (!bar) return;
    bar->setBackgroundColor(theme.backgroundColor);
    bar->collectionView()->setBackgroundColor(theme.backgroundColor);
}

double PXMHistoryVC::heightForPinSectionHeaderInPagerView(ui::PagerView&) { return kPinnedHeight; }

std::shared_ptr<ui::View> PXMHistoryVC::viewForPinSectionHeaderInPagerView(ui::PagerView&) {
    // Built on the first request and then reused, so the tab bar is moved into the header just
    // once.
    if (!pinnedHeader_) {
        const double width = zt_shorterSide();
        pinnedHeader_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, kPinnedHeight});
        pinnedHeader_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
        if (const auto& bar = categoryView()) {
            bar->setFrame({0, kBarTop, width, kCategoryViewHeight});
            pinnedHeader_->addSubview(bar);
        }
    }
    return pinnedHeader_;
}

void PXMHistoryVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) {
    PXMNestPagerViewController::categoryViewDidSelectItemAtIndex(categoryView, index);
    // Choosing the fund tab leaves the unread flag as it is.
    if (index == kTabClosed) PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
}

// The outer pager is given the main table as this page's scroll view, and the same table's
// movement is what gets reported to it.
std::shared_ptr<ui::ScrollView> PXMHistoryVC::listScrollView() { return pager() ? pager()->mainTableView() : nullptr; }

void PXMHistoryVC::pagerViewMainTableViewDidScroll(ui::PagerView&, ui::ScrollView& scrollView) {
    scrollViewDidScroll(scrollView);
}

void PXMHistoryVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    // Empty until listViewDidScrollCallback has stored a callback; scrolling before that is not
    // reported.
    if (scrollCallback_) scrollCallback_(scrollView);
}

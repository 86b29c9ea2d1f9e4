/*
 * Drives paging and gestures for a history list, leaving the request itself to the subclass's
 * getListData. Pull-down and load-more set the page number first and then call getListData, whose
 * answer comes back through processPage. That method picks the empty or failed state and corrects
 * the page number after a failure. Dragging the table switches the pager's scrolling off and on
 * through the weak link set by setWeakSuperVC.
 */
#include "Business/Other/Quel/VC/History/PXMFundingHistoryListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Quel/VC/History/PXMTopUpHistoryVC.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/scroll/ScrollView.h"

namespace {

constexpr double kFundingHistoryEmptyFont = 14;

}  // namespace

void PXMFundingHistoryListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMFundingHistoryListVC& self) {
                                  self.setPageNo(1);
                                  self.getListData();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMFundingHistoryListVC& self) {
                                        // The number moves on before the answer is known;
                                        // processPage takes the step back if the page fails.
                                        self.setPageNo(self.pageNo() + 1);
                                        self.getListData();
                                    }));
}

void PXMFundingHistoryListVC::setVisible(bool visible) {
    // Before the table exists the call does nothing, and the value is not kept for later.
    if (const auto& table = tableView()) table->setScrollEnabled(visible);
}

void PXMFundingHistoryListVC::showFirstLoad() {
    if (dataSourceArray().empty()) showPageLoadingView(*tableView());
}

void PXMFundingHistoryListVC::processPage(const PXMResponseResult& result) {
    auto empty = PXMPageLoadConfig::emptyConfig(nullptr);
    empty->titleAttr = ui::AttributedString(BundleEx::localized("Recharge_History_EmptyMsg"),
                                            {.font = ui::Font::system(kFundingHistoryEmptyFont),
                                             .foregroundColor = PXMThemeManager::sharedManager().subtitleColor});
    empty->buttonTitle.reset();
    auto failed = PXMPageLoadConfig::failedConfig(core::weakCallback(this, [](PXMFundingHistoryListVC& self) {
        self.showFirstLoad();
        self.getListData();
    }));
    // A page the list cannot read is a failed load, not an empty history.
    const bool unreadable = result.isSuccess() && !result.isPage();
    // An answer built from two absent values stands in for the unreadable one, so the code below
    // handles it as a failure.
    const PXMResponseResult page =
        unreadable ? PXMResponseResult::responseResultWithOCResponseObject(std::nullopt, std::nullopt) : result;
    // Runs before the page number is put back, so it still sees the number that was requested. If
    // page 3 fails, pageNo() then drops to 2 and the next load-more asks for 3 again; a failed
    // page 1 stays at 1.
    processNetworkResponse(page, nullptr, empty, failed);
    // A page that did not come is asked for again by the next load-more,
    // rather than skipped.
    if (!page.isSuccess() && pageNo() > 1) setPageNo(pageNo() - 1);
}

void PXMFundingHistoryListVC::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
    (void)scrollView;
    setPagerScrollEnabled(false);
}

void PXMFundingHistoryListVC::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
    (void)scrollView;
    (void)willDecelerate;
    // The pager is freed as soon as the finger lifts, even if the table is still coasting.
    setPagerScrollEnabled(true);
}

void PXMFundingHistoryListVC::setPagerScrollEnabled(bool enabled) {
    const auto pager = weakSuperVC();
    // A list with no pager, or whose pager has no content view yet, leaves scrolling as it is.
    if (!pager || !pager->pageContentView()) return;
    pager->pageContentView()->scrollView()->setScrollEnabled(enabled);
}

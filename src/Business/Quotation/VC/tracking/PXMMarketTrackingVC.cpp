#include "Business/Quotation/VC/tracking/PXMMarketTrackingVC.h"

#include "Info/PXMThemeManager.h"
#include "ui/collection/CollectionView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"

void PXMMarketTrackingVC::viewDidLoad() {
    PXMNestPagerViewController::viewDidLoad();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    categoryView()->setBackgroundColor(theme.backgroundColor);
    categoryView()->collectionView()->setBackgroundColor(theme.backgroundColor);
    line()->setHidden(true);
}

double PXMMarketTrackingVC::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    return PXMNestPagerViewController::heightForPinSectionHeaderInPagerView(pagerView) + kPinnedHeaderExtraHeight;
}

void PXMMarketTrackingVC::pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) {
    (void)pagerView;
    if (scrollCallback_) scrollCallback_(scrollView);
}

std::shared_ptr<ui::ScrollView> PXMMarketTrackingVC::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

std::shared_ptr<ui::ScrollView> PXMMarketTrackingVC::nestContentScrollView() {
    const auto host = parent_.lock();
    return host ? host->pageContainerScrollView() : nullptr;
}

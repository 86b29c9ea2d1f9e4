/*
 * Builds one list controller per entry of the type table and hands titles and lists to the base
 * pager, which this class also dresses with a taller pinned header. Towards the outer pager it
 * acts as a single list: it offers its main table as the scroll view and passes that table's
 * scrolling on through the stored callback.
 */
#include "Business/Quotation/VC/tracking/PXMMarketTrackingVC.h"

#include "Business/Quotation/Manager/PXMTrackingManager.h"
#include "Business/Quotation/VC/tracking/PXMMarketTrackingListViewController.h"
#include "Extension/UIScreen+Adaptive.h"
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

void PXMMarketTrackingVC::handlePagerDatas() {
    PXMNestPagerViewController::handlePagerDatas();
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>> lists;
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this cannot
    // run from a constructor. The lists keep the parent weakly, which avoids an ownership cycle.
    const auto self = std::static_pointer_cast<PXMMarketTrackingVC>(shared_from_this());
    for (const PXMTrackingTypeModel& model : PXMTrackingManager::typeModels()) {
        // Title and list are added in the same pass, so that index n means the same type in both
        // arrays.
        titles.push_back(model.title.value_or(""));
        auto list = std::make_shared<PXMMarketTrackingListViewController>();
        list->setType(model.type.value_or(""));
        list->setParent(self);
        lists.push_back(std::move(list));
    }
    setTitleArray(std::move(titles));
    setChildArray(std::move(lists));
}

std::shared_ptr<ui::View> PXMMarketTrackingVC::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    const auto bar = PXMNestPagerViewController::viewForPinSectionHeaderInPagerView(pagerView);
    // The band takes its height from the override below: a bar of 40 points gives a band of 50,
    // leaving 10 for the background.
    auto band = std::make_shared<ui::View>(
        ui::Rect{0, 0, zt_shorterSide(), heightForPinSectionHeaderInPagerView(pagerView)});
    band->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    if (bar) band->addSubview(bar);
    return band;
}

double PXMMarketTrackingVC::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    return PXMNestPagerViewController::heightForPinSectionHeaderInPagerView(pagerView) + kPinnedHeaderExtraHeight;
}

void PXMMarketTrackingVC::pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) {
    (void)pagerView;
    if (scrollCallback_) scrollCallback_(scrollView);
}

std::shared_ptr<ui::ScrollView> PXMMarketTrackingVC::listScrollView() {
    // Null until the pager exists.
    return pager() ? pager()->mainTableView() : nullptr;
}

std::shared_ptr<ui::ScrollView> PXMMarketTrackingVC::nestContentScrollView() {
    const auto host = parent_.lock();
    // Null when no parent was set or it is already gone.
    return host ? host->pageContainerScrollView() : nullptr;
}

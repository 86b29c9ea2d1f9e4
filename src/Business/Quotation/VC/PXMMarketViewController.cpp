#include "Business/Quotation/VC/PXMMarketViewController.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/VC/PXMSymbolListVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/collection/CollectionView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/layout/ConstraintMaker.h"

void PXMMarketViewController::viewWillAppear(bool animated) {
    PXMNestPagerViewController::viewWillAppear(animated);
    PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
    if (titleArray().empty()) getCategoryList();
}

void PXMMarketViewController::viewDidLoad() {
    PXMNestPagerViewController::viewDidLoad();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    categoryView()->setBackgroundColor(theme.backgroundColor);
    categoryView()->collectionView()->setBackgroundColor(theme.backgroundColor);
    line()->setHidden(true);
}

void PXMMarketViewController::handlePagerDatas() {
    PXMNestPagerViewController::handlePagerDatas();
    std::vector<std::string> titles;
    std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>> pages;
    for (const auto& category : PXMMarketManager::sharedInstance().categorySymbolList().value_or(
             PXMMarketManager::CategoryList{})) {
        titles.push_back(category->categoryName.value_or(""));
        pages.push_back(std::make_shared<PXMSymbolListVC>(category->categoryCode.value_or("")));
    }
    setTitleArray(std::move(titles));
    setChildArray(std::move(pages));
}

void PXMMarketViewController::getCategoryList() {
    showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMarketManager& manager = PXMMarketManager::sharedInstance();
    if (manager.categorySymbolList() && !manager.categorySymbolList()->empty()) {
        rebuild();
        return;
    }
    manager.syncMarketSymbolListOnCompletionBlock(
        core::weakCallback(this, [](PXMMarketViewController& self, const auto&) { self.rebuild(); }));
}

void PXMMarketViewController::rebuild() {
    handlePagerDatas();
    categoryView()->setTitles(titleArray());
    categoryView()->reloadData();
    pager()->reloadData();
    dismissPageLoadView(*view());
    if (shouldSelectShare_) {
        shouldSelectShare_ = false;
        selectShare();
    }
}

void PXMMarketViewController::selectShare() {
    if (titleArray().empty()) {
        shouldSelectShare_ = true;
        getCategoryList();
        return;
    }
    // The index comes from the manager's current list; the base retries
    // while the built titles do not reach it yet.
    int share = -1;
    const auto& categories = PXMMarketManager::sharedInstance().categorySymbolList();
    for (std::size_t i = 0; categories && i < categories->size(); ++i) {
        if ((*categories)[i]->categoryCode == kShareCategoryCode) share = static_cast<int>(i);
    }
    if (share >= 0) selectTab(share);
}

double PXMMarketViewController::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    return PXMNestPagerViewController::heightForPinSectionHeaderInPagerView(pagerView) + kPinnedHeaderExtraHeight;
}

std::shared_ptr<ui::View> PXMMarketViewController::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    if (!pinnedHeader_) {
        const double height = heightForPinSectionHeaderInPagerView(pagerView);
        pinnedHeader_ = std::make_shared<ui::View>(ui::Rect{0, 0, zt_shorterSide(), height});
        pinnedHeader_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
        const double barHeight = height - kPinnedHeaderExtraHeight;
        categoryView()->setFrame({0, 0, pinnedHeader_->bounds().width(), barHeight});
        pinnedHeader_->addSubview(categoryView());
        ui::ConstraintMaker::makeConstraints(*categoryView(), [&](ui::ConstraintMaker& make) {
            make.left().right().top().equalTo(*pinnedHeader_);
            make.height().equalTo(barHeight);
        });
    }
    return pinnedHeader_;
}

void PXMMarketViewController::pagerViewMainTableViewDidScroll(ui::PagerView& pagerView, ui::ScrollView& scrollView) {
    (void)pagerView;
    scrollViewDidScroll(scrollView);
}

std::shared_ptr<ui::ScrollView> PXMMarketViewController::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

std::shared_ptr<ui::ScrollView> PXMMarketViewController::nestContentScrollView() {
    const auto host = parent_.lock();
    return host ? host->pageContainerScrollView() : nullptr;
}

void PXMMarketViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (scrollCallback_) scrollCallback_(scrollView);
}

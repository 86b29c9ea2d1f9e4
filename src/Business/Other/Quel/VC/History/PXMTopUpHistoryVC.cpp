#include "Business/Other/Quel/VC/History/PXMTopUpHistoryVC.h"

#include "Business/Other/Quel/VC/History/PXMCashOutHistroyVC.h"
#include "Business/Other/Quel/VC/History/PXMRechargeHistoryVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
#include "Info/PXMAnalytics.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/scroll/ScrollView.h"

#include <cmath>

namespace {

constexpr double kTopUpHistoryTitleFont = 14;

}  // namespace

std::shared_ptr<PXMTopUpHistoryVC> PXMTopUpHistoryVC::instanceWithParms(
    const std::optional<PXMURLQueryHelper::QueryDic>& parms) {
    std::string type;
    if (parms) {
        if (const auto found = parms->find("type"); found != parms->end()) type = found->second;
    }
    return std::make_shared<PXMTopUpHistoryVC>(std::move(type));
}

PXMTopUpHistoryVC::PXMTopUpHistoryVC(std::string type) : type_(std::move(type)) {
    setHidesBottomBarWhenPushed(true);
    // The tab is chosen by the exact word: any other type opens the deposits.
    if (type_ == kWithdrawType) selectIndex_ = kWithdrawIndex;
}

void PXMTopUpHistoryVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    onInitContentView();
    PXMAnalytics::logEvent("view_capital_history");
}

void PXMTopUpHistoryVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    updateBackSwipe();
}

void PXMTopUpHistoryVC::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    if (const auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

void PXMTopUpHistoryVC::onInitContentView() {
    setTitle(BundleEx::localized("Trade_History"));
    titleArray_ = {BundleEx::localized("Capital_Deposit"), BundleEx::localized("Capital_Withdrawal")};
    const auto self = std::static_pointer_cast<PXMTopUpHistoryVC>(shared_from_this());
    childArray_ = {std::make_shared<PXMRechargeHistoryVC>(), std::make_shared<PXMCashOutHistroyVC>()};
    for (std::size_t index = 0; index < childArray_.size(); ++index) {
        childArray_[index]->setWeakSuperVC(self);
        childArray_[index]->setTitle(titleArray_[index]);
    }
    makePageTitleView();
    makePageContentView();
    pageTitleView_->setListContainer(pageContentView_);
    pageTitleView_->reloadData();
}

void PXMTopUpHistoryVC::makePageTitleView() {
    const auto& theme = PXMThemeManager::sharedManager();
    pageTitleView_ = std::make_shared<ui::CategoryTitleView>(ui::Rect{0, 0, zt_shorterSide(), kTitleBarHeight});
    pageTitleView_->setBackgroundColor(theme.backgroundColor);
    pageTitleView_->setTitleColor(theme.subtitleColor);
    pageTitleView_->setTitleSelectedColor(theme.mainColor);
    pageTitleView_->setTitleFont(ui::Font::system(kTopUpHistoryTitleFont, ui::FontWeight::medium));
    pageTitleView_->setTitleSelectedFont(ui::Font::system(kTopUpHistoryTitleFont, ui::FontWeight::bold));
    pageTitleView_->setTitleLabelZoomEnabled(false);
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    pageTitleView_->setIndicators({indicator});
    pageTitleView_->setTitles(titleArray_);
    pageTitleView_->setDefaultSelectedIndex(selectIndex_);
    pageTitleView_->setDelegate(std::dynamic_pointer_cast<ui::CategoryViewDelegate>(shared_from_this()));
    view()->addSubview(pageTitleView_);
}

void PXMTopUpHistoryVC::makePageContentView() {
    const auto self = std::dynamic_pointer_cast<PXMTopUpHistoryVC>(shared_from_this());
    pageContentView_ = ui::PagerListContainerView::create(self, nullptr);
    pageContentView_->setDefaultSelectedIndex(selectIndex_);
    pageContentView_->scrollView()->addScrollObserver(self);
    view()->addSubview(pageContentView_);
    ui::ConstraintMaker::makeConstraints(*pageContentView_, [this](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        make.top().equalTo(*view()).offset(kTitleBarHeight);
    });
    // A swipe from the left edge goes back rather than paging.
    const auto navigation = navigationController();
    const auto pan = pageContentView_->scrollView()->panGestureRecognizer();
    if (navigation && pan) pan->requireGestureRecognizerToFail(navigation->interactivePopGestureRecognizer());
}

std::shared_ptr<ui::PagerViewListViewDelegate> PXMTopUpHistoryVC::makeList(int index) {
    if (index < 0 || index >= numberOfLists()) return nullptr;
    const auto& page = childArray_[static_cast<std::size_t>(index)];
    if (!page->parentViewController()) {
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return page;
}

void PXMTopUpHistoryVC::listContainerDidShowList(int index) {
    selectIndex_ = index;
    updateBackSwipe();
    updateChildrenVisibility(true);
}

void PXMTopUpHistoryVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView& categoryView, int index) {
    (void)categoryView;
    selectIndex_ = index;
    updateBackSwipe();
    updateChildrenVisibility(true);
}

void PXMTopUpHistoryVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    if (width <= 0 || !scrollView.isDragging()) return;
    // The page the drag heads for.
    selectIndex_ = static_cast<int>(std::lround(scrollView.contentOffset().x / width));
}

void PXMTopUpHistoryVC::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
    (void)scrollView;
    updateChildrenVisibility(false);
}

void PXMTopUpHistoryVC::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
    (void)scrollView;
    updateChildrenVisibility(true);
}

void PXMTopUpHistoryVC::updateChildrenVisibility(bool anyVisible) {
    for (std::size_t index = 0; index < childArray_.size(); ++index) {
        const auto& child = childArray_[index];
        if (!child->isViewLoaded()) continue;
        child->setVisible(anyVisible && static_cast<int>(index) == selectIndex_);
    }
}

void PXMTopUpHistoryVC::updateBackSwipe() {
    if (const auto navigation = navigationController()) {
        navigation->interactivePopGestureRecognizer()->setEnabled(selectIndex_ == kDepositIndex);
    }
}

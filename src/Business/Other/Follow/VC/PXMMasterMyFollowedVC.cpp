#include "Business/Other/Follow/VC/PXMMasterMyFollowedVC.h"

#include "Business/Other/Follow/VC/PXMMasterMyFollowedListVC.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/BundleEx.h"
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

constexpr double kMyFollowedTitleFont = 14;

}  // namespace

PXMMasterMyFollowedVC::PXMMasterMyFollowedVC() { setHidesBottomBarWhenPushed(true); }

void PXMMasterMyFollowedVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    setTitle(BundleEx::localized("Genius_Followed_Order"));
    titleArray_ = {BundleEx::localized("Genius_My_Follow_Buy"), BundleEx::localized("Genius_My_Follow_Publish")};
    const auto self = std::static_pointer_cast<PXMMasterMyFollowedVC>(shared_from_this());
    childArray_ = {std::make_shared<PXMMasterMyFollowedListVC>(false),
                   std::make_shared<PXMMasterMyFollowedListVC>(true)};
    for (std::size_t index = 0; index < childArray_.size(); ++index) {
        childArray_[index]->setWeakSuperVC(self);
        childArray_[index]->setTitle(titleArray_[index]);
    }
    makePageTitleView();
    makePageContentView();
    pageTitleView_->setListContainer(pageContentView_);
    pageTitleView_->reloadData();
}

void PXMMasterMyFollowedVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    updateBackSwipe();
}

void PXMMasterMyFollowedVC::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    if (const auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

void PXMMasterMyFollowedVC::makePageTitleView() {
    const auto& theme = PXMThemeManager::sharedManager();
    pageTitleView_ = std::make_shared<ui::CategoryTitleView>(ui::Rect{0, 0, zt_shorterSide(), kTitleBarHeight});
    pageTitleView_->setBackgroundColor(theme.backgroundColor);
    pageTitleView_->setTitleColor(theme.subtitleColor);
    pageTitleView_->setTitleSelectedColor(theme.mainColor);
    pageTitleView_->setTitleFont(ui::Font::system(kMyFollowedTitleFont, ui::FontWeight::medium));
    pageTitleView_->setTitleSelectedFont(ui::Font::system(kMyFollowedTitleFont, ui::FontWeight::bold));
    pageTitleView_->setTitleLabelZoomEnabled(false);
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    pageTitleView_->setIndicators({indicator});
    pageTitleView_->setTitles(titleArray_);
    pageTitleView_->setDefaultSelectedIndex(selectIndex_);
    pageTitleView_->setDelegate(std::dynamic_pointer_cast<ui::CategoryViewDelegate>(shared_from_this()));
    view()->addSubview(pageTitleView_);
    auto line = std::make_shared<ui::View>(
        ui::Rect{0, kTitleBarHeight - theme.separatorHeight, zt_shorterSide(), theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    view()->addSubview(line);
}

void PXMMasterMyFollowedVC::makePageContentView() {
    const auto self = std::dynamic_pointer_cast<PXMMasterMyFollowedVC>(shared_from_this());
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

std::shared_ptr<ui::PagerViewListViewDelegate> PXMMasterMyFollowedVC::makeList(int index) {
    if (index < 0 || index >= numberOfLists()) return nullptr;
    const auto& page = childArray_[static_cast<std::size_t>(index)];
    if (!page->parentViewController()) {
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return page;
}

void PXMMasterMyFollowedVC::listContainerDidShowList(int index) { settleOn(index); }

void PXMMasterMyFollowedVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView&, int index) { settleOn(index); }

void PXMMasterMyFollowedVC::settleOn(int index) {
    selectIndex_ = index;
    updateBackSwipe();
    updateChildrenVisibility(true);
}

void PXMMasterMyFollowedVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    if (width <= 0 || !scrollView.isDragging()) return;
    // The page the drag heads for.
    selectIndex_ = static_cast<int>(std::lround(scrollView.contentOffset().x / width));
}

void PXMMasterMyFollowedVC::scrollViewWillBeginDragging(ui::ScrollView&) { updateChildrenVisibility(false); }

void PXMMasterMyFollowedVC::scrollViewDidEndDecelerating(ui::ScrollView&) { updateChildrenVisibility(true); }

void PXMMasterMyFollowedVC::updateChildrenVisibility(bool anyVisible) {
    for (std::size_t index = 0; index < childArray_.size(); ++index) {
        const auto& child = childArray_[index];
        if (!child->isViewLoaded()) continue;
        child->setVisible(anyVisible && static_cast<int>(index) == selectIndex_);
    }
}

void PXMMasterMyFollowedVC::updateBackSwipe() {
    if (const auto navigation = navigationController()) {
        navigation->interactivePopGestureRecognizer()->setEnabled(selectIndex_ == 0);
    }
}

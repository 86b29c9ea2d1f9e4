/*
 * Keeps a title bar and a sideways pager on the same page through one shared index, selectIndex_.
 * A drag moves the index as it goes, while a tapped title or a page that has come to show sets it
 * through settleOn. The back swipe and the visibility told to the lists are both worked out from
 * that index, so it has to be updated before either. setupPages must run before the bar or the
 * pager is used.
 */
#include "Business/Base/PXMTabbedListsVC.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerViewListViewDelegate.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/scroll/ScrollView.h"

#include <cmath>

namespace {

constexpr double kTabbedListsTitleFont = 14;

}  // namespace

void PXMTabbedListsVC::setupPages(std::vector<std::string> titles, std::vector<std::shared_ptr<ui::ViewController>> lists) {
    titleArray_ = std::move(titles);
    lists_ = std::move(lists);
    // Stops at the shorter of the two, so a surplus title or list is left unpaired instead of
    // being read out of range.
    for (std::size_t index = 0; index < lists_.size() && index < titleArray_.size(); ++index) {
        lists_[index]->setTitle(titleArray_[index]);
    }
    makePageTitleView();
    makePageContentView();
    // Both views must exist before they are linked, and the reload comes last so that it runs with
    // the titles and the container in place.
    pageTitleView_->setListContainer(pageContentView_);
    pageTitleView_->reloadData();
}

void PXMTabbedListsVC::viewWillAppear(bool animated) {
    PXMBaseVC::viewWillAppear(animated);
    // Worked out again on each appearance, because viewWillDisappear turns the shared recognizer
    // on whatever page is selected.
    updateBackSwipe();
}

void PXMTabbedListsVC::viewWillDisappear(bool animated) {
    PXMBaseVC::viewWillDisappear(animated);
    if (const auto navigation = navigationController()) navigation->interactivePopGestureRecognizer()->setEnabled(true);
}

void PXMTabbedListsVC::makePageTitleView() {
    const auto& theme = PXMThemeManager::sharedManager();
    pageTitleView_ = std::make_shared<ui::CategoryTitleView>(ui::Rect{0, 0, zt_shorterSide(), kTitleBarHeight});
    pageTitleView_->setBackgroundColor(theme.backgroundColor);
    pageTitleView_->setTitleColor(theme.subtitleColor);
    pageTitleView_->setTitleSelectedColor(theme.mainColor);
    pageTitleView_->setTitleFont(ui::Font::system(kTabbedListsTitleFont, ui::FontWeight::medium));
    pageTitleView_->setTitleSelectedFont(ui::Font::system(kTabbedListsTitleFont, ui::FontWeight::bold));
    pageTitleView_->setTitleLabelZoomEnabled(false);
    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    pageTitleView_->setIndicators({indicator});
    pageTitleView_->setTitles(titleArray_);
    pageTitleView_->setDefaultSelectedIndex(selectIndex_);
    // shared_from_this needs a shared owner, so setupPages cannot be called from a constructor.
    pageTitleView_->setDelegate(std::dynamic_pointer_cast<ui::CategoryViewDelegate>(shared_from_this()));
    view()->addSubview(pageTitleView_);
}

void PXMTabbedListsVC::makePageContentView() {
    const auto self = std::dynamic_pointer_cast<PXMTabbedListsVC>(shared_from_this());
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

std::shared_ptr<ui::PagerViewListViewDelegate> PXMTabbedListsVC::makeList(int index) {
    if (index < 0 || index >= numberOfLists()) return nullptr;
    const auto& page = lists_[static_cast<std::size_t>(index)];
    // A page is adopted as a child controller only once, even if the container asks for the same
    // index again. The result is null when the page does not implement the list interface.
    if (!page->parentViewController()) {
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return std::dynamic_pointer_cast<ui::PagerViewListViewDelegate>(page);
}

void PXMTabbedListsVC::listContainerDidShowList(int index) { settleOn(index); }

void PXMTabbedListsVC::categoryViewDidSelectItemAtIndex(ui::CategoryTitleView&, int index) { settleOn(index); }

void PXMTabbedListsVC::settleOn(int index) {
    // Stored first, since both calls below read it.
    selectIndex_ = index;
    updateBackSwipe();
    updateListsVisibility(true);
}

void PXMTabbedListsVC::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    // The width check prevents a division by zero before layout. Scrolling without a finger down
    // leaves the index alone, so pages passed on the way to a tapped title are not selected.
    if (width <= 0 || !scrollView.isDragging()) return;
    // The page the drag heads for.
    selectIndex_ = static_cast<int>(std::lround(scrollView.contentOffset().x / width));
}

void PXMTabbedListsVC::scrollViewWillBeginDragging(ui::ScrollView&) { updateListsVisibility(false); }

void PXMTabbedListsVC::scrollViewDidEndDecelerating(ui::ScrollView&) { updateListsVisibility(true); }

void PXMTabbedListsVC::updateListsVisibility(bool anyVisible) {
    for (std::size_t index = 0; index < lists_.size(); ++index) {
        // Asks isViewLoaded and not view(), which would load every list at once.
        if (!lists_[index]->isViewLoaded()) continue;
        setListVisible(index, anyVisible && static_cast<int>(index) == selectIndex_);
    }
}

void PXMTabbedListsVC::updateBackSwipe() {
    if (const auto navigation = navigationController()) {
        navigation->interactivePopGestureRecognizer()->setEnabled(selectIndex_ == 0);
    }
}

void PXMTabbedListsVC::addTitleBarHairline() {
    const auto& theme = PXMThemeManager::sharedManager();
    // Sits inside the bar's bottom edge: a separator 0.5 high starts at 39.5. Call this after
    // setupPages, or the bar, added later, covers it.
    auto line = std::make_shared<ui::View>(
        ui::Rect{0, kTitleBarHeight - theme.separatorHeight, zt_shorterSide(), theme.separatorHeight});
    line->setBackgroundColor(theme.separatorColor);
    view()->addSubview(line);
}

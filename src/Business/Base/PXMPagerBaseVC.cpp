/*
 * Sets up a title bar over sideways-paging lists and answers the pager's questions about header,
 * bar and lists. On loading, the data comes first, then the header, then the bar and the pager,
 * which are joined through the pager's list container. Titles and lists are separate arrays
 * matched by index, so they must be kept in the same order. A tab may be asked for before all this
 * exists; the request is then repeated for a limited number of tries.
 */
#include "Business/Base/PXMPagerBaseVC.h"

#include "Business/Base/PXMCustomCategoryTitleImageView.h"
#include "Info/PXMThemeManager.h"
#include "core/RunLoop.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/CategoryDotView.h"
#include "ui/kit/CategoryIndicatorLineView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/PagerViewListViewDelegate.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/window/Screen.h"

#include <algorithm>

void PXMPagerBaseVC::setChildArray(std::vector<std::shared_ptr<ui::PagerViewListViewDelegate>> children) {
    childArray_ = std::move(children);
}

void PXMPagerBaseVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    // The order counts: setupPagerView reads the titles, and the pager it installs asks for the
    // header and the lists, so both must be ready by then.
    handlePagerDatas();
    setupHeader();
    setupPagerView();
}

void PXMPagerBaseVC::handlePagerDatas() {
    // Leaves both arrays empty, so whatever fills them must run after this or its entries are
    // lost.
    titleArray_.clear();
    childArray_.clear();
}

void PXMPagerBaseVC::setupHeader() {
    const ui::Size screen = ui::Screen::main().bounds().size;
    // No height, so the header takes no room above the bar. The smaller side gives the portrait
    // width however the screen is turned: 844 by 390 gives 390.
    header_ = std::make_shared<ui::View>(ui::Rect{{0, 0}, {std::min(screen.width, screen.height), 0}});
}

// The bar

std::shared_ptr<ui::CategoryTitleView> PXMPagerBaseVC::makeCategoryView() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Rect frame{{0, 0}, {view()->bounds().width(), kCategoryViewHeight}};
    // Asked before the image style, so a screen that reports both gets the dots.
    if (isDotStyle()) {
        auto bar = std::make_shared<ui::CategoryDotView>(frame);
        bar->setDotColor(theme.redColor);
        bar->setDotSize(kDotSize);
        bar->setDotOffset(kDotOffset);
        return bar;
    }
    if (isImageStyle()) return std::make_shared<PXMCustomCategoryTitleImageView>(frame);
    return std::make_shared<ui::CategoryTitleView>(frame);
}

void PXMPagerBaseVC::addSeparator(ui::CategoryTitleView& bar) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    line_ = std::make_shared<ui::View>();
    line_->setBackgroundColor(theme.separatorColor);
    bar.addSubview(line_);
    ui::ConstraintMaker::makeConstraints(*line_, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(bar);
        make.height().equalTo(theme.separatorHeight);
    });
}

void PXMPagerBaseVC::setupPagerView() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    auto bar = makeCategoryView();
    bar->setBackgroundColor(theme.backgroundColor);
    bar->collectionView()->setBackgroundColor(theme.backgroundColor);
    bar->setTitleColor(theme.lightTitleColor);
    bar->setTitleSelectedColor(theme.mainColor);
    const ui::Font font = ui::Font::system(kTitleFontSize, titleFontWeight());
    bar->setTitleFont(font);
    // With the same font in both states and zoom off, selecting a title changes its colour but not
    // its size.
    bar->setTitleSelectedFont(font);
    bar->setTitleLabelZoomEnabled(false);
    bar->setTitles(titleArray_);

    auto indicator = std::make_shared<ui::CategoryIndicatorLineView>();
    indicator->setIndicatorColor(theme.mainColor);
    indicator->setIndicatorWidth(kIndicatorWidth);
    indicator->setIndicatorHeight(kIndicatorHeight);

    addSeparator(*bar);
    // Stored before the pager is made, so that the pager gets this bar when it asks for its pinned
    // header.
    categoryView_ = bar;
    bar->setIndicators({indicator});
    bar->setDelegate(std::dynamic_pointer_cast<PXMPagerBaseVC>(shared_from_this()));
    // Must leave pager_ set, which installPager does: the next line uses it unchecked. An override
    // that skips installPager would break here.
    customPager();
    bar->setListContainer(pager_->listContainerView());
    // Comes last, so that the bar loads with its titles, indicator, delegate and container in
    // place.
    bar->reloadData();
}

// The pager

void PXMPagerBaseVC::customPager() {
    installPager(ui::PagerView::create(std::dynamic_pointer_cast<PXMPagerBaseVC>(shared_from_this())), true);
}

void PXMPagerBaseVC::installPager(const std::shared_ptr<ui::PagerView>& pager, bool waitsForBackSwipe) {
    pager_ = pager;
    const auto& mainTable = pager->mainTableView();
    mainTable->setSectionHeaderTopPadding(0);
    // Makes this screen the judge of which gestures may run together with the table's own; see
    // shouldRecognizeSimultaneouslyWith.
    mainTable->setGestureDelegate(std::dynamic_pointer_cast<PXMPagerBaseVC>(shared_from_this()));
    mainTable->setBounces(false);
    pager->setAutomaticallyDisplayListVerticalScrollIndicator(false);
    view()->addSubview(pager);
    ui::ConstraintMaker::makeConstraints(*pager, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
    if (!waitsForBackSwipe) return;
    const auto navigation = navigationController();
    const auto listPan = pager->listContainerView()->scrollView()->panGestureRecognizer();
    // Paging waits until the back swipe has failed, so a drag that starts as a back swipe leaves
    // the screen instead of turning the page. A screen outside a navigation controller has no such
    // swipe and skips this.
    if (navigation && listPan) listPan->requireGestureRecognizerToFail(navigation->interactivePopGestureRecognizer());
}

double PXMPagerBaseVC::tableHeaderViewHeightInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    // Read from the frame, so a header is given its height by sizing its view; before there is one
    // the answer is 0.
    return header_ ? header_->frame().height() : 0;
}

std::shared_ptr<ui::View> PXMPagerBaseVC::tableHeaderViewInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return header_;
}

double PXMPagerBaseVC::heightForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    // The constant answers for a bar not made yet; afterwards the bar's real height counts.
    return categoryView_ ? categoryView_->frame().height() : kCategoryViewHeight;
}

std::shared_ptr<ui::View> PXMPagerBaseVC::viewForPinSectionHeaderInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    return categoryView_;
}

int PXMPagerBaseVC::numberOfListsInPagerView(ui::PagerView& pagerView) {
    (void)pagerView;
    // Counts the lists, not the titles: a title without a list at its index would have no page.
    return static_cast<int>(childArray_.size());
}

std::shared_ptr<ui::PagerViewListViewDelegate> PXMPagerBaseVC::initListInPagerView(ui::PagerView& pagerView,
                                                                                   int index) {
    (void)pagerView;
    if (index < 0 || index >= static_cast<int>(childArray_.size())) return nullptr;
    auto list = childArray_[static_cast<std::size_t>(index)];
    // A list that is a screen becomes a child of this one, so that it can
    // reach the navigation controller.
    if (const auto child = std::dynamic_pointer_cast<ui::ViewController>(list);
        child && !child->parentViewController()) {
        // The parent check above keeps a list that is asked for again from being added twice.
        // didMoveToParentViewController follows the adding, as view controller containment
        // requires.
        addChildViewController(child);
        child->didMoveToParentViewController(this);
    }
    return list;
}

// Tabs and dots

bool PXMPagerBaseVC::selectTabIfReady(int index) {
    // An index past the last title counts as not ready rather than wrong, since the titles may
    // still be on their way.
    if (index < 0 || index >= static_cast<int>(titleArray_.size()) || !pager_ || !categoryView_) return false;
    pager_->listContainerView()->didClickSelectedItemAtIndex(index);
    categoryView_->selectItemAtIndex(index);
    return true;
}

void PXMPagerBaseVC::selectTab(int index) {
    // A negative index can't become valid later, so it is dropped without a retry. A screen that
    // is ready switches at once, and otherwise the first delayed try is scheduled.
    if (index < 0 || selectTabIfReady(index)) return;
    retrySelectTab(std::dynamic_pointer_cast<PXMPagerBaseVC>(shared_from_this()), index, 1);
}

void PXMPagerBaseVC::retrySelectTab(const std::weak_ptr<PXMPagerBaseVC>& screen, int index, int attempt) {
    // Delayed tries are numbered from 1, and the immediate one in selectTab isn't counted. After
    // the last the request is dropped without notice.
    if (attempt > kSelectTabMaxAttempts) return;
    // Holds the screen weakly: a waiting retry doesn't keep a closed screen alive, and the chain
    // ends once the screen is gone.
    core::dispatchAfter(kSelectTabRetryDelayMs, [screen, index, attempt] {
        const auto current = screen.lock();
        if (!current || current->selectTabIfReady(index)) return;
        retrySelectTab(screen, index, attempt + 1);
    });
}

void PXMPagerBaseVC::updateDotStates(const std::vector<bool>& states) {
    if (!isDotStyle()) return;
    // Also null while the bar isn't made yet, so states given before loading are dropped, not kept
    // for later.
    const auto bar = std::dynamic_pointer_cast<ui::CategoryDotView>(categoryView_);
    if (!bar) return;
    bar->setDotStates(states);
    bar->reloadData();
}

std::shared_ptr<ui::ScrollView> PXMPagerBaseVC::pageContainerScrollView() const {
    return pager_ ? pager_->listContainerView()->scrollView() : nullptr;
}

bool PXMPagerBaseVC::checkIsNestContentScrollView(const ui::View* view) const {
    if (!pager_ || !view) return false;
    // Looks through the lists the pager holds at this moment, so a list it hasn't loaded yet can't
    // match.
    for (const auto& [index, list] : pager_->validListDict()) {
        const auto nested = list->nestContentScrollView();
        if (nested && nested.get() == view) return true;
    }
    return false;
}

bool PXMPagerBaseVC::shouldRecognizeSimultaneouslyWith(ui::GestureRecognizer& recognizer,
                                                       ui::GestureRecognizer& other) {
    // Either gesture may be the one on the nested pager, so both views are checked.
    if (checkIsNestContentScrollView(recognizer.view().get()) || checkIsNestContentScrollView(other.view().get())) {
        return false;
    }
    // Two pans may run together, which lets one drag move both the main table and the list inside
    // it. Other pairs, such as a tap and a pan, are refused.
    return dynamic_cast<ui::PanGestureRecognizer*>(&recognizer) && dynamic_cast<ui::PanGestureRecognizer*>(&other);
}

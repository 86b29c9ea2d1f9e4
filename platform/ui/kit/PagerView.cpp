/*
 * Puts a header, a pinned bar and one tall row holding the sideways list container into one
 * vertical table, and makes table and lists scroll as one. Scroll events of the table arrive in
 * scrollViewDidScroll and those of the lists in listViewDidScroll; both compare with
 * mainTableViewMaxContentOffsetY, the offset at which the header has gone, to decide which of the
 * two may keep its offset. While the table is dragged, followSharedDrag moves both. Offsets the
 * pager sets itself are wrapped in adjusting_, so that the events they cause do not start the
 * coupling again.
 */
#include "ui/kit/PagerView.h"

#include "core/WeakSelf.h"
#include "ui/controller/ViewController.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerViewListViewDelegate.h"
#include "ui/table/TableViewCell.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Offsets closer than this are the same.
constexpr double kOffsetTolerance = 0.5;

void setOffsetY(ScrollView& scrollView, double y) {
    scrollView.setContentOffset({scrollView.contentOffset().x, y});
}

}  // namespace

std::shared_ptr<PagerView> PagerView::create(const std::shared_ptr<PagerViewDelegate>& delegate) {
    auto pager = std::make_shared<PagerView>(delegate);
    // setUp passes a shared_ptr to the pager on as data source and delegate, and the constructor
    // cannot provide one yet.
    pager->setUp();
    return pager;
}

PagerView::PagerView(const std::shared_ptr<PagerViewDelegate>& delegate)
    : delegate_(delegate), mainTableView_(std::make_shared<PagerMainTableView>(TableViewStyle::plain)) {}

PagerView::~PagerView() = default;

void PagerView::setUp() {
    const auto self = std::static_pointer_cast<PagerView>(shared_from_this());
    mainTableView_->setSeparatorStyle(TableViewSeparatorStyle::none);
    mainTableView_->setShowsVerticalScrollIndicator(false);
    mainTableView_->setShowsHorizontalScrollIndicator(false);
    mainTableView_->setAllowsSelection(false);
    mainTableView_->setScrollsToTop(false);
    mainTableView_->setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior::never);
    mainTableView_->registerCell(kListContainerCellIdentifier, [](const std::string& identifier) {
        return std::make_shared<TableViewCell>(TableViewCellStyle::standard, identifier);
    });
    mainTableView_->setDataSource(self);
    mainTableView_->setDelegate(self);
    // Held weakly, since the table belongs to the pager and a strong capture would keep the pager
    // alive through its own table.
    const std::weak_ptr<PagerView> weakSelf = self;
    mainTableView_->setHandOffList([weakSelf]() -> std::shared_ptr<ScrollView> {
        const auto pager = weakSelf.lock();
        return pager ? pager->currentListScrollView() : nullptr;
    });
    addSubview(mainTableView_);

    const auto delegate = this->delegate();
    listContainerView_ = PagerListContainerView::create(
        self, delegate ? delegate->scrollViewClassInListContainerViewInPagerView(*this) : nullptr);
    loadHeader();
}

const std::map<int, std::shared_ptr<PagerViewListViewDelegate>>& PagerView::validListDict() const {
    return listContainerView_->validListDict();
}

void PagerView::loadHeader() {
    const auto delegate = this->delegate();
    auto header = delegate ? delegate->tableHeaderViewInPagerView(*this) : nullptr;
    if (header) {
        Rect frame = header->frame();
        // The delegate's height wins over whatever the header's own frame says; it is set before
        // the table gets the header.
        frame.size.height = delegate->tableHeaderViewHeightInPagerView(*this);
        header->setFrame(frame);
    }
    mainTableView_->setTableHeaderView(header);
}

void PagerView::reloadData() {
    loadHeader();
    listContainerView_->reloadData();
    mainTableView_->reloadData();
    setNeedsLayout();
}

double PagerView::pinHeight() {
    const auto delegate = this->delegate();
    return delegate ? delegate->heightForPinSectionHeaderInPagerView(*this) : 0;
}

void PagerView::setPinSectionHeaderVerticalOffset(double offset) {
    offset = std::max(0.0, offset);
    if (offset == pinSectionHeaderVerticalOffset_) return;
    pinSectionHeaderVerticalOffset_ = offset;
    setNeedsLayout();
}

double PagerView::mainTableViewMaxContentOffsetY() const {
    const auto& header = mainTableView_->tableHeaderView();
    // A header 200.7 high with a vertical offset of 44 gives 200 - 44 = 156; without a header the
    // result is 0, so the table counts as pinned from the start.
    const double headerHeight = header ? std::floor(header->frame().height()) : 0;
    return std::max(0.0, headerHeight - pinSectionHeaderVerticalOffset_);
}

// Lists

int PagerView::numberOfLists() {
    const auto delegate = this->delegate();
    return delegate ? delegate->numberOfListsInPagerView(*this) : 0;
}

std::shared_ptr<PagerViewListViewDelegate> PagerView::makeList(int index) {
    const auto delegate = this->delegate();
    auto list = delegate ? delegate->initListInPagerView(*this, index) : nullptr;
    if (!list) return nullptr;
    list->listViewDidScrollCallback(core::weakCallback(this, &PagerView::listViewDidScroll));
    if (const auto scrollView = list->listScrollView()) {
        // To hear where its drags begin; its scrolling comes through the callback.
        scrollView->addScrollObserver(std::static_pointer_cast<PagerView>(shared_from_this()));
        showListIndicator(*scrollView, false);
        keepBarsOutOfInset(*scrollView);
    }
    return list;
}

void PagerView::listContainerDidShowList(int index) {
    const auto found = validListDict().find(index);
    if (found == validListDict().end()) return;
    const auto scrollView = found->second->listScrollView();
    if (!scrollView) return;
    keepBarsOutOfInset(*scrollView);
    currentScrollingListView_ = scrollView;
    // While the header still shows, a list that comes forward starts at its top; once the header
    // has gone it keeps its place.
    if (mainTableView_->contentOffset().y < mainTableViewMaxContentOffsetY() - kOffsetTolerance) {
        keepListAtTop(*scrollView);
    }
}

std::shared_ptr<ScrollView> PagerView::currentListScrollView() const {
    const auto found = validListDict().find(listContainerView_->currentIndex());
    return found == validListDict().end() ? nullptr : found->second->listScrollView();
}

// Scrolling

void PagerView::scrollViewWillBeginDragging(ScrollView& scrollView) {
    // A drag on a list is only noted, with the list pan's translation at that moment, for
    // sharedDragDistance to measure from.
    if (&scrollView != mainTableView_.get()) {
        if (const auto pan = scrollView.panGestureRecognizer()) {
            listDrag_ = ListDrag{std::static_pointer_cast<ScrollView>(scrollView.weak_from_this().lock()),
                                 pan->translationInView(nullptr).y};
        }
        return;
    }
    const auto list = currentListScrollView();
    const auto pan = mainTableView_->panGestureRecognizer();
    if (!list || !pan) {
        sharedDrag_.reset();
        return;
    }
    // Both starting offsets are frozen here; followSharedDrag works from them for the whole drag
    // instead of from the last event, so handling one move twice adds nothing.
    sharedDrag_ = SharedDrag{list, mainTableView_->contentOffset().y, list->contentOffset().y,
                             pan->translationInView(nullptr).y};
}

void PagerView::scrollViewDidScroll(ScrollView& scrollView) {
    if (&scrollView != mainTableView_.get()) return;
    // The delegate hears of the pager's own corrections to the table too; only the coupling is
    // skipped for those.
    if (!adjusting_) mainTableViewDidScroll();
    if (const auto delegate = this->delegate()) delegate->pagerViewMainTableViewDidScroll(*this, scrollView);
}

void PagerView::listViewDidScroll(ScrollView& listScrollView) {
    if (adjusting_) return;
    currentScrollingListView_ = std::static_pointer_cast<ScrollView>(listScrollView.weak_from_this().lock());
    // While the table is being dragged, the shared drag settles both offsets, and the rules below
    // would fight it.
    if (mainTableView_->isDragging() && sharedDrag_) {
        followSharedDrag(listScrollView);
        return;
    }
    const double maxOffset = mainTableViewMaxContentOffsetY();
    if (mainTableView_->contentOffset().y < maxOffset - kOffsetTolerance) {
        // The header still shows: the list stays at its top (or, pulled down
        // at the very top in the refresh variant, where its finger puts it).
        const bool pulling = listMayPullDownAtTop() && mainTableAtTop() &&
                             listScrollView.contentOffset().y < listScrollView.minimumContentOffset().y;
        if (!pulling) keepListAtTop(listScrollView);
        showListIndicator(listScrollView, false);
    } else {
        pinMainTable();
        showListIndicator(listScrollView, true);
    }
}

void PagerView::mainTableViewDidScroll() {
    if (mainTableView_->isDragging() && sharedDrag_) {
        followSharedDrag(*mainTableView_);
        return;
    }
    const auto list = currentScrollingListView_.lock();
    if (list && list->contentOffset().y > list->minimumContentOffset().y + kOffsetTolerance) {
        // The list is scrolled: the bar stays pinned until it is back at its top.
        pinMainTable();
    }
    // With a maximum of 200, an offset from 199.5 up counts as pinned and leaves the lists alone;
    // below it the lists go back to their tops, hidden ones included.
    if (mainTableView_->contentOffset().y >= mainTableViewMaxContentOffsetY() - kOffsetTolerance) return;
    for (const auto& [index, item] : validListDict()) {
        const auto scrollView = item->listScrollView();
        if (!scrollView) continue;
        const bool pulled = scrollView->contentOffset().y < scrollView->minimumContentOffset().y;
        // In the refresh variant a list pulled down past its top is left there, so its pull is not
        // undone.
        if (pulled && listMayPullDownAtTop()) continue;
        keepListAtTop(*scrollView);
    }
}

// One drag moves both: upwards the main table takes the distance until the
// header has gone and the list the rest; downwards the list takes it until
// it is back at its top and the main table the rest (and, in the refresh
// variant, a list at the very top is pulled down by what is left).
void PagerView::followSharedDrag(ScrollView& source) {
    const auto list = sharedDrag_->list.lock();
    if (!list) return;
    const double distance = sharedDragDistance(source);
    const double mainStart = sharedDrag_->mainStart;
    const double listStart = sharedDrag_->listStart;
    const double mainTop = mainTableView_->minimumContentOffset().y;
    const double mainMax = std::max(mainTop, mainTableViewMaxContentOffsetY());
    const double listTop = list->minimumContentOffset().y;
    const double listMax = list->maximumContentOffset().y;

    double mainY = mainStart;
    double listY = listStart;
    if (distance >= 0) {
        // With the table at 150 of 200 and the list at 0, 80 points upwards take the table to 200
        // and leave 30 for the list.
        mainY = std::clamp(mainStart + distance, mainTop, mainMax);
        listY = listStart + (distance - (mainY - mainStart));
    } else {
        // The way back, from table 200 and list 30 with -80: the list takes 30 to reach 0 and the
        // table the other 50, ending at 150.
        listY = std::max(listTop, std::min(listStart, listStart + distance));
        const double rest = distance - (listY - listStart);
        mainY = std::clamp(mainStart + rest, mainTop, mainMax);
        // With the table at 20 and the list at 0, -80 brings the table to 0 and pulls the list to
        // -60.
        if (listMayPullDownAtTop()) listY += rest - (mainY - mainStart);
    }
    // Should the maximum lie below the minimum, as it may with little content, the limit falls
    // back to listTop.
    listY = std::min(listY, std::max(listTop, listMax));
    if (!listMayPullDownAtTop()) listY = std::max(listY, listTop);

    // Either setOffsetY can bring a scroll event straight back to the pager; the flag lets it pass
    // without another round.
    adjusting_ = true;
    setOffsetY(*mainTableView_, mainY);
    setOffsetY(*list, listY);
    adjusting_ = false;
    showListIndicator(*list, mainY >= mainMax - kOffsetTolerance);
}

double PagerView::sharedDragDistance(ScrollView& source) const {
    // The two pans follow the same finger but take each move in turn; the
    // one that has just taken it knows where the finger is now.
    const bool sourceIsList = listDrag_ && listDrag_->list.lock().get() == &source && source.isDragging();
    const auto pan = source.panGestureRecognizer();
    // Each pan is compared with its own start. Translation falls as the finger goes up, so a start
    // of 5 and a present -75 make +80, an upward distance.
    if (sourceIsList && pan) return listDrag_->translationStart - pan->translationInView(nullptr).y;
    const auto mainPan = mainTableView_->panGestureRecognizer();
    return mainPan ? sharedDrag_->translationStart - mainPan->translationInView(nullptr).y : 0;
}

// The pager places its lists itself, clear of the bars: a list that slides
// partly under them must not add the bars to its inset. (A list screen makes
// its scroll view only once shown, so this is done again then.)
void PagerView::keepBarsOutOfInset(ScrollView& listScrollView) {
    listScrollView.setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior::never);
}

void PagerView::keepListAtTop(ScrollView& listScrollView) {
    const double top = listScrollView.minimumContentOffset().y;
    if (std::abs(listScrollView.contentOffset().y - top) < 0.01) return;
    adjusting_ = true;
    setOffsetY(listScrollView, top);
    adjusting_ = false;
}

void PagerView::pinMainTable() {
    const double maxOffset = mainTableViewMaxContentOffsetY();
    // Works both ways: a table short of the maximum or past it is set back to it, so the bar sits
    // still while the list scrolls.
    if (std::abs(mainTableView_->contentOffset().y - maxOffset) < 0.01) return;
    adjusting_ = true;
    setOffsetY(*mainTableView_, maxOffset);
    adjusting_ = false;
}

bool PagerView::mainTableAtTop() const {
    return mainTableView_->contentOffset().y <= mainTableView_->minimumContentOffset().y + kOffsetTolerance;
}

void PagerView::showListIndicator(ScrollView& listScrollView, bool shows) {
    // With automaticIndicator_ off, the pager leaves the list's indicator as it is.
    if (automaticIndicator_) listScrollView.setShowsVerticalScrollIndicator(shows);
}

// Layout

void PagerView::layoutSubviews() {
    View::layoutSubviews();
    const Size size = bounds().size;
    if (mainTableView_->frame() != bounds()) mainTableView_->setFrame(bounds());
    const double height = listHeight();
    // The lists end where the bars over the screen begin; the main table
    // keeps that much room below them, so that it can rest where the
    // header has just gone.
    EdgeInsets inset = mainTableView_->contentInset();
    // In a view 800 high with a header of 200, a bar of 50 and 80 covered, the list row gets 670;
    // content of 920 plus the inset of 80, less 800, lets the table rest at 200, where the header
    // is gone.
    if (inset.bottom != coveredBottom()) {
        inset.bottom = coveredBottom();
        mainTableView_->setContentInset(inset);
    }
    if (size != laidOutSize_ || height != laidOutListHeight_) {
        // Recorded before the reload, so that a layout pass it brings about finds nothing changed
        // and does not reload again.
        laidOutSize_ = size;
        laidOutListHeight_ = height;
        mainTableView_->reloadData();
    }
    listContainerView_->setFrame({{0, 0}, {size.width, height}});
}

double PagerView::listHeight() {
    // Also used as the row's height, so that cell and container agree; too little room gives 0
    // instead of a negative height.
    return std::max(0.0, bounds().height() - pinSectionHeaderVerticalOffset_ - pinHeight() - coveredBottom());
}

// The lists keep the bars out of their insets, so they end where the bars
// over the pager's screen begin (a translucent tab bar): their last rows can
// then be scrolled into view.
double PagerView::coveredBottom() const {
    // Climbs to the nearest view for which a controller is found, since the pager may sit deep
    // inside a screen.
    for (const View* view = this; view; view = view->superview().get()) {
        const auto screen = ViewController::ofView(*view);
        if (!screen) continue;
        if (!screen->window()) return 0;
        const Rect safe = view->convertRectTo(view->bounds(), nullptr).inset(screen->safeAreaInsets());
        // Both edges are in the same coordinates: a pager ending at 800 over a safe area ending at
        // 717 has 83 covered, and one that ends above 717 has 0.
        return std::max(0.0, convertRectTo(bounds(), nullptr).maxY() - safe.maxY());
    }
    return 0;
}

int PagerView::numberOfSectionsInTableView(TableView& tableView) {
    (void)tableView;
    return 1;
}

int PagerView::numberOfRowsInSection(TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return 1;
}

std::shared_ptr<TableViewCell> PagerView::cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kListContainerCellIdentifier, indexPath);
    cell->setSelectionStyle(TableViewCellSelectionStyle::none);
    // The pager has a single container; when the table hands out another cell, the container moves
    // there with the lists it has made.
    if (listContainerView_->superview() != cell->contentView()) cell->contentView()->addSubview(listContainerView_);
    return cell;
}

std::optional<double> PagerView::heightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return listHeight();
}

std::optional<double> PagerView::heightForHeaderInSection(TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return pinHeight();
}

std::shared_ptr<View> PagerView::viewForHeaderInSection(TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    const auto delegate = this->delegate();
    return delegate ? delegate->viewForPinSectionHeaderInPagerView(*this) : nullptr;
}

}  // namespace ui

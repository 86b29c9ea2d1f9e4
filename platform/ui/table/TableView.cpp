/*
 * Shows the rows of a data source as reusable cells in a scroll view, keeping their heights in
 * geometry_ and creating cells just for the visible part. Settings and data changes mostly set a
 * flag, and layoutSubviews does the work: it reloads if needed, measures the rows that came into
 * view, then places cells, section views and the open swipe. Inserts, deletes and moves go through
 * record to applyUpdate, which builds a new geometry, carries cells and selection over to their
 * new index paths, and runs that same layout, inside an animation where one is wanted.
 * visibleCells_, selectedRows_ and rowCounts_ are keyed by current index paths, so they have to
 * change together with geometry_. Swiping and reordering live in two controllers that placing,
 * tapping and gesture handling consult.
 */
#include "ui/table/TableView.h"

#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/table/ContentFitting.h"
#include "ui/table/TableReorderController.h"
#include "ui/table/TableSwipeController.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/table/TableViewHeaderFooterView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using State = GestureRecognizerState;

constexpr const char* kTableLogTag = "TableView";
// The reuse identifier of the headers and footers that show the data
// source's titles.
constexpr const char* kTitleHeaderFooterIdentifier = "TableView.title";
// Rounds of measuring rows that came into view before the layout settles.
constexpr int kMaxMeasurePasses = 8;

Color plainBackground() { return Color::white(); }
Color groupedBackground() { return Color::rgb255(242, 242, 247); }
Color plainHeaderBackground() { return Color::rgb255(247, 247, 247); }

}  // namespace

// Both controllers receive a reference to a table that is still being constructed, so the work
// that needs a finished table waits for setUp, which asks them for their recognizers.
TableView::TableView(TableViewStyle style)
    : style_(style),
      swipe_(std::make_unique<TableSwipeController>(*this)),
      reorder_(std::make_unique<TableReorderController>(*this)) {
    setUp();
}

TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      swipe_(std::make_unique<TableSwipeController>(*this)),
      reorder_(std::make_unique<TableReorderController>(*this)) {
    setUp();
}

// Defined here, where the controllers' headers are included, because destroying a std::unique_ptr
// needs the complete type it points to.
TableView::~TableView() = default;

// Shared by both constructors, and run once swipe_ and reorder_ exist, since it adds the
// recognizers they make.
void TableView::setUp() {
    separatorColor_ = Color::rgb255(198, 198, 200);
    separatorInset_ = {0, TableViewCell::kMargin, 0, 0};
    setAlwaysBounceVertical(true);
    setBackgroundColor(style_ == TableViewStyle::plain ? plainBackground() : groupedBackground());

    // Recognizers may outlive the table in the middle of a gesture; they
    // reach it only while it is theirs.
    auto tap = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& recognizer) {
        // The cast holds because this handler belongs to a TapGestureRecognizer, which passes
        // itself in.
        if (recognizer.view()) handleTap(static_cast<TapGestureRecognizer&>(recognizer));
    });
    // Controls in the cells keep working alongside the selection tap.
    tap->setCancelsTouchesInView(false);
    tap->setDelaysTouchesEnded(false);
    panGestureRecognizer()->addTarget([this](GestureRecognizer& recognizer) {
        // Scrolling closes a row's actions.
        if (recognizer.view() && recognizer.state() == State::began) closeSwipeActions(true);
    });
    // tap_ lets gestureRecognizerShouldBegin tell the selection tap from the other recognizers by
    // address.
    tap_ = tap;
    addOwnGestureRecognizer(tap);
    addOwnGestureRecognizer(swipe_->makeRecognizer());
    addOwnGestureRecognizer(reorder_->makeRecognizer());
    // makeSectionView uses the view it dequeues under this identifier without testing for null, so
    // the registration has to be in place before the first layout.
    registerHeaderFooterClass<TableViewHeaderFooterView>(kTitleHeaderFooterIdentifier);
}

// Data source and delegate

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    // The new source is asked for its counts at the next layout or at the next query that calls
    // reloadIfNeeded, not inside this call.
    dataSource_ = dataSource;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    // The same object serves as the table's delegate and as the scroll view's. Heights and section
    // views come from it, so changing it needs a full reload and not just a layout.
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
    reloadData();
}

// Settings

void TableView::setRowHeight(double height) {
    // Row and section heights are stored in geometry_ when it is built, so the height setters
    // reload. A reload also clears the selection, which is one reason to return early when the
    // value is unchanged.
    if (height == rowHeight_) return;
    rowHeight_ = height;
    reloadData();
}

void TableView::setEstimatedRowHeight(double height) {
    if (height == estimatedRowHeight_) return;
    estimatedRowHeight_ = height;
    reloadData();
}

void TableView::setSectionHeaderHeight(double height) {
    if (height == sectionHeaderHeight_) return;
    sectionHeaderHeight_ = height;
    reloadData();
}

void TableView::setSectionFooterHeight(double height) {
    if (height == sectionFooterHeight_) return;
    sectionFooterHeight_ = height;
    reloadData();
}

void TableView::setSectionHeaderTopPadding(double padding) {
    if (padding == sectionHeaderTopPadding_) return;
    sectionHeaderTopPadding_ = padding;
    reloadData();
}

void TableView::setSeparatorStyle(TableViewSeparatorStyle style) {
    // Separators play no part in the geometry. placeCell sets them again on the visible cells, so
    // a layout is enough and the selection survives.
    if (style == separatorStyle_) return;
    separatorStyle_ = style;
    setNeedsLayout();
}

void TableView::setSeparatorColor(const Color& color) {
    if (color == separatorColor_) return;
    separatorColor_ = color;
    setNeedsLayout();
}

void TableView::setSeparatorInset(const EdgeInsets& inset) {
    if (inset == separatorInset_) return;
    separatorInset_ = inset;
    setNeedsLayout();
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    // Setting the same view again is how a screen says its height changed.
    if (view == tableHeaderView_) {
        setNeedsLayout();
        return;
    }
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    // Until sizeTableHeaderViewToFit is called, the height of the view's own frame is taken as
    // given, whatever the table's width.
    tableHeaderFits_ = false;
    if (tableHeaderView_) addSubview(tableHeaderView_);
    setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    // Setting the same view again is how a screen says its height changed.
    if (view == tableFooterView_) {
        setNeedsLayout();
        return;
    }
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    tableFooterFits_ = false;
    if (tableFooterView_) addSubview(tableFooterView_);
    setNeedsLayout();
}

void TableView::sizeTableHeaderViewToFit() {
    // Measures at the current width and sets the flag that makes layoutTableHeaderAndFooter
    // measure again once the width differs. The later layout reads the height back from this
    // frame, so setting the frame is what passes the result on.
    if (!tableHeaderView_) return;
    const double width = bounds().width();
    tableHeaderView_->setFrame({0, 0, width, fittedHeaderHeight(*tableHeaderView_, width)});
    tableHeaderFits_ = true;
    setNeedsLayout();
}

void TableView::sizeTableFooterViewToFit() {
    if (!tableFooterView_) return;
    const double width = bounds().width();
    // The old y is kept here because the footer's place depends on the rows above it. The next
    // layout moves it to geometry_.tableFooterY().
    const Rect frame = tableFooterView_->frame();
    tableFooterView_->setFrame({0, frame.y(), width, fittedHeaderHeight(*tableFooterView_, width)});
    tableFooterFits_ = true;
    setNeedsLayout();
}

void TableView::setBackgroundView(std::shared_ptr<View> view) {
    if (view == backgroundView_) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) {
        // The background takes no touches of its own, and index 0 puts it beneath the cells, which
        // cellInsertionIndex then inserts at 1.
        backgroundView_->setUserInteractionEnabled(false);
        insertSubview(backgroundView_, 0);
    }
    setNeedsLayout();
}

void TableView::setAllowsSelection(bool allows) {
    if (allows == allowsSelection_) return;
    allowsSelection_ = allows;
    if (allows) return;
    // Loops over a copy because setSelected erases from selectedRows_, which would invalidate the
    // iterator of a loop over the set itself. The delegate is not told of these deselections.
    for (const auto& indexPath : std::set<IndexPath>(selectedRows_)) setSelected(indexPath, false, false);
}

void TableView::setAllowsMultipleSelection(bool allows) {
    if (allows == allowsMultipleSelection_) return;
    allowsMultipleSelection_ = allows;
    if (allows || selectedRows_.size() <= 1) return;
    // Back to one selection: the first row keeps it.
    for (auto it = std::next(selectedRows_.begin()); it != selectedRows_.end();) {
        // The index path is copied and the iterator moved on before setSelected erases the
        // element. With rows 2, 5 and 9 selected, row 2 stays and the other two go.
        const IndexPath indexPath = *it++;
        setSelected(indexPath, false, false);
    }
}

// Reuse

void TableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    reusableCells_.registerFactory({}, reuseIdentifier, std::move(factory));
}

void TableView::registerHeaderFooterView(const std::string& reuseIdentifier, HeaderFooterFactory factory) {
    reusableHeaderFooters_.registerFactory({}, reuseIdentifier, std::move(factory));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& reuseIdentifier) {
    return reusableCells_.dequeue({}, reuseIdentifier);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& reuseIdentifier,
                                                                            const IndexPath& indexPath) {
    (void)indexPath;
    // Unlike the overload without an index path, this one does not return null: an unregistered
    // identifier is logged and answered with a standard cell that carries the same identifier.
    if (auto cell = dequeueReusableCellWithIdentifier(reuseIdentifier)) return cell;
    core::Log::error(kTableLogTag, "no cell registered for the reuse identifier \"" + reuseIdentifier + "\"");
    return std::make_shared<TableViewCell>(TableViewCellStyle::standard, reuseIdentifier);
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterViewWithIdentifier(
    const std::string& reuseIdentifier) {
    return reusableHeaderFooters_.dequeue({}, reuseIdentifier);
}

// Gives a cell in every case, so callers can use the result without a test. The cell is not yet a
// subview: placeCell adds it, and cells that were made just for measuring go to recycleCell.
std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& indexPath) {
    const auto dataSource = this->dataSource();
    std::shared_ptr<TableViewCell> cell = dataSource ? dataSource->cellForRowAtIndexPath(*this, indexPath) : nullptr;
    if (cell) return cell;
    core::Log::error(kTableLogTag, "the data source gave no cell for a row");
    return std::make_shared<TableViewCell>();
}

// Takes a cell out of the table and makes it ready for another row. Pass std::nullopt as the index
// path when the delegate must not hear of it, because the cell was not displayed or its end was
// already reported by remapViews.
void TableView::recycleCell(const std::shared_ptr<TableViewCell>& cell, const std::optional<IndexPath>& indexPath) {
    // Has to be read before removeFromSuperview, which clears the answer.
    const bool shown = cell->superview().get() == this;
    cell->removeFromSuperview();
    // An animated deletion leaves a cell at alpha 0 or hidden. Both are undone before reuse, and
    // without animation because recycling can happen inside the animation block of an update.
    View::performWithoutAnimation([&] {
        cell->setAlpha(1);
        cell->setHidden(false);
    });
    cell->layer()->setShadowOpacity(0);
    if (shown && indexPath) {
        if (auto delegate = this->delegate()) delegate->didEndDisplayingCell(*this, *cell, *indexPath);
    }
    // Queued after the delegate call, so that a cell dequeued from within didEndDisplayingCell
    // cannot be the one being reported.
    reusableCells_.enqueue({}, cell->reuseIdentifier(), cell);
}

void TableView::recycleSectionView(const std::shared_ptr<View>& view) {
    view->removeFromSuperview();
    View::performWithoutAnimation([&] {
        view->setAlpha(1);
        view->setHidden(false);
    });
    // Views of other classes, such as a plain View from the delegate, have no reuse identifier
    // here. They are just taken out of the table.
    auto reusable = std::dynamic_pointer_cast<TableViewHeaderFooterView>(view);
    if (reusable) reusableHeaderFooters_.enqueue({}, reusable->reuseIdentifier(), reusable);
}

void TableView::recycleAllViews() {
    // The map is moved out first because recycleCell calls the delegate, which may ask the table
    // for its cells and should then find none. The clear that follows is needed since a moved-from
    // std::map has no specified content.
    const auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (const auto& [indexPath, cell] : cells) recycleCell(cell, indexPath);
    for (const bool header : {true, false}) {
        const auto views = std::move(sectionViews(header));
        sectionViews(header).clear();
        for (const auto& [section, view] : views) recycleSectionView(view);
    }
}

std::size_t TableView::cellInsertionIndex() const {
    // New cells go in directly above the background view and so beneath the other subviews. That
    // keeps section views, which are added on top, over the rows that scroll under them.
    return backgroundView_ && backgroundView_->superview().get() == this ? 1 : 0;
}

// Loading the data

void TableView::reloadData() {
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::reloadIfNeeded() {
    if (!needsReload_) return;
    // Cleared before the work starts, because the data source and delegate calls below may ask for
    // numberOfSections or a rect, which would otherwise start the reload again.
    needsReload_ = false;
    // Reordering and swiping refer to rows of the old data, so both end before the views are
    // recycled and the counts replaced. Recycling before loadGeometry also gives section views
    // that are measured there a filled reuse queue.
    reorder_->end(false);
    closeSwipeActions(false);
    recycleAllViews();
    selectedRows_.clear();
    loadGeometry();
}

int TableView::queryRowCount(TableViewDataSource& dataSource, int section) {
    // A negative count is treated as 0, so later sizes and casts to std::size_t stay in range.
    return std::max(0, dataSource.numberOfRowsInSection(*this, section));
}

// Fills rowCounts_ with one entry per section. Without a data source it stays empty, and the table
// has a header and footer at most.
void TableView::loadGeometry() {
    rowCounts_.clear();
    if (const auto dataSource = this->dataSource()) {
        const int sections = std::max(0, dataSource->numberOfSectionsInTableView(*this));
        for (int section = 0; section < sections; ++section) {
            rowCounts_.push_back(queryRowCount(*dataSource, section));
        }
    }
    buildGeometry(nullptr, nullptr);
}

// Asks for the heights of all sections in rowCounts_ and replaces geometry_ with them. The two
// pointers are given together or not at all. With them, result->rowNewToOld needs an entry for
// each section and row of rowCounts_, so the counts have to be updated before this call.
void TableView::buildGeometry(const TableGeometry* oldGeometry, const TableBatchUpdate::Result* result) {
    std::vector<TableGeometry::Section> sections;
    sections.reserve(rowCounts_.size());
    for (int section = 0; section < static_cast<int>(rowCounts_.size()); ++section) {
        TableGeometry::Section heights = makeSection(section, rowCounts_[static_cast<std::size_t>(section)]);
        if (oldGeometry && result) {
            // Rows that stay keep what they measured, as an estimate for
            // their next measuring.
            const auto& origins = result->rowNewToOld[static_cast<std::size_t>(section)];
            for (std::size_t row = 0; row < heights.rows.size(); ++row) {
                // A height that was given explicitly wins over the old one, and an inserted row
                // has no origin. A row of automatic height that once measured 80 starts again at
                // 80 and not at the general estimate, which keeps the content height steadier, but
                // it still counts as unmeasured.
                if (heights.rows[row].measured || !origins[row]) continue;
                heights.rows[row].height = oldGeometry->rowHeight(*origins[row]);
            }
        }
        sections.push_back(std::move(heights));
    }
    const double headerHeight = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
    const double footerHeight = tableFooterView_ ? tableFooterView_->frame().height() : 0;
    // The geometry is exchanged in one step after the delegate has answered for its heights, so a
    // rect asked for inside a height callback still comes from the previous geometry.
    geometry_.reset(headerHeight, std::move(sections), footerHeight);
    // layoutSubviews compares this width with the current one to learn whether automatic heights
    // are out of date.
    measuredWidth_ = bounds().width();
    setContentSize({bounds().width(), geometry_.contentHeight()});
}

TableGeometry::Section TableView::makeSection(int section, int rows) {
    TableGeometry::Section heights;
    heights.header = sectionViewExtent(section, true);
    heights.footer = sectionViewExtent(section, false);
    heights.rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) heights.rows.push_back(rowExtent({section, row}));
    return heights;
}

// Decides a row's height in this order: the delegate's answer, then rowHeight_, and if the outcome
// is negative, an estimate. The second value tells whether the height is final; false makes
// measureVisibleRows measure the row when it comes into view.
TableGeometry::Extent TableView::rowExtent(const IndexPath& indexPath) {
    const auto delegate = this->delegate();
    double height = rowHeight_;
    if (delegate) {
        if (const auto given = delegate->heightForRowAtIndexPath(*this, indexPath)) height = *given;
    }
    if (height >= 0) return {height, true};
    std::optional<double> estimate =
        delegate ? delegate->estimatedHeightForRowAtIndexPath(*this, indexPath) : std::nullopt;
    // An estimate of 0 or less counts as none. For example, with a height of -1, no delegate
    // estimate and an estimatedRowHeight_ of 0, the row gets kDefaultEstimatedRowHeight and stays
    // unmeasured.
    if (!estimate || *estimate <= 0) {
        estimate = estimatedRowHeight_ > 0 ? estimatedRowHeight_ : kDefaultEstimatedRowHeight;
    }
    return {*estimate, false};
}

// Section views have no estimates: a negative height is settled at once by making the view and
// measuring it, so the extent is reported as measured even for sections far off screen.
TableGeometry::Extent TableView::sectionViewExtent(int section, bool header) {
    const auto delegate = this->delegate();
    std::optional<double> given;
    if (delegate) {
        given = header ? delegate->heightForHeaderInSection(*this, section)
                       : delegate->heightForFooterInSection(*this, section);
    }
    double height = given.value_or(header ? sectionHeaderHeight_ : sectionFooterHeight_);
    if (height < 0) {
        const auto view = makeSectionView(section, header);
        if (view) {
            height = fittedHeaderHeight(*view, bounds().width());
            // A view the delegate keeps and shows again stays where it is.
            if (view->superview().get() != this) recycleSectionView(view);
        } else {
            height = style_ == TableViewStyle::plain ? 0 : kGroupedSectionSpacing;
        }
    }
    // The padding becomes part of the stored header height, and pinnedHeaderRect takes it off
    // again. A header of 28 with a padding of 20 is stored as 48, while a header of height 0 gets
    // no padding and takes no room.
    if (header && height > 0) height += sectionHeaderTopPadding_;
    return {height, true};
}

// Gives the view the target width before asking, so content that wraps is measured at the width it
// will have. The frame change is kept out of animations because measuring can happen during an
// animated update. A negative answer becomes 0.
double TableView::fittedHeight(View& view, double width) const {
    const Rect frame = view.frame();
    View::performWithoutAnimation([&] { view.setFrame({frame.origin, {width, frame.height()}}); });
    return std::max(0.0, view.sizeThatFits({width, 0}).height);
}

double TableView::fittedHeaderHeight(View& view, double width) const {
    // A plain view whose content is placed by constraints (a card with a
    // title and a button) is as tall as that content, not as its frame.
    const auto constrained =
        constrainedContentSize(view, {width, 0}, LayoutPriority::required, LayoutPriority::fittingSizeLevel);
    return constrained ? constrained->height : fittedHeight(view, width);
}

void TableView::invalidateAutomaticHeights() {
    // Measured at another width: everything of automatic height measures again.
    TableGeometry old = geometry_;
    // An update result that maps each row to itself. It lets buildGeometry carry the old heights
    // over as estimates, as it does after a real update, so that the content does not jump back to
    // default estimates when the width changes.
    TableBatchUpdate::Result identity;
    identity.rowNewToOld.resize(rowCounts_.size());
    for (std::size_t section = 0; section < rowCounts_.size(); ++section) {
        for (int row = 0; row < rowCounts_[section]; ++row) {
            identity.rowNewToOld[section].push_back(IndexPath{static_cast<int>(section), row});
        }
    }
    buildGeometry(&old, &identity);
}

double TableView::rowInsetX() const { return style_ == TableViewStyle::insetGrouped ? kInsetGroupedMargin : 0; }

double TableView::rowWidth() const { return std::max(0.0, bounds().width() - 2 * rowInsetX()); }

// Counts need loaded data but no placed cells, so this reloads without a layout.
int TableView::numberOfSections() {
    reloadIfNeeded();
    return static_cast<int>(rowCounts_.size());
}

int TableView::numberOfRowsInSection(int section) {
    reloadIfNeeded();
    return geometry_.numberOfRows(section);
}

// Layout

void TableView::layoutForQuery() {
    // A delegate or data source that queries the table during a layout gets the state reached so
    // far, since starting another layout from there would recurse.
    if (inLayout_) return;
    // Which rows show, and where, is the table's own layout: a cell that
    // waits for layout inside does not change it. Without a marked table or
    // ancestor the answer stands, and a question asked for every row of a
    // quote frame does not walk every visible view.
    for (const View* view = this; view; view = view->superview().get()) {
        if (view->needsLayout()) {
            layoutIfNeeded();
            return;
        }
    }
}

// The order matters. Data and width come first because they decide the geometry, then the table
// header, whose height shifts the rows. Section views follow the rows because measuring rows moves
// sections, and the open swipe comes last, when its row has its final place.
void TableView::layoutSubviews() {
    ScrollView::layoutSubviews();
    if (inLayout_) return;
    // Placing views and calling the delegate can lead back here or to layoutForQuery. The flag
    // makes both return at once.
    inLayout_ = true;
    reloadIfNeeded();
    if (measuredWidth_ != bounds().width()) invalidateAutomaticHeights();
    if (backgroundView_) backgroundView_->setFrame(bounds());
    layoutTableHeaderAndFooter();
    // Rows are placed for an offset inside the content as it is now, and
    // again once measuring them has settled its height.
    setContentSize({bounds().width(), geometry_.contentHeight()});
    keepOffsetInsideContent();
    tileRows();
    tileSectionViews();
    swipe_->layout();
    setContentSize({bounds().width(), geometry_.contentHeight()});
    keepOffsetInsideContent();
    inLayout_ = false;
}

void TableView::layoutTableHeaderAndFooter() {
    const double width = bounds().width();
    // A view sized to fit at another width fits this one.
    const auto heightOf = [this, width](View& view, bool fits) {
        const double height = view.frame().height();
        // A header fitted at a width of 320 is measured again when the table becomes 375 wide. One
        // that was not sized to fit keeps its frame's height and just takes the new width.
        return fits && view.frame().width() != width ? fittedHeaderHeight(view, width) : height;
    };
    if (tableHeaderView_) {
        const double height = heightOf(*tableHeaderView_, tableHeaderFits_);
        geometry_.setTableHeaderHeight(height);
        tableHeaderView_->setFrame({0, 0, width, height});
    }
    if (tableFooterView_) {
        const double height = heightOf(*tableFooterView_, tableFooterFits_);
        // The footer's height is stored before its y is read, and the table header's height was
        // stored above, because tableFooterY lies below both the header and the rows.
        geometry_.setTableFooterHeight(height);
        tableFooterView_->setFrame({0, geometry_.tableFooterY(), width, height});
    }
}

// Replaces the estimates of visible rows by measured heights. Measuring changes which rows are
// visible, hence the passes: if ten rows estimated at 44 measure 20, more rows move up into view
// and the next pass measures those. It ends with the first pass that changes no height.
void TableView::measureVisibleRows() {
    // At a width of 0 the measured heights would be meaningless, yet they would be stored as
    // final. The rows stay unmeasured until the table has a width.
    if (rowWidth() <= 0) return;
    // What shows stays put: rows measured before the first row on screen
    // (or, with none on screen, above the top edge) move the offset with them.
    std::optional<IndexPath> anchor;
    for (const auto& [indexPath, cell] : visibleCells_) {
        if (cell->superview().get() != this) continue;
        anchor = indexPath;
        break;
    }
    for (int pass = 0; pass < kMaxMeasurePasses; ++pass) {
        const Rect visible = bounds();
        bool changed = false;
        for (const auto& indexPath : geometry_.rowsBetween(visible.minY(), visible.maxY())) {
            if (geometry_.isRowMeasured(indexPath)) continue;
            // The cell stays in visibleCells_ for tileRows to place, so it is not made twice.
            // Until then the map holds cells that are not subviews, which is why other methods
            // check the superview before they treat a cell as shown.
            auto& cell = visibleCells_[indexPath];
            if (!cell) cell = makeCell(indexPath);
            // Scrolling up from row 10 brings in row 9, say, estimated at 44 and measured at 60.
            // Row 10 is the anchor, so the offset grows by 16 and row 10 keeps its place on
            // screen. Without an anchor the current bounds are read afresh, since earlier shifts
            // in this loop have moved them.
            const bool above = anchor ? indexPath < *anchor : geometry_.rowY(indexPath) < bounds().minY();
            const double delta = geometry_.setRowHeight(indexPath, fittedHeight(*cell, rowWidth()), true);
            if (delta == 0) continue;
            changed = true;
            if (above) shiftContentOffset({0, delta});
        }
        if (!changed) break;
    }
    setContentSize({bounds().width(), geometry_.contentHeight()});
}

void TableView::recycleCellsOutside(const std::vector<IndexPath>& rows) {
    const std::set<IndexPath> wanted(rows.begin(), rows.end());
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        // The row being dragged keeps its cell even when its own slot has scrolled out of view.
        const bool moving = reorder_->movingRow() == it->first;
        if (wanted.contains(it->first) || moving) {
            ++it;
            continue;
        }
        // Index path and cell are copied because erase destroys the map entry they come from. The
        // entry goes before recycleCell calls the delegate, so the delegate does not find the cell
        // in the table.
        const auto [indexPath, cell] = *it;
        it = visibleCells_.erase(it);
        recycleCell(cell, indexPath);
    }
}

// Brings visibleCells_ in line with the rows in view and places them.
void TableView::tileRows() {
    const auto visibleRows = [this] {
        const Rect visible = bounds();
        return geometry_.rowsBetween(visible.minY(), visible.maxY());
    };
    // Cells leave before new rows need theirs, so that they are reused.
    recycleCellsOutside(visibleRows());
    measureVisibleRows();
    const auto rows = visibleRows();
    // Measuring may have pushed rows out of view, so cells are sorted out a second time against
    // the final set.
    recycleCellsOutside(rows);
    // A row that scrolls out of view loses its open actions at once, without animation. The binary
    // search relies on rowsBetween listing rows in ascending order.
    if (const auto& swiped = swipe_->row(); swiped && !std::binary_search(rows.begin(), rows.end(), *swiped)) {
        closeSwipeActions(false);
    }
    for (const auto& indexPath : rows) {
        auto& cell = visibleCells_[indexPath];
        if (!cell) cell = makeCell(indexPath);
        placeCell(*cell, indexPath);
    }
    // The dragged row may lie outside the rows just placed, so it is placed here by itself. The
    // contains test keeps operator[] from adding an empty cell to the map.
    if (const auto moving = reorder_->movingRow(); moving && visibleCells_.contains(*moving)) {
        placeCell(*visibleCells_[*moving], *moving);
    }
}

// Puts a cell into the table if it is not there yet and sets what depends on its row: frame,
// separator, corners and selection. It runs for visible cells at each layout, so changes from
// outside to these properties do not last.
void TableView::placeCell(TableViewCell& cell, const IndexPath& indexPath) {
    const Rect rect = displayRectForRow(indexPath);
    const bool appearing = cell.superview().get() != this;
    if (appearing) {
        insertSubview(std::static_pointer_cast<TableViewCell>(cell.shared_from_this()), cellInsertionIndex());
        // An appearing cell needs a starting frame set without animation, since a reused one still
        // has the frame of its former row. During an update startAppearing chooses that frame;
        // otherwise it is the final one, so the cell does not glide in when a layout happens to
        // run inside an animation.
        if (updateContext_) {
            startAppearing(cell, indexPath);
        } else {
            View::performWithoutAnimation([&] { cell.setFrame(rect); });
        }
    }
    // Within an update's animation block this change and the alpha below carry the cell from its
    // starting state to its place.
    cell.setFrame(rect);
    cell.setAlpha(1);
    const int rows = geometry_.numberOfRows(indexPath.section);
    const bool lastInSection = indexPath.row == rows - 1;
    // In the grouped styles the last row of a section has no separator, since the section ends
    // there. In the plain style the last row keeps it.
    const bool showsSeparator =
        separatorStyle_ != TableViewSeparatorStyle::none && !(lastInSection && style_ != TableViewStyle::plain);
    cell.setSeparator(showsSeparator, cell.separatorInset().value_or(separatorInset_), separatorColor_);
    if (style_ == TableViewStyle::insetGrouped) {
        // The first row rounds its upper corners and the last its lower ones, so a section with a
        // single row gets all four. Radius and clipping are set for the middle rows too, because a
        // reused cell may have been at a section's edge before.
        unsigned corners = 0;
        if (indexPath.row == 0) corners |= Layer::minXMinYCorner | Layer::maxXMinYCorner;
        if (lastInSection) corners |= Layer::minXMaxYCorner | Layer::maxXMaxYCorner;
        cell.layer()->setMaskedCorners(corners);
        cell.layer()->setCornerRadius(corners ? kInsetGroupedCornerRadius : 0);
        cell.setClipsToBounds(corners != 0);
    }
    cell.setSelected(selectedRows_.contains(indexPath), false);
    if (appearing) {
        // Called last, once per appearance, so that what the delegate changes on the cell is not
        // overwritten in this layout.
        if (auto delegate = this->delegate()) delegate->willDisplayCell(*this, cell, indexPath);
    }
}

Rect TableView::displayRectForRow(const IndexPath& indexPath) const {
    // Where the row is drawn now: its place in the geometry, moved left by an open swipe and up or
    // down by a reordering. rectForRowAtIndexPath leaves both out. The dragged row takes its y
    // from the reorder controller instead.
    Rect rect{rowInsetX() - swipe_->offsetFor(indexPath), geometry_.rowY(indexPath) + reorder_->shift(indexPath),
              rowWidth(), geometry_.rowHeight(indexPath)};
    if (const auto movingY = reorder_->movingCellY(indexPath)) rect.origin.y = *movingY;
    return rect;
}

void TableView::tileSectionViews() {
    const Rect visible = bounds();
    for (const bool header : {true, false}) {
        auto& views = sectionViews(header);
        for (auto it = views.begin(); it != views.end();) {
            const int section = it->first;
            const bool inRange = section < geometry_.numberOfSections();
            // After the number of sections has shrunk, a leftover view has no place. The empty
            // rect makes the test below fail, so the view is recycled without asking the geometry
            // for a section it does not have.
            const Rect rect = inRange ? (header ? pinnedHeaderRect(section) : pinnedFooterRect(section)) : Rect{};
            if (inRange && rect.height() > 0 && rect.intersects(visible)) {
                ++it;
                continue;
            }
            const auto view = it->second;
            it = views.erase(it);
            recycleSectionView(view);
        }
        // Views that went out of range were recycled above, so the sections that come into view
        // can reuse them.
        for (const int section : geometry_.sectionsBetween(visible.minY(), visible.maxY())) {
            tileSectionView(section, header, visible);
        }
    }
}

// Places one header or footer, making it on first need. A section whose view has no height, or for
// which neither delegate nor data source offers one, gets none, and its room stays empty.
void TableView::tileSectionView(int section, bool header, const Rect& visible) {
    const Rect rect = header ? pinnedHeaderRect(section) : pinnedFooterRect(section);
    if (rect.height() <= 0 || !rect.intersects(visible)) return;
    auto& views = sectionViews(header);
    auto found = views.find(section);
    if (found == views.end()) {
        auto view = makeSectionView(section, header);
        if (!view) return;
        found = views.emplace(section, std::move(view)).first;
    }
    const auto& view = found->second;
    const bool appearing = view->superview().get() != this;
    if (appearing) {
        // Added on top of the existing subviews, so a pinned header covers the rows that pass
        // beneath it.
        addSubview(view);
        View::performWithoutAnimation([&] { view->setFrame(rect); });
    }
    view->setFrame(rect);
    view->setAlpha(1);
    if (!appearing) return;
    if (auto delegate = this->delegate()) {
        if (header) {
            delegate->willDisplayHeaderView(*this, *view, section);
        } else {
            delegate->willDisplayFooterView(*this, *view, section);
        }
    }
}

Rect TableView::pinnedHeaderRect(int section) const {
    const double extent = geometry_.headerHeight(section);
    // Undoes the addition made in sectionViewExtent: a stored extent of 48 with a padding of 20
    // gives a view 28 high that starts 20 below the top of the section.
    const double padding = extent > 0 ? sectionHeaderTopPadding_ : 0;
    const double height = std::max(0.0, extent - padding);
    Rect rect{0, geometry_.sectionY(section) + padding, bounds().width(), height};
    if (style_ != TableViewStyle::plain) return rect;
    // Pinned under the top inset until the end of its section pushes it up.
    const double top = contentOffset().y + adjustedContentInset().top;
    const double last = geometry_.sectionY(section + 1) - height;
    // Take a header 28 high with no padding, in a section from 100 to 500. With top at 300 it sits
    // at min(300, 472) = 300. With top at 490 it stops at 472, pushed up by the next section. With
    // top at 50 it rests at its own place, 100.
    rect.origin.y = std::max(rect.y(), std::min(top, last));
    return rect;
}

Rect TableView::pinnedFooterRect(int section) const {
    const double height = geometry_.footerHeight(section);
    Rect rect{0, geometry_.footerY(section), bounds().width(), height};
    if (style_ != TableViewStyle::plain) return rect;
    // Pinned over the bottom inset until the start of its section pulls it down.
    const double bottom = contentOffset().y + bounds().height() - adjustedContentInset().bottom;
    const double first = geometry_.sectionY(section) + geometry_.headerHeight(section);
    // The mirror image of the header. With a footer 40 high whose own place is 900, a bottom of
    // 600 and a first of 30, it sits at min(900, 560) = 560. Once bottom passes 940 it stays at
    // 900.
    rect.origin.y = std::max(first, std::min(rect.y(), bottom - height));
    return rect;
}

// A view from the delegate comes first, then the data source's title in a reusable title view,
// else null. Both sectionViewExtent and tileSectionView call this, so the delegate may be asked
// more than once for the same section.
std::shared_ptr<View> TableView::makeSectionView(int section, bool header) {
    if (const auto delegate = this->delegate()) {
        auto view = header ? delegate->viewForHeaderInSection(*this, section)
                           : delegate->viewForFooterInSection(*this, section);
        if (view) return view;
    }
    const auto dataSource = this->dataSource();
    if (!dataSource) return nullptr;
    const auto title = header ? dataSource->titleForHeaderInSection(*this, section)
                              : dataSource->titleForFooterInSection(*this, section);
    if (!title) return nullptr;
    auto view = dequeueReusableHeaderFooterViewWithIdentifier(kTitleHeaderFooterIdentifier);
    view->textLabel()->setText(*title);
    const bool plainHeader = header && style_ == TableViewStyle::plain;
    // Set in both cases, since headers and footers share one reuse identifier and a dequeued view
    // may still have the other's background.
    view->setBackgroundColor(plainHeader ? plainHeaderBackground() : Color::clear());
    return view;
}

// Updates

void TableView::insertSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    record([&](TableBatchUpdate& update) { update.insertSections(sections, animation); });
}

void TableView::deleteSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    record([&](TableBatchUpdate& update) { update.deleteSections(sections, animation); });
}

void TableView::reloadSections(const std::vector<int>& sections, TableViewRowAnimation animation) {
    record([&](TableBatchUpdate& update) { update.reloadSections(sections, animation); });
}

void TableView::moveSection(int section, int newSection) {
    record([&](TableBatchUpdate& update) { update.moveSection(section, newSection); });
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation) {
    record([&](TableBatchUpdate& update) { update.insertRows(indexPaths, animation); });
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation) {
    record([&](TableBatchUpdate& update) { update.deleteRows(indexPaths, animation); });
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation) {
    record([&](TableBatchUpdate& update) { update.reloadRows(indexPaths, animation); });
}

void TableView::moveRowAtIndexPath(const IndexPath& indexPath, const IndexPath& newIndexPath) {
    record([&](TableBatchUpdate& update) { update.moveRow(indexPath, newIndexPath); });
}

// Batches may nest. A completion is queued before endUpdates, so that of an inner batch waits for
// the outermost one to finish and then runs along with the others, in the order they were queued.
void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    beginUpdates();
    if (updates) updates();
    if (completion) pendingCompletions_.push_back(std::move(completion));
    endUpdates();
}

void TableView::beginUpdates() { ++updateDepth_; }

void TableView::endUpdates() {
    // An end without a matching begin is ignored. With two batches open, the first end lowers the
    // depth to 1 and returns, and the second reaches 0 and applies what both recorded.
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    // The pending changes are taken out before they are applied, so that updates started from a
    // callback or a completion begin with an empty batch.
    const TableBatchUpdate update = std::move(pendingUpdate_);
    pendingUpdate_ = {};
    auto completions = std::move(pendingCompletions_);
    pendingCompletions_.clear();
    applyUpdate(update, [completions](bool finished) {
        for (const auto& completion : completions) completion(finished);
    });
}

// Outside a batch a change is applied on the spot, and applyUpdate asks the data source for its
// new counts. The data source must therefore hold the change before the table is told of it, or by
// the end of the batch.
void TableView::record(const std::function<void(TableBatchUpdate&)>& change) {
    if (updateDepth_ > 0) {
        change(pendingUpdate_);
        return;
    }
    TableBatchUpdate update;
    change(update);
    applyUpdate(update, {});
}

// Turns recorded changes into a new geometry and moves the views there. Old and new counts are
// both needed to resolve the update, so rowCounts_ keeps the old ones until that has succeeded.
void TableView::applyUpdate(const TableBatchUpdate& update, std::function<void(bool)> completion) {
    const auto dataSource = this->dataSource();
    if (needsReload_ || !dataSource) {
        // Nothing shown yet: the next layout loads what the data source holds.
        reloadData();
        if (completion) completion(true);
        return;
    }
    // The dragged row is known by its old index path, so the drag ends before paths change.
    reorder_->end(false);
    std::vector<int> newCounts;
    const int sections = std::max(0, dataSource->numberOfSectionsInTableView(*this));
    for (int section = 0; section < sections; ++section) newCounts.push_back(queryRowCount(*dataSource, section));
    std::string error;
    auto result = update.resolve(rowCounts_, newCounts, error);
    // When the update cannot be resolved, rowCounts_ and the views are still as they were, and a
    // plain reload replaces them. The completion hears false.
    if (!result) {
        core::Log::error(kTableLogTag, error + "; the table reloads all rows");
        reloadData();
        if (completion) completion(false);
        return;
    }

    // Copies the geometry before buildGeometry replaces it, because appearing rows start from
    // where they were in the old one.
    UpdateContext context{geometry_, std::move(*result)};
    rowCounts_ = std::move(newCounts);
    buildGeometry(&context.oldGeometry, &context.result);
    std::vector<Disappearing> disappearing;
    remapViews(context.result, disappearing);
    remapSelectionAndSwipe(context.result);

    const auto weak = core::weakSelf(this);
    // The animation may end after the table is gone, so it holds the table weakly. The completion
    // runs either way, while the leftover views are recycled only if the table still exists. The
    // list is captured by value, after remapViews has filled it.
    auto finish = [weak, disappearing, completion](bool) {
        const auto table = weak.lock();
        for (const auto& gone : disappearing) {
            if (!table) break;
            if (auto cell = std::dynamic_pointer_cast<TableViewCell>(gone.view)) {
                table->recycleCell(cell, std::nullopt);
            } else {
                table->recycleSectionView(gone.view);
            }
        }
        if (completion) completion(true);
    };
    // While this is set, placeCell lets startAppearing pick the starting frames. It points to a
    // local variable, so it has to be cleared before this method returns.
    updateContext_ = &context;
    if (hasAnimations(context.result)) {
        View::animate(
            kUpdateAnimationDuration,
            [&] {
                // Layout runs inside the block so that the frames it sets are animated. The views
                // that go are moved after it.
                setNeedsLayout();
                layoutIfNeeded();
                animateDisappearing(disappearing);
            },
            finish);
    } else {
        setNeedsLayout();
        layoutIfNeeded();
        finish(true);
    }
    updateContext_ = nullptr;
}

// A single entry with an animation makes the whole update animate. Entries with none still change
// at once then, because animateDisappearing hides such rows and startAppearing starts them in
// their final place.
bool TableView::hasAnimations(const TableBatchUpdate::Result& result) const {
    const auto animates = [](const auto& entry) { return entry.second != TableViewRowAnimation::none; };
    // Rows that only move or change height glide to their new places.
    if (result.deletions.empty() && result.insertions.empty()) return true;
    return std::any_of(result.deletions.begin(), result.deletions.end(), animates) ||
           std::any_of(result.insertions.begin(), result.insertions.end(), animates);
}

// Sorts the current views into those that stay, under their new index paths, and those that go.
// Views that go leave the maps but remain subviews until the finish step of applyUpdate recycles
// them.
void TableView::remapViews(const TableBatchUpdate::Result& result, std::vector<Disappearing>& disappearing) {
    std::map<IndexPath, std::shared_ptr<TableViewCell>> cells;
    const auto delegate = this->delegate();
    for (const auto& [old, cell] : visibleCells_) {
        std::optional<IndexPath> destination;
        if (old.section < static_cast<int>(result.rowOldToNew.size())) {
            const auto& rows = result.rowOldToNew[static_cast<std::size_t>(old.section)];
            if (old.row < static_cast<int>(rows.size())) destination = rows[static_cast<std::size_t>(old.row)];
        }
        if (destination) {
            cells[*destination] = cell;
            continue;
        }
        // A cell that was made for measuring but not placed has nothing to animate, and the
        // delegate was not told that it would be displayed, so it is recycled quietly.
        if (cell->superview().get() != this) {
            recycleCell(cell, std::nullopt);
            continue;
        }
        const auto animation = result.deletions.find(old);
        disappearing.push_back(
            {cell, animation != result.deletions.end() ? animation->second : TableViewRowAnimation::automatic});
        // Reported here, when the row leaves, and with its old index path. The later recycling
        // passes no index path, so that the delegate hears of it once.
        if (delegate) delegate->didEndDisplayingCell(*this, *cell, old);
    }
    visibleCells_ = std::move(cells);

    for (const bool header : {true, false}) {
        std::map<int, std::shared_ptr<View>> views;
        for (const auto& [old, view] : sectionViews(header)) {
            const auto destination = old < static_cast<int>(result.sectionOldToNew.size())
                                         ? result.sectionOldToNew[static_cast<std::size_t>(old)]
                                         : std::nullopt;
            // The two mappings have to agree before a view is kept. A section with a destination
            // that does not map back to it gets a new view from the next layout while the old one
            // fades out.
            const bool kept = destination && result.sectionNewToOld[static_cast<std::size_t>(*destination)] == old;
            if (kept) {
                views[*destination] = view;
            } else {
                disappearing.push_back({view, TableViewRowAnimation::fade});
            }
        }
        sectionViews(header) = std::move(views);
    }
}

// Selected rows follow their data: if row 3 is selected and a row is inserted above it, row 4 is
// selected afterwards. Rows without a destination drop out of the selection without a call to the
// delegate.
void TableView::remapSelectionAndSwipe(const TableBatchUpdate::Result& result) {
    const auto destinationOf = [&](const IndexPath& old) -> std::optional<IndexPath> {
        if (old.section >= static_cast<int>(result.rowOldToNew.size())) return std::nullopt;
        const auto& rows = result.rowOldToNew[static_cast<std::size_t>(old.section)];
        if (old.row >= static_cast<int>(rows.size())) return std::nullopt;
        return rows[static_cast<std::size_t>(old.row)];
    };
    std::set<IndexPath> selected;
    for (const auto& old : selectedRows_) {
        if (const auto destination = destinationOf(old)) selected.insert(*destination);
    }
    selectedRows_ = std::move(selected);
    swipe_->remap(destinationOf);
}

// Sets the end state of the views that go. It is called inside the animation block, so the frames
// and alphas set here are what the views move towards.
void TableView::animateDisappearing(const std::vector<Disappearing>& disappearing) {
    for (const auto& gone : disappearing) {
        View& view = *gone.view;
        // The rows that stay slide over the ones that go.
        View::performWithoutAnimation([&] { insertSubview(gone.view, cellInsertionIndex()); });
        Rect frame = view.frame();
        double alpha = 0;
        // Left and right slide out fully opaque, top and bottom move by one row height while
        // fading, and middle shrinks to the row's centre line. A row of 100 to 144 ends at y 122
        // with height 0. The none case skips the frame and alpha below, and recycleCell makes the
        // view visible again later.
        switch (gone.animation) {
        case TableViewRowAnimation::left:
            frame.origin.x -= frame.width();
            alpha = 1;
            break;
        case TableViewRowAnimation::right:
            frame.origin.x += frame.width();
            alpha = 1;
            break;
        case TableViewRowAnimation::top: frame.origin.y -= frame.height(); break;
        case TableViewRowAnimation::bottom: frame.origin.y += frame.height(); break;
        case TableViewRowAnimation::middle: frame = {frame.x(), frame.midY(), frame.width(), 0}; break;
        case TableViewRowAnimation::none: View::performWithoutAnimation([&] { view.setHidden(true); }); continue;
        case TableViewRowAnimation::fade:
        case TableViewRowAnimation::automatic: break;
        }
        view.setFrame(frame);
        view.setAlpha(alpha);
    }
}

// Sets the state an appearing cell starts from during an update; placeCell sets the final one
// right after. It needs updateContext_, and index paths that belong to the new rows.
void TableView::startAppearing(TableViewCell& cell, const IndexPath& indexPath) {
    const Rect rect = displayRectForRow(indexPath);
    const auto& origins = updateContext_->result.rowNewToOld[static_cast<std::size_t>(indexPath.section)];
    const auto& origin = origins[static_cast<std::size_t>(indexPath.row)];
    Rect start = rect;
    double alpha = 1;
    // This row existed before but had no cell in the table, for instance because it lay below the
    // visible area and deletions above pulled it in.
    if (origin) {
        // Into view from where the row was.
        start.origin.y = updateContext_->oldGeometry.rowY(*origin);
        start.size.height = updateContext_->oldGeometry.rowHeight(*origin);
    } else {
        const auto found = updateContext_->result.insertions.find(indexPath);
        const auto animation =
            found != updateContext_->result.insertions.end() ? found->second : TableViewRowAnimation::automatic;
        switch (animation) {
        case TableViewRowAnimation::left: start.origin.x -= rect.width(); break;
        case TableViewRowAnimation::right: start.origin.x += rect.width(); break;
        case TableViewRowAnimation::top:
            start.origin.y -= rect.height();
            alpha = 0;
            break;
        case TableViewRowAnimation::bottom:
            start.origin.y += rect.height();
            alpha = 0;
            break;
        case TableViewRowAnimation::middle:
            start = {rect.x(), rect.midY(), rect.width(), 0};
            alpha = 0;
            break;
        case TableViewRowAnimation::none: break;
        case TableViewRowAnimation::fade:
        case TableViewRowAnimation::automatic: alpha = 0; break;
        }
    }
    View::performWithoutAnimation([&] {
        cell.setHidden(false);
        cell.setFrame(start);
        cell.setAlpha(alpha);
    });
}

// Geometry queries

Rect TableView::rectForSection(int section) {
    reloadIfNeeded();
    if (section < 0 || section >= geometry_.numberOfSections()) return {};
    return {0, geometry_.sectionY(section), bounds().width(), geometry_.sectionHeight(section)};
}

Rect TableView::rectForHeaderInSection(int section) {
    reloadIfNeeded();
    if (section < 0 || section >= geometry_.numberOfSections()) return {};
    return {0, geometry_.sectionY(section), bounds().width(), geometry_.headerHeight(section)};
}

Rect TableView::rectForFooterInSection(int section) {
    reloadIfNeeded();
    if (section < 0 || section >= geometry_.numberOfSections()) return {};
    return {0, geometry_.footerY(section), bounds().width(), geometry_.footerHeight(section)};
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& indexPath) {
    reloadIfNeeded();
    if (!geometry_.contains(indexPath)) return {};
    // The row's place in the geometry, without the offset of an open swipe or a reordering;
    // displayRectForRow adds those.
    return {rowInsetX(), geometry_.rowY(indexPath), rowWidth(), geometry_.rowHeight(indexPath)};
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    reloadIfNeeded();
    // The right edge is exclusive: at a width of 320, an x of 320 is outside. The side margins of
    // the inset grouped style count as part of the row.
    if (point.x < 0 || point.x >= bounds().width()) return std::nullopt;
    return geometry_.rowAtY(point.y);
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) {
    layoutForQuery();
    for (const auto& [indexPath, candidate] : visibleCells_) {
        if (candidate.get() == &cell) return indexPath;
    }
    return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
    reloadIfNeeded();
    return geometry_.rowsBetween(rect.minY(), rect.maxY());
}

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(const IndexPath& indexPath) {
    layoutForQuery();
    const auto found = visibleCells_.find(indexPath);
    // During a layout the map can hold cells that are measured but not placed. They are not
    // reported as shown.
    if (found == visibleCells_.end() || found->second->superview().get() != this) return nullptr;
    return found->second;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
    layoutForQuery();
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& [indexPath, cell] : visibleCells_) {
        if (cell->superview().get() == this) cells.push_back(cell);
    }
    return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
    layoutForQuery();
    std::vector<IndexPath> rows;
    for (const auto& [indexPath, cell] : visibleCells_) {
        if (cell->superview().get() == this) rows.push_back(indexPath);
    }
    return rows;
}

std::shared_ptr<View> TableView::headerViewForSection(int section) {
    layoutForQuery();
    const auto found = headerViews_.find(section);
    return found == headerViews_.end() ? nullptr : found->second;
}

std::shared_ptr<View> TableView::footerViewForSection(int section) {
    layoutForQuery();
    const auto found = footerViews_.find(section);
    return found == footerViews_.end() ? nullptr : found->second;
}

void TableView::scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position, bool animated) {
    layoutForQuery();
    if (!geometry_.contains(indexPath)) {
        core::Log::error(kTableLogTag, "scrolling to a row that does not exist");
        return;
    }
    // A function rather than a value, because the passes below need the target worked out again
    // after new rows have been measured.
    const auto targetOffset = [&] {
        const EdgeInsets inset = adjustedContentInset();
        const double height = bounds().height();
        const double top = geometry_.rowY(indexPath);
        const double bottom = top + geometry_.rowHeight(indexPath);
        // A pinned header covers the top of the visible area.
        const double covered = style_ == TableViewStyle::plain ? geometry_.headerHeight(indexPath.section) : 0;
        const double offset = contentOffset().y;
        double y = offset;
        switch (position) {
        case TableViewScrollPosition::top: y = top - inset.top - covered; break;
        // Centres the row in the part that the insets leave free. With a row from 1000 to 1044, a
        // height of 800 and a top inset of 100, y is 1022 - 450 = 572, which puts the row's centre
        // at 450, midway between 100 and 800.
        case TableViewScrollPosition::middle: y = (top + bottom) / 2 - (inset.top + height - inset.bottom) / 2; break;
        case TableViewScrollPosition::bottom: y = bottom - height + inset.bottom; break;
        // Scrolls as little as possible: down or up to the nearer edge if the row is partly or
        // wholly hidden there, and not at all if it is in view.
        case TableViewScrollPosition::none:
            if (top < offset + inset.top + covered) {
                y = top - inset.top - covered;
            } else if (bottom > offset + height - inset.bottom) {
                y = bottom - height + inset.bottom;
            }
            break;
        }
        return std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
    };
    if (animated) {
        // The target is computed once, from the heights known now. Rows between here and there may
        // still be estimates.
        setContentOffset({contentOffset().x, targetOffset()}, true);
        return;
    }
    // Rows measured on arrival may move the row; a few rounds settle it.
    for (int pass = 0; pass < kMaxMeasurePasses; ++pass) {
        const double y = targetOffset();
        // Less than half a point from the target counts as arrived, which also ends the loop when
        // the offset is clamped at an end of the content.
        if (std::abs(y - contentOffset().y) < 0.5) break;
        setContentOffset({contentOffset().x, y}, false);
        layoutForQuery();
    }
}

// Selection

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selectedRows_.empty()) return std::nullopt;
    // The set is ordered, so with several rows selected this is the first by index path and not
    // the one selected last.
    return *selectedRows_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
    return {selectedRows_.begin(), selectedRows_.end()};
}

// Selection by code: the delegate's will and did calls belong to selectByTap and are not made
// here. A row that does not exist is ignored and leaves the selection as it was.
void TableView::selectRowAtIndexPath(const IndexPath& indexPath, bool animated, TableViewScrollPosition position) {
    reloadIfNeeded();
    if (!geometry_.contains(indexPath)) return;
    if (!allowsMultipleSelection_) {
        for (const auto& other : std::set<IndexPath>(selectedRows_)) {
            if (other != indexPath) setSelected(other, false, animated);
        }
    }
    setSelected(indexPath, true, animated);
    // With none the table does not scroll here, whereas scrollToRowAtIndexPath itself takes none
    // to mean the smallest scroll that shows the row.
    if (position != TableViewScrollPosition::none) scrollToRowAtIndexPath(indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& indexPath, bool animated) {
    setSelected(indexPath, false, animated);
}

void TableView::setSelected(const IndexPath& indexPath, bool selected, bool animated) {
    if (selected) {
        // selectedRows_ holds the truth and the cell just mirrors it. A row off screen can be
        // selected without a cell, and placeCell passes the state on when it appears.
        selectedRows_.insert(indexPath);
    } else {
        selectedRows_.erase(indexPath);
    }
    const auto found = visibleCells_.find(indexPath);
    if (found != visibleCells_.end()) found->second->setSelected(selected, animated);
}

void TableView::handleTap(TapGestureRecognizer& tap) {
    if (tap.state() != State::recognized) return;
    const Point point = tap.locationInView(this);
    // With a row's actions open, a tap runs an action or closes them.
    if (swipe_->handleTap(point)) return;
    if (!allowsSelection_ || touchSelectsNothing()) return;
    const auto indexPath = indexPathForRowAtPoint(point);
    if (!indexPath) return;
    const auto delegate = this->delegate();
    if (delegate && !delegate->shouldHighlightRowAtIndexPath(*this, *indexPath)) return;
    // Tapping a selected row deselects it in multiple selection. In single selection the tap
    // selects it again, and the delegate is told again.
    if (allowsMultipleSelection_ && selectedRows_.contains(*indexPath)) {
        deselectByTap(*indexPath);
    } else {
        selectByTap(*indexPath);
    }
}

void TableView::selectByTap(const IndexPath& indexPath) {
    const auto delegate = this->delegate();
    // The delegate may answer with another row, which is then selected instead, or with none to
    // refuse. Its answer is checked against the geometry because it need not be an existing row.
    const auto target = delegate ? delegate->willSelectRowAtIndexPath(*this, indexPath) : indexPath;
    if (!target || !geometry_.contains(*target)) return;
    if (!allowsMultipleSelection_) {
        // Works on a copy, since deselectByTap erases from the set. Former rows are deselected
        // before the new one is selected, so the delegate hears the deselection first.
        for (const auto& other : std::set<IndexPath>(selectedRows_)) {
            if (other != *target) deselectByTap(other);
        }
    }
    setSelected(*target, true, false);
    if (delegate) delegate->didSelectRowAtIndexPath(*this, *target);
}

void TableView::deselectByTap(const IndexPath& indexPath) {
    const auto delegate = this->delegate();
    const auto target = delegate ? delegate->willDeselectRowAtIndexPath(*this, indexPath) : indexPath;
    // The delegate can redirect this to another row as well; a row that is not selected leaves
    // things unchanged, and no did call follows.
    if (!target || !selectedRows_.contains(*target)) return;
    setSelected(*target, false, false);
    if (delegate) delegate->didDeselectRowAtIndexPath(*this, *target);
}

// Gestures

bool TableView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    // Compares ownership before casting: the static_cast is valid because the swipe controller's
    // recognizer is the pan it made. Recognizers that belong to neither controller nor the tap are
    // left to the scroll view.
    if (swipe_->ownsRecognizer(recognizer)) return swipe_->shouldBegin(static_cast<PanGestureRecognizer&>(recognizer));
    if (reorder_->ownsRecognizer(recognizer)) {
        return reorder_->shouldBegin(static_cast<LongPressGestureRecognizer&>(recognizer));
    }
    // With selection turned off the tap is still needed while a row is open, because it is what
    // runs an action or closes the row.
    if (&recognizer == tap_.lock().get()) return allowsSelection_ || swipe_->row().has_value();
    return ScrollView::gestureRecognizerShouldBegin(recognizer);
}

// Swipe actions

std::optional<IndexPath> TableView::indexPathForSwipedRow() const { return swipe_->row(); }

void TableView::closeSwipeActions(bool animated) { swipe_->close(animated); }

void TableView::adjustedContentInsetDidChange() {
    ScrollView::adjustedContentInsetDidChange();
    // Pinned headers and footers are placed by these insets, so they have to be laid out again.
    setNeedsLayout();
}

// Sizes

Size TableView::contentSizeThatFits(double width) {
    reloadIfNeeded();
    const Rect frame = this->frame();
    // The measuring helpers read the width from bounds, so the table takes on the requested width
    // for the time being and gets its old frame back at the end.
    if (width != bounds().width()) setFrame({frame.origin, {width, frame.height()}});
    if (measuredWidth_ != width) invalidateAutomaticHeights();
    for (int section = 0; section < geometry_.numberOfSections(); ++section) {
        for (int row = 0; row < geometry_.numberOfRows(section); ++row) {
            const IndexPath indexPath{section, row};
            if (geometry_.isRowMeasured(indexPath)) continue;
            const auto shown = visibleCells_.find(indexPath);
            const auto cell = shown != visibleCells_.end() ? shown->second : makeCell(indexPath);
            geometry_.setRowHeight(indexPath, fittedHeight(*cell, rowWidth()), true);
            // Returned to the reuse queue right after measuring, so the next row can use the same
            // cell instead of each row keeping one. There is no index path because the cell was
            // not displayed.
            if (shown == visibleCells_.end()) recycleCell(cell, std::nullopt);
        }
    }
    if (width != frame.width()) setFrame(frame);
    setContentSize({bounds().width(), geometry_.contentHeight()});
    return {width, geometry_.contentHeight()};
}

Size TableView::sizeThatFits(Size size) const {
    // Answers from the content size set last, without loading or measuring, so it may rest on
    // estimates where contentSizeThatFits does not. A width of 0 or less means the current one.
    return {size.width > 0 ? size.width : bounds().width(), contentSize().height};
}

}  // namespace ui

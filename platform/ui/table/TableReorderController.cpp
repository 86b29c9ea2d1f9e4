/*
 * Turns a long press into a row move, with reorder_ as the one record of it: empty means that no
 * row moves, and the queries then give neutral answers. The press goes through shouldBegin, then
 * begin, move for each change, and end. While the row is held, geometry_ is left as it is;
 * movingCellY and shift describe the differences, and a layout pass shows them. Near an edge a
 * repeating timer scrolls the table and feeds the finger's unchanged height back into move.
 */
#include "ui/table/TableReorderController.h"

#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/table/TableSwipeController.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using State = GestureRecognizerState;

constexpr double kReorderAnimationDuration = 0.2;
// The shadow of a row picked up to move.
constexpr double kLiftedShadowOpacity = 0.25;

}  // namespace

TableReorderController::TableReorderController(TableView& table) : table_(table) {}

// The timer's callback holds a plain this, so the timer must not outlive the controller.
TableReorderController::~TableReorderController() { stopEdgeScrolling(); }

std::shared_ptr<LongPressGestureRecognizer> TableReorderController::makeRecognizer() {
    // The recognizer may outlive the table in the middle of a gesture; it
    // reaches the controller only while the table, its owner, is its view.
    auto press = std::make_shared<LongPressGestureRecognizer>([this](GestureRecognizer& recognizer) {
        if (recognizer.view()) handlePress(static_cast<LongPressGestureRecognizer&>(recognizer));
    });
    press_ = press;
    return press;
}

bool TableReorderController::ownsRecognizer(const GestureRecognizer& recognizer) const {
    // An expired press_ gives null, which equals no recognizer's address.
    return &recognizer == press_.lock().get();
}

bool TableReorderController::shouldBegin(LongPressGestureRecognizer& press) {
    // A row with open swipe actions and a moving row exclude each other; the swipe controller
    // refuses to begin during a move in the same way.
    if (table_.swipe_->row() || reorder_) return false;
    const auto dataSource = table_.dataSource();
    const auto row = table_.indexPathForRowAtPoint(press.locationInView(&table_));
    // The row needs a visible cell because begin lifts that cell. The data source is asked last,
    // once the other conditions hold.
    return dataSource && row && table_.visibleCells_.contains(*row) && dataSource->canMoveRowAtIndexPath(table_, *row);
}

std::optional<IndexPath> TableReorderController::movingRow() const {
    if (!reorder_) return std::nullopt;
    return reorder_->from;
}

std::optional<double> TableReorderController::movingCellY(const IndexPath& indexPath) const {
    if (!reorder_ || reorder_->from != indexPath) return std::nullopt;
    return reorder_->cellY;
}

// Only rows between the old and the new place shift, by the moving row's height. With a height of
// 44, a move from row 1 to row 3 shifts rows 2 and 3 by -44, and a move from row 3 to row 1 shifts
// rows 1 and 2 by 44. The moving row itself gets 0, as its place comes from movingCellY.
double TableReorderController::shift(const IndexPath& indexPath) const {
    if (!reorder_ || indexPath == reorder_->from) return 0;
    const double height = table_.geometry_.rowHeight(reorder_->from);
    const IndexPath& from = reorder_->from;
    const IndexPath& to = reorder_->to;
    if (from < to && from < indexPath && indexPath <= to) return -height;
    if (to < from && to <= indexPath && indexPath < from) return height;
    return 0;
}

void TableReorderController::handlePress(LongPressGestureRecognizer& press) {
    switch (press.state()) {
    case State::began: {
        const Point location = press.locationInView(&table_);
        if (const auto row = table_.indexPathForRowAtPoint(location)) begin(*row, location);
        break;
    }
    case State::changed: move(press.locationInView(&table_)); break;
    case State::ended: end(true); break;
    case State::cancelled: end(false); break;
    default: break;
    }
}

void TableReorderController::begin(const IndexPath& indexPath, Point location) {
    const auto found = table_.visibleCells_.find(indexPath);
    // Without a cell reorder_ stays empty, and the later move and end calls of this press return
    // at once.
    if (found == table_.visibleCells_.end()) return;
    table_.setContentOffset(table_.contentOffset(), false);
    const auto cell = found->second;
    const double cellY = cell->frame().y();
    // from and to start equal, so no row shifts yet. A finger at 130 on a cell whose top is at
    // 100, with the table scrolled to 80, gives a grab offset of 30 and a finger height of 50.
    reorder_ = Reorder{indexPath, indexPath, cell, location.y - cellY, cellY, location.y - table_.contentOffset().y};
    table_.bringSubviewToFront(cell.get());
    cell->layer()->setShadowColor(Color::black());
    cell->layer()->setShadowOffset({0, 2});
    cell->layer()->setShadowRadius(8);
    cell->layer()->setShadowOpacity(kLiftedShadowOpacity);
}

void TableReorderController::move(Point location) {
    if (!reorder_) return;
    const TableGeometry& geometry = table_.geometry_;
    // Kept relative to the visible area so that follow can rebuild the table position after a
    // scroll. It is set before updateEdgeScrolling, which reads it.
    reorder_->fingerY = location.y - table_.contentOffset().y;
    const double height = geometry.rowHeight(reorder_->from);
    // The cell stays between the table header and the table footer. With a header of 50, a footer
    // top of 500 and a row of 44, its top ranges from 50 to 456.
    const double maxY = std::max(0.0, geometry.tableFooterY() - height);
    reorder_->cellY = std::clamp(location.y - reorder_->grabOffset, geometry.tableHeaderHeight(), maxY);
    View::performWithoutAnimation([&] { reorder_->cell->setFrame(table_.displayRectForRow(reorder_->from)); });
    updateEdgeScrolling();

    // The middle of the held cell picks the target, not the finger, so the result does not depend
    // on where the row was grabbed.
    IndexPath target = proposedDestination(reorder_->cellY + height / 2);
    if (const auto delegate = table_.delegate()) {
        target = delegate->targetIndexPathForMoveFromRowAtIndexPath(table_, reorder_->from, target);
    }
    const bool sameSection = target.section == reorder_->from.section;
    // Within its own section the moving row is not counted, so in a section of three rows the last
    // target is row 2. Another section of three rows also takes row 3, which appends. A target
    // outside these bounds, which a delegate may return, leaves the previous one in force.
    const bool valid = target.section >= 0 && target.section < geometry.numberOfSections() && target.row >= 0 &&
                       target.row <= geometry.numberOfRows(target.section) - (sameSection ? 1 : 0);
    if (!valid || target == reorder_->to) return;
    reorder_->to = target;
    // Reached only when the target changes, so small finger movements start no new animation.
    View::animate(kReorderAnimationDuration, [&] {
        table_.setNeedsLayout();
        table_.layoutIfNeeded();
    });
}

void TableReorderController::follow() {
    if (!reorder_) return;
    // The x of 0 is a filler; move reads only y.
    move({0, reorder_->fingerY + table_.contentOffset().y});
}

IndexPath TableReorderController::proposedDestination(double y) const {
    const TableGeometry& geometry = table_.geometry_;
    const IndexPath from = reorder_ ? reorder_->from : IndexPath{};
    IndexPath proposed = from;
    // The geometry does not include the shifts, so rows are found at their resting places. The
    // section search that follows spans half a point, because sectionsBetween returns nothing for
    // an empty range at a section's very top.
    if (const auto row = geometry.rowAtY(y)) {
        proposed = *row;
    } else if (const auto sections = geometry.sectionsBetween(y, y + 0.5); !sections.empty()) {
        // Over a header: the section's start; over a footer: its end.
        const int section = sections.front();
        const bool inHeader = y < geometry.sectionY(section) + geometry.headerHeight(section);
        proposed = {section, inHeader ? 0 : geometry.numberOfRows(section)};
    } else if (geometry.numberOfSections() > 0) {
        // Above all sections the row goes to the start of the first, below them to the end of the
        // last.
        const int last = y < geometry.tableHeaderHeight() ? 0 : geometry.numberOfSections() - 1;
        proposed = {last, y < geometry.tableHeaderHeight() ? 0 : geometry.numberOfRows(last)};
    }
    // Brings an end position back into range when the section is the row's own: over the footer of
    // its three rows the proposal is 3, and it becomes 2. The inner max keeps the clamp's upper
    // bound from falling below 0.
    const int maxRow = geometry.numberOfRows(proposed.section) - (proposed.section == from.section ? 1 : 0);
    proposed.row = std::clamp(proposed.row, 0, std::max(0, maxRow));
    return proposed;
}

void TableReorderController::end(bool drop) {
    if (!reorder_) return;
    stopEdgeScrolling();
    // Copied and cleared before any outside call, so that the data source and the layout find no
    // move under way and a nested end returns at once.
    const Reorder reorder = *reorder_;
    reorder_.reset();
    const auto dataSource = table_.dataSource();
    const auto& cell = reorder.cell;
    cell->layer()->setShadowOpacity(0);
    if (drop && dataSource && reorder.to != reorder.from) {
        // The data source changes first, then the table is told of the same move.
        dataSource->moveRowAtIndexPath(table_, reorder.from, reorder.to);
        TableBatchUpdate update;
        update.moveRow(reorder.from, reorder.to);
        table_.applyUpdate(update, {});
        return;
    }
    // For a cancelled press or a drop in place: with reorder_ empty, shift gives 0 and the layout
    // brings the rows back to rest.
    View::animate(kReorderAnimationDuration, [&] {
        table_.setNeedsLayout();
        table_.layoutIfNeeded();
    });
}

// Scrolling at the edges

double TableReorderController::edgeScrollSpeed() const {
    if (!reorder_) return 0;
    const EdgeInsets inset = table_.adjustedContentInset();
    const double top = inset.top;
    const double bottom = table_.bounds().height() - inset.bottom;
    // In a visible height of 120 or less the two zones would meet, so there is no edge scrolling
    // at all.
    if (bottom - top <= 2 * kEdgeScrollZone) return 0;
    const double y = reorder_->fingerY;
    const double offset = table_.contentOffset().y;
    // Deeper into the zone, faster; none where the content ends.
    if (y < top + kEdgeScrollZone && offset > table_.minimumContentOffset().y) {
        // With top at 0 and the finger at 15, the depth is (60 - 15) / 60 = 0.75 and the speed
        // -675. A finger beyond the edge counts as depth 1.
        const double depth = std::clamp((top + kEdgeScrollZone - y) / kEdgeScrollZone, 0.0, 1.0);
        return -kMaxEdgeScrollSpeed * depth;
    }
    if (y > bottom - kEdgeScrollZone && offset < table_.maximumContentOffset().y) {
        const double depth = std::clamp((y - (bottom - kEdgeScrollZone)) / kEdgeScrollZone, 0.0, 1.0);
        return kMaxEdgeScrollSpeed * depth;
    }
    return 0;
}

void TableReorderController::updateEdgeScrolling() {
    if (edgeScrollSpeed() == 0) {
        stopEdgeScrolling();
        return;
    }
    // A running timer is kept, as each step works out the speed afresh from the finger's height.
    if (edgeScrollTimer_) return;
    // The finger may rest: the timer keeps the table scrolling under it.
    edgeScrollTimer_ = core::Timer::schedule(kEdgeScrollIntervalMs, true, core::weakSelf(&table_),
                                             [this](core::Timer&) { stepEdgeScrolling(); });
}

void TableReorderController::stepEdgeScrolling() {
    const double speed = edgeScrollSpeed();
    if (speed == 0) {
        stopEdgeScrolling();
        return;
    }
    const Point offset = table_.contentOffset();
    // At full speed a step is 900 * 16 / 1000 = 14.4 points; the clamp makes the last step stop
    // exactly at the end of the content.
    const double y = std::clamp(offset.y + speed * kEdgeScrollIntervalMs / 1000.0, table_.minimumContentOffset().y,
                                table_.maximumContentOffset().y);
    table_.setContentOffset({offset.x, y}, false);
    // The content has moved under the finger, so the held cell's place and its target must be
    // worked out again.
    follow();
}

void TableReorderController::stopEdgeScrolling() {
    if (!edgeScrollTimer_) return;
    edgeScrollTimer_->invalidate();
    // Cleared as well as invalidated, since updateEdgeScrolling schedules a new timer only when
    // this is empty.
    edgeScrollTimer_.reset();
}

}  // namespace ui

/*
 * Slides a row aside to uncover its actions, one row at a time, with swipe_ holding the open row,
 * its offset, its actions view and a generation number. A pan passes through shouldBegin, which
 * prepares the actions in pending_, then handlePan, which opens the row, drags it and settles it
 * open, closed or performed. Offsets count leftwards from 0, and layout turns the current one into
 * frames for the cell and the actions view. Callbacks that come back later compare generations, so
 * that they act only on the swipe they were made for.
 */
#include "ui/table/TableSwipeController.h"

#include "core/WeakSelf.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/table/TableReorderController.h"
#include "ui/table/TableSwipeActionsView.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"
#include "ui/table/TableViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using State = GestureRecognizerState;

// A swipe released faster than this (points per second) opens or closes
// the actions whatever its distance.
constexpr double kSwipeFlickVelocity = 300;
// A swipe across this part of the row performs the first action.
constexpr double kFullSwipeFraction = 0.6;
constexpr double kSwipeAnimationDuration = 0.25;

}  // namespace

TableSwipeController::TableSwipeController(TableView& table) : table_(table) {}

TableSwipeController::~TableSwipeController() = default;

std::shared_ptr<PanGestureRecognizer> TableSwipeController::makeRecognizer() {
    // The recognizer may outlive the table in the middle of a gesture; it
    // reaches the controller only while the table, its owner, is its view.
    auto pan = std::make_shared<PanGestureRecognizer>([this](GestureRecognizer& recognizer) {
        if (recognizer.view()) handlePan(static_cast<PanGestureRecognizer&>(recognizer));
    });
    pan_ = pan;
    return pan;
}

bool TableSwipeController::ownsRecognizer(const GestureRecognizer& recognizer) const {
    // Once the recognizer is gone the lock gives null, which matches nothing.
    return &recognizer == pan_.lock().get();
}

double TableSwipeController::offsetFor(const IndexPath& indexPath) const {
    // An empty row never equals an index path, so with nothing open each row gets 0.
    return swipe_.row == indexPath ? swipe_.offset : 0;
}

bool TableSwipeController::shouldBegin(PanGestureRecognizer& pan) {
    // Drops the actions prepared for an earlier pan that never reached its began state.
    pending_.reset();
    const Point moved = pan.translationInView(&table_);
    // An equally steep diagonal counts as vertical and is refused.
    if (std::abs(moved.x) <= std::abs(moved.y) || table_.reorder_->isMoving()) return false;
    const Point now = pan.locationInView(&table_);
    // The row is the one where the touch started, not the one under the finger now: at x = 200
    // after a move of -12, the start was at 212.
    const auto row = table_.indexPathForRowAtPoint({now.x - moved.x, now.y - moved.y});
    if (!row) return false;
    // An open row is dragged either way; others only open leftwards.
    if (swipe_.row) return *row == *swipe_.row;
    if (moved.x >= 0) return false;
    auto configuration = trailingActions(*row);
    if (!configuration) return false;
    // Kept for the began state, so that the delegate is asked for the actions just once per
    // gesture.
    pending_.emplace(*row, std::move(*configuration));
    return true;
}

void TableSwipeController::handlePan(PanGestureRecognizer& pan) {
    switch (pan.state()) {
    case State::began:
        // With a row already open pending_ is empty, and the pan goes on with that row.
        if (!swipe_.row && pending_) begin(pending_->first, pending_->second);
        pending_.reset();
        // Taking hold of the row again keeps a late close from ending it.
        ++swipe_.generation;
        // The drag is measured from here: an open row at 148 pulled 48 to the right gives 148 - 48
        // = 100.
        swipe_.startOffset = swipe_.offset;
        break;
    case State::changed: move(swipe_.startOffset - pan.translationInView(&table_).x); break;
    case State::ended: end(pan.velocityInView(&table_).x); break;
    case State::cancelled: close(true); break;
    default: break;
    }
}

std::optional<SwipeActionsConfiguration> TableSwipeController::trailingActions(const IndexPath& indexPath) {
    const auto delegate = table_.delegate();
    if (delegate) {
        // A configuration from the delegate decides the matter, even an empty one, which means no
        // swipe. Only when it gives none does the standard delete action come into question.
        if (auto configuration = delegate->trailingSwipeActionsConfigurationForRowAtIndexPath(table_, indexPath)) {
            if (configuration->actions().empty()) return std::nullopt;
            return configuration;
        }
    }
    const auto dataSource = table_.dataSource();
    if (!dataSource || !dataSource->canEditRowAtIndexPath(table_, indexPath)) return std::nullopt;
    // Without a delegate an editable row counts as removable.
    const auto style =
        delegate ? delegate->editingStyleForRowAtIndexPath(table_, indexPath) : TableViewCellEditingStyle::remove;
    if (style != TableViewCellEditingStyle::remove) return std::nullopt;
    return SwipeActionsConfiguration::configurationWithActions({standardDeleteAction(indexPath)});
}

std::shared_ptr<ContextualAction> TableSwipeController::standardDeleteAction(const IndexPath& indexPath) {
    const auto delegate = table_.delegate();
    std::optional<std::string> title;
    if (delegate) title = delegate->titleForDeleteConfirmationButtonForRowAtIndexPath(table_, indexPath);
    // The handler holds the table weakly, as the action may outlive it. It still calls completion
    // when there is no table, data source or open row left.
    return ContextualAction::contextualActionWithStyle(
        ContextualActionStyle::destructive, title.value_or("Delete"),
        [weak = core::weakSelf(&table_)](ContextualAction&, View&,
                                         const ContextualAction::CompletionHandler& completion) {
            const auto table = weak.lock();
            const auto dataSource = table ? table->dataSource() : nullptr;
            // The row the actions belong to now, should rows have moved since.
            const auto row = table ? table->swipe_->row() : std::nullopt;
            if (dataSource && row) dataSource->commitEditingStyle(*table, TableViewCellEditingStyle::remove, *row);
            completion(true);
        });
}

void TableSwipeController::begin(const IndexPath& indexPath, SwipeActionsConfiguration configuration) {
    const auto cell = table_.visibleCells_.find(indexPath);
    // With no visible cell swipe_ keeps its empty row, so the move and end calls that follow do
    // nothing.
    if (cell == table_.visibleCells_.end()) return;
    swipe_.row = indexPath;
    swipe_.configuration = std::move(configuration);
    swipe_.offset = 0;
    swipe_.actionsView = std::make_shared<TableSwipeActionsView>(swipe_.configuration.actions());
    // Below the cell, so that the actions never cover the row's content.
    table_.insertSubviewBelow(swipe_.actionsView, cell->second.get());
    layout();
    // Told last, when swipe_ is complete; finishClosing sends the matching didEndEditing call.
    if (auto delegate = table_.delegate()) delegate->willBeginEditingRowAtIndexPath(table_, indexPath);
}

void TableSwipeController::move(double offset) {
    if (!swipe_.row || !swipe_.actionsView) return;
    const double width = table_.rowWidth();
    offset = std::clamp(offset, 0.0, width);
    const bool fullSwipe = swipe_.configuration.performsFirstActionWithFullSwipe();
    // Without a full swipe the row stops where all buttons have their natural width.
    if (!fullSwipe) offset = std::min(offset, swipe_.actionsView->preferredWidth());
    // On a row 375 wide the first action takes over beyond 225 and gives way again when the finger
    // goes back. The flag is set before layout, which applies it.
    swipe_.actionsView->setFirstActionExpanded(fullSwipe && offset > width * kFullSwipeFraction);
    swipe_.offset = offset;
    layout();
}

void TableSwipeController::end(double velocityX) {
    if (!swipe_.row || !swipe_.actionsView) return;
    // A handler may close the swipe and so release swipe_.actionsView; this copy keeps the action
    // and the button passed to perform alive until it returns.
    const auto actionsView = swipe_.actionsView;
    if (actionsView->isFirstActionExpanded()) {
        animateTo(table_.rowWidth(), {});
        perform(actionsView->actions().front(), *actionsView->buttons().front());
        return;
    }
    const double preferred = actionsView->preferredWidth();
    const bool flickedOpen = velocityX < -kSwipeFlickVelocity;
    const bool flickedClosed = velocityX > kSwipeFlickVelocity;
    // Leftward velocity is negative. Without a flick the halfway point decides: with a preferred
    // width of 148, an offset above 74 opens the row and 74 itself closes it.
    if (flickedOpen || (!flickedClosed && swipe_.offset > preferred / 2)) {
        animateTo(preferred, {});
    } else {
        close(true);
    }
}

// The first block captures by reference, so it has to run before View::animate returns. The
// completion may be empty, and it runs whether or not the animation finished.
void TableSwipeController::animateTo(double offset, std::function<void()> completion) {
    View::animate(
        kSwipeAnimationDuration,
        [&] {
            swipe_.offset = offset;
            layout();
        },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

// Returns true for every tap while a row is open, so a tap outside the buttons just closes the
// row.
bool TableSwipeController::handleTap(Point point) {
    if (!swipe_.row) return false;
    const auto& actionsView = swipe_.actionsView;
    // A shared pointer of its own, so that the button outlives a handler that closes the swipe.
    std::shared_ptr<View> button;
    const auto action =
        actionsView ? actionsView->actionAtPoint(actionsView->convertPointFrom(point, &table_), &button) : nullptr;
    if (action && button) {
        perform(action, *button);
    } else {
        close(true);
    }
    return true;
}

// When animated, the row stays set until the animation's completion calls finishClosing, so the
// row still counts as open in the meantime. Without animation everything is over on return.
void TableSwipeController::close(bool animated) {
    if (!swipe_.row) return;
    if (!animated) {
        swipe_.offset = 0;
        layout();
        finishClosing();
        return;
    }
    // If the row is grabbed again or the swipe ends otherwise before the animation does, the
    // generation has moved on and the completion leaves the new state alone.
    animateTo(0, core::weakCallback(&table_, [generation = swipe_.generation](TableView& table) {
                  auto& swipe = *table.swipe_;
                  if (swipe.swipe_.row && swipe.swipe_.generation == generation) swipe.finishClosing();
              }));
}

void TableSwipeController::finishClosing() {
    const auto row = swipe_.row;
    if (swipe_.actionsView) swipe_.actionsView->removeFromSuperview();
    // Carried over the reset: a fresh Swipe would start its count again, and an old callback could
    // then match a later swipe.
    const uint64_t generation = swipe_.generation + 1;
    swipe_ = Swipe{};
    swipe_.generation = generation;
    if (!row) return;
    if (const auto cell = table_.visibleCells_.find(*row); cell != table_.visibleCells_.end()) {
        // swipe_ is already empty here, so offsetFor gives 0 for the row whose cell is being
        // placed.
        View::performWithoutAnimation([&] { cell->second->setFrame(table_.displayRectForRow(*row)); });
    }
    // Comes after the reset, so the delegate finds no open row and may begin something new.
    if (auto delegate = table_.delegate()) delegate->didEndEditingRowAtIndexPath(table_, row);
}

void TableSwipeController::layout() {
    // The open row may no longer exist in the geometry, in which case there is no rectangle to
    // compute.
    if (!swipe_.row || !swipe_.actionsView || !table_.geometry_.contains(*swipe_.row)) return;
    const Rect rect = table_.displayRectForRow(*swipe_.row);
    if (const auto cell = table_.visibleCells_.find(*swipe_.row); cell != table_.visibleCells_.end()) {
        cell->second->setFrame(rect);
    }
    const double rowEnd = table_.rowInsetX() + table_.rowWidth();
    // The view fills exactly the gap that the row leaves: with the row's end at 375 and an offset
    // of 148 it starts at 227.
    swipe_.actionsView->setFrame({rowEnd - swipe_.offset, rect.y(), swipe_.offset, rect.height()});
    // Called directly so that the buttons get their frames together with the view, inside the same
    // animation if one is being set up.
    swipe_.actionsView->layoutSubviews();
}

void TableSwipeController::perform(const std::shared_ptr<ContextualAction>& action, View& sourceView) {
    const auto& handler = action->handler();
    if (!handler) {
        close(true);
        return;
    }
    // The handler may call back much later. By then the swipe may have ended or been taken up
    // again by a new pan, and the generation check makes the call do nothing.
    handler(*action, sourceView, core::weakCallback(&table_, [generation = swipe_.generation](TableView& table, bool) {
        auto& swipe = *table.swipe_;
        // Whether it did its work or not, the action is over.
        if (swipe.swipe_.row && swipe.swipe_.generation == generation) swipe.close(true);
    }));
}

// Keeps the open swipe attached to its row when index paths change; destinationOf answers nothing
// for a removed row. The generation stays the same for a row that merely moved, so callbacks
// already handed out still apply to it.
void TableSwipeController::remap(const std::function<std::optional<IndexPath>(const IndexPath&)>& destinationOf) {
    if (!swipe_.row) return;
    if (const auto destination = destinationOf(*swipe_.row)) {
        swipe_.row = destination;
    } else {
        // The row went: its actions go with it.
        finishClosing();
    }
}

}  // namespace ui

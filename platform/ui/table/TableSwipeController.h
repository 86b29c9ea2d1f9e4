#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/scroll/IndexPath.h"
#include "ui/table/SwipeActionsConfiguration.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ui {

class ContextualAction;
class GestureRecognizer;
class PanGestureRecognizer;
class TableSwipeActionsView;
class TableView;
class View;

// The swipe actions of a table's rows: a sideways pan on a row that offers
// trailing actions slides it left over the actions; released past half the
// actions' width (or flicked) it stays open, else it closes; a swipe across
// most of the row performs the first action. While a row is open, a tap runs
// the action under it or closes the row, and scrolling closes it. Only one
// row is open at a time.
//
// The table owns its controller and asks it where the open row lies; the
// controller reaches the table's rows through the table.
class TableSwipeController {
public:
    explicit TableSwipeController(TableView& table);
    ~TableSwipeController();
    TableSwipeController(const TableSwipeController&) = delete;
    TableSwipeController& operator=(const TableSwipeController&) = delete;

    // The pan that drives swipes; the table adds it to its recognizers.
    std::shared_ptr<PanGestureRecognizer> makeRecognizer();
    bool ownsRecognizer(const GestureRecognizer& recognizer) const;
    bool shouldBegin(PanGestureRecognizer& pan);

    // The row whose actions show.
    const std::optional<IndexPath>& row() const { return swipe_.row; }
    // How far the row at indexPath has slid to the left (0 for other rows).
    double offsetFor(const IndexPath& indexPath) const;
    const std::shared_ptr<TableSwipeActionsView>& actionsView() const { return swipe_.actionsView; }

    // With a row open, a tap at point (table coordinates) runs the action
    // under it or closes the row; answers whether the tap was taken.
    bool handleTap(Point point);
    void close(bool animated);
    // Ends the swipe at once: the row is back in place, the delegate hears of it.
    void finishClosing();
    // Places the open row and its actions where the table's rows now lie.
    void layout();
    // After an update: the open row follows its row, or closes when it went.
    void remap(const std::function<std::optional<IndexPath>(const IndexPath&)>& destinationOf);

private:
    struct Swipe {
        std::optional<IndexPath> row;
        std::shared_ptr<TableSwipeActionsView> actionsView;
        SwipeActionsConfiguration configuration;
        // How far the row has slid to the left, and where the drag began.
        double offset = 0;
        double startOffset = 0;
        // Counts openings, so that a late close animation leaves a new swipe alone.
        uint64_t generation = 0;
    };

    void handlePan(PanGestureRecognizer& pan);
    std::optional<SwipeActionsConfiguration> trailingActions(const IndexPath& indexPath);
    std::shared_ptr<ContextualAction> standardDeleteAction(const IndexPath& indexPath);
    void begin(const IndexPath& indexPath, SwipeActionsConfiguration configuration);
    void move(double offset);
    void end(double velocityX);
    void animateTo(double offset, std::function<void()> completion);
    void perform(const std::shared_ptr<ContextualAction>& action, View& sourceView);

    TableView& table_;
    // Kept, like the table's other recognizers, by the view's recognizers.
    std::weak_ptr<PanGestureRecognizer> pan_;
    Swipe swipe_;
    // The swipe actions the pan found when it was asked to begin.
    std::optional<std::pair<IndexPath, SwipeActionsConfiguration>> pending_;
};

}  // namespace ui

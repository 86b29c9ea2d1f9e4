#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/scroll/IndexPath.h"

#include <memory>
#include <optional>

namespace core {
class Timer;
}

namespace ui {

class GestureRecognizer;
class LongPressGestureRecognizer;
class TableView;
class TableViewCell;

// Moving a table's rows: a long press picks up a row the data source lets
// move, the row follows the finger and the rows between make room; at the
// drop the data source hears moveRowAtIndexPath and the table updates. A row
// held near the top or bottom edge scrolls the table that way, faster the
// nearer the edge, so that it can reach rows out of view.
//
// The table owns its controller and asks it where the rows lie while one
// moves; the controller reaches the table's rows through the table.
class TableReorderController {
public:
    // How near the edge of the visible rows a held row starts the table
    // scrolling, and the fastest it scrolls (points per second).
    static constexpr double kEdgeScrollZone = 60;
    static constexpr double kMaxEdgeScrollSpeed = 900;
    // How often the edge scrolling steps.
    static constexpr int kEdgeScrollIntervalMs = 16;

    explicit TableReorderController(TableView& table);
    ~TableReorderController();
    TableReorderController(const TableReorderController&) = delete;
    TableReorderController& operator=(const TableReorderController&) = delete;

    // The long press that picks rows up; the table adds it to its recognizers.
    std::shared_ptr<LongPressGestureRecognizer> makeRecognizer();
    bool ownsRecognizer(const GestureRecognizer& recognizer) const;
    bool shouldBegin(LongPressGestureRecognizer& press);

    bool isMoving() const { return reorder_.has_value(); }
    // The row being moved, while one is.
    std::optional<IndexPath> movingRow() const;
    // Where the moving row's cell lies now, while one moves.
    std::optional<double> movingCellY(const IndexPath& indexPath) const;
    // How far the row at indexPath moves aside to make room for the moving row.
    double shift(const IndexPath& indexPath) const;
    // Puts the moving row back; with drop, the data source hears the move.
    void end(bool drop);

private:
    struct Reorder {
        IndexPath from;
        IndexPath to;
        std::shared_ptr<TableViewCell> cell;
        // Where the finger holds the cell, from its top, and where the cell's top
        // is.
        double grabOffset = 0;
        double cellY = 0;
        // The finger's height over the table's visible area.
        double fingerY = 0;
    };

    void handlePress(LongPressGestureRecognizer& press);
    void begin(const IndexPath& indexPath, Point location);
    // The finger is at location (table coordinates).
    void move(Point location);
    // Follows the finger at its height over the visible area, after a scroll.
    void follow();
    IndexPath proposedDestination(double y) const;
    // Points per second the table scrolls with the finger where it is:
    // negative upwards, 0 away from the edges.
    double edgeScrollSpeed() const;
    void updateEdgeScrolling();
    void stepEdgeScrolling();
    void stopEdgeScrolling();

    TableView& table_;
    std::weak_ptr<LongPressGestureRecognizer> press_;
    std::optional<Reorder> reorder_;
    std::shared_ptr<core::Timer> edgeScrollTimer_;
};

}  // namespace ui

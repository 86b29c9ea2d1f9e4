#pragma once

#include "ui/graphics/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class ImageView;
class TableView;
class View;
}  // namespace ui

// The long-press drag of the edited watchlist, one gesture at a time: a
// shadowed snapshot of the pressed row follows the finger up and down;
// whenever the finger is over another row, the dragged row moves there in
// one step (the rows between shift by one) and the owner moves its record
// the same way; at the end the snapshot settles back on the row and the
// owner hears that the drag is over. Animations take 0.25 s on the run
// loop's clock. A gesture that did not begin over a row moves nothing.
class PXMWatchListDrag {
public:
    // Moves the record at from to to (the records between shift by one).
    using MoveBlock = std::function<void(std::size_t from, std::size_t to)>;
    using EndBlock = std::function<void()>;

    static constexpr double kAnimationDuration = 0.25;
    static constexpr double kLiftScale = 1.05;
    static constexpr double kLiftAlpha = 0.98;

    PXMWatchListDrag(MoveBlock moveBlock, EndBlock endBlock);

    // Points are in the table's coordinates.
    void began(ui::TableView& table, ui::Point point);
    void changed(ui::TableView& table, ui::Point point);
    void ended(ui::TableView& table);

    const std::optional<std::size_t>& sourceRow() const { return sourceRow_; }
    const std::shared_ptr<ui::ImageView>& snapshot() const { return snapshot_; }

    // The record at from moved to to, as the list and the table do it.
    template <class T>
    static void moveElement(std::vector<T>& list, std::size_t from, std::size_t to) {
        if (from >= list.size() || to >= list.size() || from == to) return;
        if (from < to) {
            std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                        list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                        list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
        } else {
            std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to), list.begin() + static_cast<std::ptrdiff_t>(from),
                        list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
        }
    }

private:
    // The snapshot of a cell: no clipping, square corners, a shadow to the left.
    static std::shared_ptr<ui::ImageView> customSnapshoFromView(const ui::View& view);

    MoveBlock moveBlock_;
    EndBlock endBlock_;
    std::optional<std::size_t> sourceRow_;
    std::shared_ptr<ui::ImageView> snapshot_;
};

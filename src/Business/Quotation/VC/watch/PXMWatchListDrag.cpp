/*
 * Lifts a table row under a long press, carries it with the finger and settles it where it was
 * dropped. The lift records the source row and hides the real cell behind a snapshot; each move
 * over another row has the owner reorder its records, then moves the table row and updates the
 * source row. The end takes both fields away before its closing animation, so what finishes the
 * old drag cannot touch a new one.
 */
#include "Business/Quotation/VC/watch/PXMWatchListDrag.h"

#include "Extension/UIView+Snapshot.h"
#include "ui/controls/ImageView.h"
#include "ui/graphics/Color.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/view/Layer.h"

namespace {

constexpr double kDragShadowRadius = 5;
constexpr double kDragShadowOpacity = 0.4;

}  // namespace

PXMWatchListDrag::PXMWatchListDrag(MoveBlock moveBlock, EndBlock endBlock)
    : moveBlock_(std::move(moveBlock)), endBlock_(std::move(endBlock)) {}

std::shared_ptr<ui::ImageView> PXMWatchListDrag::customSnapshoFromView(const ui::View& view) {
    auto snapshot = std::make_shared<ui::ImageView>(zt_snapshot(view));
    snapshot->setFrame({0, 0, view.bounds().width(), view.bounds().height()});
    // The shadow falls outside the image's bounds, so clipping on the view or its layer would cut
    // it off.
    snapshot->setClipsToBounds(false);
    snapshot->layer()->setMasksToBounds(false);
    snapshot->layer()->setCornerRadius(0);
    snapshot->layer()->setShadowColor(ui::Color::black());
    snapshot->layer()->setShadowOffset({-5, 0});
    snapshot->layer()->setShadowRadius(kDragShadowRadius);
    snapshot->layer()->setShadowOpacity(kDragShadowOpacity);
    return snapshot;
}

void PXMWatchListDrag::began(ui::TableView& table, ui::Point point) {
    const auto indexPath = table.indexPathForRowAtPoint(point);
    if (!indexPath) return;
    const auto cell = table.cellForRowAtIndexPath(*indexPath);
    if (!cell) return;
    sourceRow_ = static_cast<std::size_t>(indexPath->row);
    snapshot_ = customSnapshoFromView(*cell);
    snapshot_->setCenter(cell->center());
    snapshot_->setAlpha(0);
    table.addSubview(snapshot_);
    const auto snapshot = snapshot_;
    // The completion runs after the animation and holds the cell weakly: a cell freed by then is
    // skipped.
    const std::weak_ptr<ui::TableViewCell> weakCell = cell;
    ui::View::animate(
        kAnimationDuration,
        [&] {
            snapshot->setCenter({snapshot->center().x, point.y});
            snapshot->setTransform(ui::AffineTransform::makeScale(kLiftScale, kLiftScale));
            snapshot->setAlpha(kLiftAlpha);
            cell->setAlpha(0);
        },
        [weakCell](bool) {
            if (const auto lifted = weakCell.lock()) lifted->setHidden(true);
        });
}

void PXMWatchListDrag::changed(ui::TableView& table, ui::Point point) {
    if (!sourceRow_ || !snapshot_) return;
    snapshot_->setCenter({snapshot_->center().x, point.y});
    const auto indexPath = table.indexPathForRowAtPoint(point);
    if (!indexPath || static_cast<std::size_t>(indexPath->row) == *sourceRow_) return;
    const auto target = static_cast<std::size_t>(indexPath->row);
    // The records change before the table row does. Going from row 2 to row 5 calls the block with
    // 2 and 5, then the source row becomes 5, so further moves over row 5 do nothing.
    if (moveBlock_) moveBlock_(*sourceRow_, target);
    table.moveRowAtIndexPath({indexPath->section, static_cast<int>(*sourceRow_)}, *indexPath);
    sourceRow_ = target;
}

void PXMWatchListDrag::ended(ui::TableView& table) {
    const auto snapshot = snapshot_;
    const auto source = sourceRow_;
    const auto cell = source ? table.cellForRowAtIndexPath({0, static_cast<int>(*source)}) : nullptr;
    // The snapshot and the source go at once, so a new press starts clean.
    snapshot_.reset();
    sourceRow_.reset();
    // The closing step owns copies of all it needs, the end block included, so it does not depend
    // on this object's fields.
    auto finish = [cell, snapshot, endBlock = endBlock_](bool) {
        if (cell) {
            cell->setHidden(false);
            cell->setAlpha(1);
        }
        if (snapshot) snapshot->removeFromSuperview();
        if (endBlock) endBlock();
    };
    // With no row lifted there is nothing to animate, yet the owner still hears the end.
    if (!snapshot) {
        finish(true);
        return;
    }
    ui::View::animate(
        kAnimationDuration,
        [&] {
            if (cell) snapshot->setCenter(cell->center());
            snapshot->setTransform(ui::AffineTransform());
            snapshot->setAlpha(0);
            if (cell) cell->setAlpha(1);
        },
        std::move(finish));
}

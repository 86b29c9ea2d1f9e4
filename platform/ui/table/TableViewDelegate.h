#pragma once

#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/scroll/IndexPath.h"
#include "ui/table/SwipeActionsConfiguration.h"
#include "ui/table/TableViewDataSource.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class TableView;
class TableViewCell;
class View;

// What a table asks and tells its delegate, besides the scroll view's
// messages. Every method has a default, so a delegate implements only what
// it needs; an answer of std::nullopt leaves the matter to the table's own
// settings. Tables hold their delegate weakly.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // Heights; TableView::kAutomaticDimension sizes the row, header or footer
    // by fitting its view.
    virtual std::optional<double> heightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return std::nullopt;
    }
    // A stand-in height for a row of automatic height until it is measured.
    virtual std::optional<double> estimatedHeightForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<double> heightForHeaderInSection(TableView& tableView, int section) {
        (void)tableView;
        (void)section;
        return std::nullopt;
    }
    virtual std::optional<double> heightForFooterInSection(TableView& tableView, int section) {
        (void)tableView;
        (void)section;
        return std::nullopt;
    }

    // Section headers and footers of the screen's own (usually dequeued
    // TableViewHeaderFooterViews); null shows the data source's title, if any.
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView& tableView, int section) {
        (void)tableView;
        (void)section;
        return nullptr;
    }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView& tableView, int section) {
        (void)tableView;
        (void)section;
        return nullptr;
    }

    // Display
    virtual void willDisplayCell(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {
        (void)tableView;
        (void)cell;
        (void)indexPath;
    }
    virtual void didEndDisplayingCell(TableView& tableView, TableViewCell& cell, const IndexPath& indexPath) {
        (void)tableView;
        (void)cell;
        (void)indexPath;
    }
    virtual void willDisplayHeaderView(TableView& tableView, View& view, int section) {
        (void)tableView;
        (void)view;
        (void)section;
    }
    virtual void willDisplayFooterView(TableView& tableView, View& view, int section) {
        (void)tableView;
        (void)view;
        (void)section;
    }

    // Selection by a person's tap (selectRowAtIndexPath from code asks nothing).
    // false: the tap neither highlights nor selects the row.
    virtual bool shouldHighlightRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return true;
    }
    // The row to select instead (usually the same), or none to select nothing.
    virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        return indexPath;
    }
    virtual void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
    }
    virtual std::optional<IndexPath> willDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        return indexPath;
    }
    virtual void didDeselectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
    }

    // Swipe actions at the trailing edge of a row. std::nullopt offers the
    // data source's editing action (see canEditRowAtIndexPath); an empty
    // configuration offers none.
    virtual std::optional<SwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAtIndexPath(
        TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return std::nullopt;
    }
    virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return TableViewCellEditingStyle::remove;
    }
    // The title of the standard delete action; std::nullopt: "Delete".
    virtual std::optional<std::string> titleForDeleteConfirmationButtonForRowAtIndexPath(TableView& tableView,
                                                                                         const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return std::nullopt;
    }
    // A row's swipe actions opened and closed again.
    virtual void willBeginEditingRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
    }
    virtual void didEndEditingRowAtIndexPath(TableView& tableView, const std::optional<IndexPath>& indexPath) {
        (void)tableView;
        (void)indexPath;
    }

    // Where a row being moved may go when the finger proposes a place.
    virtual IndexPath targetIndexPathForMoveFromRowAtIndexPath(TableView& tableView, const IndexPath& sourceIndexPath,
                                                               const IndexPath& proposedDestinationIndexPath) {
        (void)tableView;
        (void)sourceIndexPath;
        return proposedDestinationIndexPath;
    }
};

}  // namespace ui

#pragma once

#include "ui/scroll/IndexPath.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class TableView;
class TableViewCell;

// What a person can do to a row in editing: nothing, delete it, or insert one.
enum class TableViewCellEditingStyle { none, remove, insert };

// Tells a table what it shows. The counts and cells are required; the rest
// have defaults. Tables hold their data source weakly.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView& tableView) {
        (void)tableView;
        return 1;
    }
    virtual int numberOfRowsInSection(TableView& tableView, int section) = 0;
    // The cell for a row coming into view, usually dequeued from the table
    // (dequeueReusableCellWithIdentifier) and filled in.
    virtual std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) = 0;

    // Titles shown in the standard header or footer of a section.
    virtual std::optional<std::string> titleForHeaderInSection(TableView& tableView, int section) {
        (void)tableView;
        (void)section;
        return std::nullopt;
    }
    virtual std::optional<std::string> titleForFooterInSection(TableView& tableView, int section) {
        (void)tableView;
        (void)section;
        return std::nullopt;
    }

    // Whether a swipe may offer the row's editing action (deleting, unless
    // the delegate says otherwise) when the delegate gives no swipe actions.
    virtual bool canEditRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return false;
    }
    // A person confirmed the editing action: the data source changes its data
    // and then tells the table (deleteRowsAtIndexPaths).
    virtual void commitEditingStyle(TableView& tableView, TableViewCellEditingStyle style, const IndexPath& indexPath) {
        (void)tableView;
        (void)style;
        (void)indexPath;
    }

    // Whether a long press may pick the row up and move it.
    virtual bool canMoveRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
        return false;
    }
    // A person moved a row: the data source moves its record the same way.
    // The table has already moved the row; it must not be told again.
    virtual void moveRowAtIndexPath(TableView& tableView, const IndexPath& sourceIndexPath,
                                    const IndexPath& destinationIndexPath) {
        (void)tableView;
        (void)sourceIndexPath;
        (void)destinationIndexPath;
    }
};

}  // namespace ui

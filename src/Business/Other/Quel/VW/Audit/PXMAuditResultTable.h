#pragma once

#include "Business/Other/Quel/VW/Audit/PXMAuditStepModel.h"

#include <memory>
#include <vector>

namespace ui {
class TableView;
class TableViewCell;
struct IndexPath;
}  // namespace ui

// The table both funding progress screens (deposit and withdrawal) are
// built on: the timeline in the first section, then the order's detail and
// a note under it, on the list's dark background with rows as high as they
// need. The screens keep what differs: the detail cell, the note's text and
// colour, the buttons below the table.
class PXMAuditResultTable {
public:
    static constexpr const char* kProgressIcon = "icon_audit_step_progress";
    static constexpr const char* kSuccessIcon = "icon_audit_step_success";
    static constexpr const char* kErrorIcon = "icon_audit_step_error";
    static constexpr double kButtonHeight = 42;
    static constexpr int kStepSection = 0;
    // The note's type size and the dimming of its plain text.
    static constexpr double kNoteFont = 11;
    static constexpr double kNoteAlpha = 0.5;

    PXMAuditResultTable() = delete;

    // Styles the table and registers the timeline cell and the note cell;
    // the screen registers its own detail cell.
    static void setUp(ui::TableView& tableView);
    // The timeline cell of step indexPath.row.
    static std::shared_ptr<ui::TableViewCell> stepCell(ui::TableView& tableView, const ui::IndexPath& indexPath,
                                                       const std::vector<PXMAuditStepModel>& steps);
    // The note cell, unselectable, in small dimmed text on as many lines as
    // it needs; the screen sets its text.
    static std::shared_ptr<ui::TableViewCell> noteCell(ui::TableView& tableView);
};

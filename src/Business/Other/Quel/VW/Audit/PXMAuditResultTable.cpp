#include "Business/Other/Quel/VW/Audit/PXMAuditResultTable.h"

#include "Business/Other/Quel/VW/Audit/PXMRemitStepTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

namespace {

constexpr double kAuditResultTableEstimatedRowHeight = 100;
constexpr const char* kAuditResultTableNoteCell = "PXMAuditResultNoteCell";

}  // namespace

void PXMAuditResultTable::setUp(ui::TableView& tableView) {
    tableView.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    tableView.setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    tableView.setRowHeight(ui::TableView::kAutomaticDimension);
    tableView.setEstimatedRowHeight(kAuditResultTableEstimatedRowHeight);
    registeReuseCellsWithClasses<PXMRemitStepTVCL>(tableView);
    tableView.registerCellClass<ui::TableViewCell>(kAuditResultTableNoteCell);
}

std::shared_ptr<ui::TableViewCell> PXMAuditResultTable::stepCell(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath,
                                                                const std::vector<PXMAuditStepModel>& steps) {
    auto cell = std::dynamic_pointer_cast<PXMRemitStepTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMRemitStepTVCL>()));
    cell->updateStepModelWithindex(static_cast<std::size_t>(indexPath.row), steps);
    return cell;
}

std::shared_ptr<ui::TableViewCell> PXMAuditResultTable::noteCell(ui::TableView& tableView) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto cell = tableView.dequeueReusableCellWithIdentifier(kAuditResultTableNoteCell);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
    cell->setBackgroundColor(theme.darkBackgroundColor);
    cell->contentView()->setBackgroundColor(theme.darkBackgroundColor);
    auto& label = *cell->textLabel();
    label.setFont(ui::Font::system(kNoteFont));
    label.setTextColor(theme.titleColor.withAlpha(kNoteAlpha));
    label.setNumberOfLines(0);
    return cell;
}

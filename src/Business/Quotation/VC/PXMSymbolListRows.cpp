#include "Business/Quotation/VC/PXMSymbolListRows.h"

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMSymbolListRows::registerRows(ui::TableView& table) {
    registeReuseCellsWithClasses<PXMSymbolListTVCL, PXMSymbolListStyleChangeCL, PXMSymbolListStyleLineCL,
                                 PXMSymbolListStyleGridCL>(table);
}

double PXMSymbolListRows::rowHeightForStyle(int64_t style) {
    switch (style) {
    case PXMMarketPreferencesManager::kListStyleChange:
        return PXMSymbolListStyleChangeCL::tableViewRowHeight();
    case PXMMarketPreferencesManager::kListStyleGrid:
        return PXMSymbolListStyleGridCL::tableViewRowHeight();
    case PXMMarketPreferencesManager::kListStyleLine:
        return PXMSymbolListStyleLineCL::tableViewRowHeight();
    default:
        return PXMSymbolListTVCL::tableViewRowHeight();
    }
}

std::shared_ptr<ui::TableViewCell> PXMSymbolListRows::dequeueRow(ui::TableView& table, int64_t style,
                                                                 const ui::IndexPath& indexPath) {
    switch (style) {
    case PXMMarketPreferencesManager::kListStyleChange:
        return table.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListStyleChangeCL>(),
                                                       indexPath);
    case PXMMarketPreferencesManager::kListStyleGrid:
        return table.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListStyleGridCL>(),
                                                       indexPath);
    case PXMMarketPreferencesManager::kListStyleLine:
        return table.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListStyleLineCL>(),
                                                       indexPath);
    default:
        return table.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListTVCL>(), indexPath);
    }
}

void PXMSymbolListRows::bindSymbol(ui::TableViewCell& cell, const Symbol& symbol) {
    if (auto* columns = dynamic_cast<PXMSymbolListTVCL*>(&cell)) {
        columns->setSymbolModel(symbol);
    } else if (auto* change = dynamic_cast<PXMSymbolListStyleChangeCL*>(&cell)) {
        change->setSymbolModel(symbol);
    } else if (auto* line = dynamic_cast<PXMSymbolListStyleLineCL*>(&cell)) {
        line->setSymbolModel(symbol);
    }
}

void PXMSymbolListRows::bindGrid(ui::TableViewCell& cell, const std::vector<Symbol>& symbols) {
    if (auto* grid = dynamic_cast<PXMSymbolListStyleGridCL*>(&cell)) grid->setSymbolArray(symbols);
}

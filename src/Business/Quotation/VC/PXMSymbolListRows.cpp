/*
 * Maps a list style to its row class, height and table look, and fills rows from the symbol list.
 * A row is dequeued by style, then bound by its class, so the style used for dequeuing decides
 * which binding takes effect. In the grid a row stands for several records, and gridRecords and
 * redrawRecord convert between record index and row with the same cards-per-row constant. No state
 * is kept here: table, style and list come in with each call.
 */
#include "Business/Quotation/VC/PXMSymbolListRows.h"

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"

namespace {

constexpr double kSymbolListRowsSeparatorAlpha = 0.1;

}  // namespace

void PXMSymbolListRows::registerRows(ui::TableView& table) {
    // The classes named here must cover those dequeueRow asks for by identifier.
    registeReuseCellsWithClasses<PXMSymbolListTVCL, PXMSymbolListStyleChangeCL, PXMSymbolListStyleLineCL,
                                 PXMSymbolListStyleGridCL>(table);
}

// Height and row class must agree, so the cases match those of dequeueRow, with the custom-columns
// row as the fallback in both.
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
    // The tap block is set anew at each binding, because a reused row would otherwise still open
    // the record it showed before. It shares ownership of the record, which therefore stays valid
    // even after a reload has dropped it from the list.
    if (auto* columns = dynamic_cast<PXMSymbolListTVCL*>(&cell)) {
        columns->setSymbolModel(symbol);
        // A tap on a price opens the symbol's quote detail, where either side
        // can be traded: the side tapped is not carried over.
        columns->onSideTapBlock = [symbol](int64_t) {
            PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(symbol);
        };
    } else if (auto* change = dynamic_cast<PXMSymbolListStyleChangeCL*>(&cell)) {
        change->setSymbolModel(symbol);
    } else if (auto* line = dynamic_cast<PXMSymbolListStyleLineCL*>(&cell)) {
        line->setSymbolModel(symbol);
    }
}

void PXMSymbolListRows::bindGrid(ui::TableViewCell& cell, const std::vector<Symbol>& symbols) {
    if (auto* grid = dynamic_cast<PXMSymbolListStyleGridCL*>(&cell)) grid->setSymbolArray(symbols);
}

void PXMSymbolListRows::styleTable(ui::TableView& table, int64_t style) {
    // Both branches set the separator style, so a table that leaves the grid gets its lines back.
    if (style == PXMMarketPreferencesManager::kListStyleGrid) {
        table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    } else {
        table.setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
        table.setSeparatorColor(ui::Color::black(kSymbolListRowsSeparatorAlpha));
        table.setSeparatorInset({});
    }
    table.setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    if (auto skeleton = ui::SkeletonView::skeletonOf(table)) skeleton->setRowHeight(rowHeightForStyle(style));
}

PXMSymbolListRows::Symbol PXMSymbolListRows::recordAt(const std::vector<Symbol>& list, std::size_t index) {
    // A negative row cast to size_t becomes a huge index and so also yields null rather than a
    // read outside the list.
    return index < list.size() ? list[index] : nullptr;
}

std::vector<PXMSymbolListRows::Symbol> PXMSymbolListRows::gridRecords(const std::vector<Symbol>& list, int row) {
    std::vector<Symbol> records;
    constexpr int kCards = PXMSymbolListStyleGridCL::kCardsPerRow;
    // With three cards a row and 7 records, row 2 asks for indexes 6, 7 and 8; only 6 exists, so
    // the result holds one record. A row past the end gives an empty vector.
    for (int column = 0; column < kCards; ++column) {
        if (Symbol record = recordAt(list, static_cast<std::size_t>(row * kCards + column))) records.push_back(record);
    }
    return records;
}

// The index must lie inside the list, as list[index] is read unchecked outside the grid. In a grid
// of three, index 7 gives row 7 / 3 = 2, and records 6 to 8 are bound again together, since the
// cell takes its cards as one array.
void PXMSymbolListRows::redrawRecord(ui::TableView& table, int64_t style, const std::vector<Symbol>& list,
                                     std::size_t index) {
    const bool grid = style == PXMMarketPreferencesManager::kListStyleGrid;
    constexpr auto kCards = static_cast<std::size_t>(PXMSymbolListStyleGridCL::kCardsPerRow);
    const int row = static_cast<int>(grid ? index / kCards : index);
    const auto cell = table.cellForRowAtIndexPath({0, row});
    if (!cell) return;
    if (grid) {
        bindGrid(*cell, gridRecords(list, row));
    } else {
        bindSymbol(*cell, list[index]);
    }
}

std::string PXMSymbolListRows::symbolCodes(const std::vector<Symbol>& list) {
    std::string codes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comma goes before each code but the first, so two records give "A,B" and an empty
        // list gives an empty string. Entries must not be null.
        if (i > 0) codes += ",";
        codes += list[i]->symbolCode.value_or("");
    }
    return codes;
}

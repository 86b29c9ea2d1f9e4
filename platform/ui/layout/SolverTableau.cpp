/*
 * Stores rows in slots addressed by symbol id and maintains the column lists that say which rows
 * may hold a symbol. Adding a row or substituting into one appends to those lists, while removing
 * a row leaves its entries behind. Compaction clears such leftovers, either when a list is read or
 * when it has grown too long.
 */
#include "ui/layout/SolverTableau.h"

#include <algorithm>

namespace ui {

// Growing the storage may move the slots, so row pointers obtained from find do not survive this
// call.
void SolverTableau::addSymbol(SolverSymbol symbol) {
    if (symbol.id >= slots_.size()) {
        slots_.resize(symbol.id + 1);
    }
    slots_[symbol.id] = Slot{};
    slots_[symbol.id].symbol = symbol;
}

SolverRow* SolverTableau::find(SolverSymbol basic) {
    if (basic.id >= slots_.size() || !slots_[basic.id].basic) {
        return nullptr;
    }
    return &slots_[basic.id].row;
}

const SolverRow* SolverTableau::find(SolverSymbol basic) const {
    if (basic.id >= slots_.size() || !slots_[basic.id].basic) {
        return nullptr;
    }
    return &slots_[basic.id].row;
}

void SolverTableau::add(SolverSymbol basic, SolverRow row) {
    Slot& slot = slots_[basic.id];
    // Set before indexing, because indexing may compact a column, and compaction drops entries
    // whose symbol is not basic.
    slot.basic = true;
    slot.row = std::move(row);
    index(basic, slot.row);
}

SolverRow SolverTableau::take(SolverSymbol basic) {
    Slot& slot = slots_[basic.id];
    slot.basic = false;
    return std::move(slot.row);
}

bool SolverTableau::erase(SolverSymbol basic) {
    if (!find(basic)) {
        return false;
    }
    take(basic);
    return true;
}

void SolverTableau::release(SolverSymbol symbol) {
    erase(symbol);
    // The list lives in the symbol's own slot, so that slot is reset only after the loop.
    for (SolverSymbol basic : compacted(symbol)) {
        slots_[basic.id].row.remove(symbol);
    }
    slots_[symbol.id] = Slot{};
}

void SolverTableau::clear() {
    slots_.clear();
}

const std::vector<SolverSymbol>& SolverTableau::rowsWith(SolverSymbol symbol) {
    return compacted(symbol);
}

std::vector<SolverSymbol>& SolverTableau::compacted(SolverSymbol symbol) {
    Column& column = slots_[symbol.id].column;
    compact(column);
    return column.basics;
}

void SolverTableau::compact(Column& column) {
    std::vector<SolverSymbol>& basics = column.basics;
    // Symbols compare by id alone, so entries left from an earlier use of an id collapse into one
    // here, and the loop below gives that one its present kind.
    std::sort(basics.begin(), basics.end());
    basics.erase(std::unique(basics.begin(), basics.end()), basics.end());
    basics.erase(std::remove_if(basics.begin(), basics.end(),
                                [this](SolverSymbol basic) { return !find(basic); }),
                 basics.end());
    for (SolverSymbol& basic : basics) {
        basic = slots_[basic.id].symbol;
    }
    column.cleanSize = basics.size();
}

void SolverTableau::index(SolverSymbol basic, const SolverRow& row) {
    for (const SolverRow::Term& term : row.terms()) {
        Column& column = slots_[term.symbol.id].column;
        column.basics.push_back(basic);
        // With a clean size of 10 the list is compacted on reaching 37 entries; a new column, on
        // reaching 17.
        if (column.basics.size() > 2 * column.cleanSize + 16) {
            compact(column);
        }
    }
}

}  // namespace ui

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ui/layout/SolverRow.h"
#include "ui/layout/SolverSymbol.h"

namespace ui {

// The solver's rows, one per basic symbol, with an index from each symbol to
// the rows it occurs in, so that a pivot only touches the rows it changes
// rather than every row of a large layout. Keeping the index exact would cost
// more than it saves: it is a superset, which may name rows that have since
// lost the symbol, and every reader checks the coefficient.
//
// Storage is addressed by symbol id; the solver reuses the ids of symbols it
// has let go of, so the storage is as large as the live system.
class SolverTableau {
public:
    // Makes room for a new symbol; every symbol passes here before use.
    void addSymbol(SolverSymbol symbol);
    SolverRow* find(SolverSymbol basic);
    const SolverRow* find(SolverSymbol basic) const;
    void add(SolverSymbol basic, SolverRow row);
    // Removes and returns the row of basic, which must be there.
    SolverRow take(SolverSymbol basic);
    bool erase(SolverSymbol basic);
    // Removes every trace of symbol, whose id is about to be reused.
    void release(SolverSymbol symbol);
    void clear();

    template <typename Visit>
    void forEachRow(Visit&& visit) {
        for (std::size_t id = 0; id < slots_.size(); ++id) {
            if (slots_[id].basic) {
                visit(slots_[id].symbol, slots_[id].row);
            }
        }
    }

    // The basics whose rows may contain symbol, lowest id first, each once.
    // The list stays valid while only row constants change.
    const std::vector<SolverSymbol>& rowsWith(SolverSymbol symbol);

    // Replaces symbol by the right-hand side of "symbol = row" in every row,
    // calling onChanged(basic, changedRow) for each row it occurred in.
    template <typename OnChanged>
    void substitute(SolverSymbol symbol, const SolverRow& row, OnChanged&& onChanged) {
        std::vector<SolverSymbol> basics = std::move(compacted(symbol));
        slots_[symbol.id].column = Column{};
        for (SolverSymbol basic : basics) {
            SolverRow& changed = slots_[basic.id].row;
            if (changed.substitute(symbol, row)) {
                index(basic, row);
                onChanged(basic, changed);
            }
        }
    }

private:
    struct Column {
        std::vector<SolverSymbol> basics;
        // The size after the last clean-up; the list is cleaned again when it
        // has grown well past it, so stale entries cannot pile up.
        std::size_t cleanSize = 0;
    };
    struct Slot {
        SolverSymbol symbol;
        bool basic = false;
        SolverRow row;
        Column column;
    };

    std::vector<SolverSymbol>& compacted(SolverSymbol symbol);
    // Sorts the list, drops repeats and rows that are gone, and brings each
    // entry's kind up to date, since ids are reused.
    void compact(Column& column);
    // Records basic under each symbol of row.
    void index(SolverSymbol basic, const SolverRow& row);

    std::vector<Slot> slots_;
};

}  // namespace ui

/*
 * Keeps the weights and the set of improving symbols in step: a changed weight has its sign noted,
 * and a symbol dropped from the map leaves the set as well. Replacing a symbol spreads its weight
 * over the terms of its row.
 */
#include "ui/layout/SolverObjective.h"

namespace ui {

void SolverObjective::add(SolverSymbol symbol, const SolverWeight& weight, double factor) {
    auto it = weights_.try_emplace(symbol).first;
    it->second.add(weight, factor);
    // Noted before the erase below, which would invalidate the iterator.
    noteSign(symbol, it->second);
    if (it->second.isZero()) {
        weights_.erase(it);
    }
}

void SolverObjective::add(const SolverRow& row, const SolverWeight& weight, double factor) {
    for (const SolverRow::Term& term : row.terms()) {
        add(term.symbol, weight, factor * term.coefficient);
    }
}

void SolverObjective::substitute(SolverSymbol symbol, const SolverRow& row) {
    auto it = weights_.find(symbol);
    if (it == weights_.end()) {
        return;
    }
    // Taken out first, since the additions below may rehash the map. With weight 3 and the row 2 +
    // 4s, s gains 12 and the 2 is ignored.
    SolverWeight weight = std::move(it->second);
    weights_.erase(it);
    improving_.erase(symbol);
    add(row, weight, 1.0);
}

void SolverObjective::remove(SolverSymbol symbol) {
    weights_.erase(symbol);
    improving_.erase(symbol);
}

void SolverObjective::clear() {
    weights_.clear();
    improving_.clear();
}

const SolverWeight& SolverObjective::weightFor(SolverSymbol symbol) const {
    static const SolverWeight zero;
    auto it = weights_.find(symbol);
    return it == weights_.end() ? zero : it->second;
}

void SolverObjective::noteSign(SolverSymbol symbol, const SolverWeight& weight) {
    if (!symbol.isDummy() && weight.sign() < 0) {
        improving_.insert(symbol);
    } else {
        improving_.erase(symbol);
    }
}

}  // namespace ui

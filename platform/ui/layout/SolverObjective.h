#pragma once

#include <set>
#include <unordered_map>

#include "ui/layout/SolverRow.h"
#include "ui/layout/SolverSymbol.h"
#include "ui/layout/SolverWeight.h"

namespace ui {

// The function the solver minimises, written over the symbols that are not
// basic: a weight per symbol. Only the weights steer pivoting, so the constant
// part is not kept.
class SolverObjective {
public:
    // Adds factor * weight to the symbol's weight.
    void add(SolverSymbol symbol, const SolverWeight& weight, double factor);
    // Adds factor * weight * (the row's terms).
    void add(const SolverRow& row, const SolverWeight& weight, double factor);
    // Replaces symbol by the right-hand side of "symbol = row".
    void substitute(SolverSymbol symbol, const SolverRow& row);
    void remove(SolverSymbol symbol);
    void clear();

    // A zero weight for symbols that do not occur.
    const SolverWeight& weightFor(SolverSymbol symbol) const;
    // The symbols whose growth lowers the objective, lowest id first: taking
    // the lowest rather than the steepest keeps the simplex from cycling and
    // makes its path repeatable. Dummies are pinned and never qualify.
    const std::set<SolverSymbol>& improvingSymbols() const { return improving_; }

private:
    void noteSign(SolverSymbol symbol, const SolverWeight& weight);

    std::unordered_map<SolverSymbol, SolverWeight, SolverSymbol::Hash> weights_;
    std::set<SolverSymbol> improving_;
};

}  // namespace ui

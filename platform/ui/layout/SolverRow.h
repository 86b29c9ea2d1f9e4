#pragma once

#include <vector>

#include "ui/layout/SolverSymbol.h"

namespace ui {

// One equation of the tableau, "basic = constant + sum of coefficient * symbol",
// or "0 = constant + ..." while a constraint is being brought in. Terms are kept
// sorted by symbol so that merging two rows is a single pass and every walk over
// them happens in the same order.
class SolverRow {
public:
    struct Term {
        SolverSymbol symbol;
        double coefficient = 0;
    };

    // Coefficients this close to zero are rounding left-overs and are dropped.
    static constexpr double kEpsilon = 1e-8;
    static bool nearZero(double value) { return value < kEpsilon && value > -kEpsilon; }
    // The smallest coefficient worth pivoting on. Below it a coefficient is
    // more likely rounding than substance, and dividing by it would blow the
    // rest of the tableau up.
    static constexpr double kSmallestPivot = 1e-6;

    SolverRow() = default;
    explicit SolverRow(double constant) : constant_(constant) {}

    double constant() const { return constant_; }
    void addToConstant(double amount) { constant_ += amount; }
    const std::vector<Term>& terms() const { return terms_; }
    bool hasTerms() const { return !terms_.empty(); }

    double coefficientFor(SolverSymbol symbol) const;
    // Adds coefficient * symbol, dropping the term if it cancels out.
    void insert(SolverSymbol symbol, double coefficient);
    // Adds factor * other, constant included.
    void insert(const SolverRow& other, double factor);
    void remove(SolverSymbol symbol);
    void negate();
    // Rewrites "0 = this" as "symbol = ..."; symbol must occur.
    void solveFor(SolverSymbol symbol);
    // Rewrites "basic = this" as "symbol = ..."; symbol must occur.
    void solveFor(SolverSymbol basic, SolverSymbol symbol);
    // Replaces symbol by the right-hand side of "symbol = row"; false when the
    // symbol does not occur.
    bool substitute(SolverSymbol symbol, const SolverRow& row);

private:
    std::vector<Term>::iterator lowerBound(SolverSymbol symbol);
    std::vector<Term>::const_iterator lowerBound(SolverSymbol symbol) const;

    double constant_ = 0;
    std::vector<Term> terms_;
};

}  // namespace ui

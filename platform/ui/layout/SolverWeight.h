#pragma once

#include <vector>

namespace ui {

// A coefficient of the solver's objective: one number per priority level,
// compared highest priority first. Keeping the levels apart, instead of folding
// them into one number with large factors, means a higher priority always wins
// over any number of lower ones, and no level's rounding swamps another's.
class SolverWeight {
public:
    SolverWeight() = default;
    static SolverWeight at(double priority, double coefficient);

    bool isZero() const { return terms_.empty(); }
    // The sign of the coefficient at the highest level that has one; 0 if none does.
    int sign() const;
    // this += factor * other, dropping levels that cancel out.
    void add(const SolverWeight& other, double factor);

    // Compares a / aDivisor with b / bDivisor, level by level from the highest;
    // both divisors are positive. Returns -1, 0 or 1.
    static int compareRatios(const SolverWeight& a, double aDivisor, const SolverWeight& b,
                             double bDivisor);

private:
    struct Term {
        double priority = 0;
        double coefficient = 0;
    };

    // Sorted by priority, highest first; no coefficient near zero.
    std::vector<Term> terms_;
};

}  // namespace ui

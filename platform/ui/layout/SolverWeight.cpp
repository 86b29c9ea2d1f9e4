/*
 * Computes with weights made of one coefficient per priority, listed from the highest priority
 * down, with near-zero coefficients dropped. Sign and comparison are decided by the first priority
 * that matters, so no amount at a lower priority can outweigh a higher one.
 */
#include "ui/layout/SolverWeight.h"

#include "ui/layout/SolverRow.h"

namespace ui {

SolverWeight SolverWeight::at(double priority, double coefficient) {
    SolverWeight weight;
    if (!SolverRow::nearZero(coefficient)) {
        weight.terms_.push_back(Term{priority, coefficient});
    }
    return weight;
}

// The first term alone decides: 1 at priority 10 with -500 at priority 1 is positive.
int SolverWeight::sign() const {
    if (terms_.empty()) {
        return 0;
    }
    return terms_.front().coefficient < 0 ? -1 : 1;
}

// Merges the two lists in descending priority, which sign and compareRatios depend on. Terms that
// cancel are dropped, so the next priority down then decides the sign.
void SolverWeight::add(const SolverWeight& other, double factor) {
    std::vector<Term> merged;
    merged.reserve(terms_.size() + other.terms_.size());
    auto keep = [&merged](double priority, double coefficient) {
        if (!SolverRow::nearZero(coefficient)) {
            merged.push_back(Term{priority, coefficient});
        }
    };
    auto mine = terms_.begin();
    auto theirs = other.terms_.begin();
    while (mine != terms_.end() || theirs != other.terms_.end()) {
        if (theirs == other.terms_.end() ||
            (mine != terms_.end() && mine->priority > theirs->priority)) {
            merged.push_back(*mine++);
        } else if (mine == terms_.end() || theirs->priority > mine->priority) {
            keep(theirs->priority, factor * theirs->coefficient);
            ++theirs;
        } else {
            keep(mine->priority, mine->coefficient + factor * theirs->coefficient);
            ++mine;
            ++theirs;
        }
    }
    terms_.swap(merged);
}

// Compares a / aDivisor with b / bDivisor, giving -1, 0 or 1. A priority that one side lacks
// counts as zero there.
int SolverWeight::compareRatios(const SolverWeight& a, double aDivisor, const SolverWeight& b,
                                double bDivisor) {
    auto left = a.terms_.begin();
    auto right = b.terms_.begin();
    while (left != a.terms_.end() || right != b.terms_.end()) {
        double priority = 0;
        double x = 0;
        double y = 0;
        // On equal priorities the left term is taken here and the right one just below, so both
        // are compared in the same round.
        if (right == b.terms_.end() || (left != a.terms_.end() && left->priority >= right->priority)) {
            priority = left->priority;
            x = left->coefficient / aDivisor;
            ++left;
        } else {
            priority = right->priority;
        }
        if (right != b.terms_.end() && right->priority == priority) {
            y = right->coefficient / bDivisor;
            ++right;
        }
        // Near-equal ratios pass the decision down: 2 at priority 10 over 2 ties with 1 at
        // priority 10 over 1, and a further 3 at priority 1 on the right then makes the result -1.
        if (!SolverRow::nearZero(x - y)) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace ui

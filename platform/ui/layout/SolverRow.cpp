/*
 * Does the arithmetic on single equations that pivoting is made of: adding a multiple of one row
 * to another, solving a row for a symbol and putting one row into another. The operations rely on
 * the terms being sorted with one term per symbol, and they keep them so.
 */
#include "ui/layout/SolverRow.h"

#include <algorithm>

namespace ui {

// Gives the place where the symbol is or would be inserted, so callers still have to compare the
// symbol they find there.
std::vector<SolverRow::Term>::iterator SolverRow::lowerBound(SolverSymbol symbol) {
    return std::lower_bound(terms_.begin(), terms_.end(), symbol,
                            [](const Term& term, SolverSymbol s) { return term.symbol < s; });
}

std::vector<SolverRow::Term>::const_iterator SolverRow::lowerBound(SolverSymbol symbol) const {
    return std::lower_bound(terms_.begin(), terms_.end(), symbol,
                            [](const Term& term, SolverSymbol s) { return term.symbol < s; });
}

double SolverRow::coefficientFor(SolverSymbol symbol) const {
    auto it = lowerBound(symbol);
    return it != terms_.end() && it->symbol == symbol ? it->coefficient : 0.0;
}

void SolverRow::insert(SolverSymbol symbol, double coefficient) {
    auto it = lowerBound(symbol);
    if (it != terms_.end() && it->symbol == symbol) {
        it->coefficient += coefficient;
        if (nearZero(it->coefficient)) {
            terms_.erase(it);
        }
    } else if (!nearZero(coefficient)) {
        terms_.insert(it, Term{symbol, coefficient});
    }
}

void SolverRow::insert(const SolverRow& other, double factor) {
    constant_ += factor * other.constant_;
    // A single term goes in by binary search, without building a merged copy of the whole row.
    if (other.terms_.size() == 1) {
        insert(other.terms_.front().symbol, factor * other.terms_.front().coefficient);
        return;
    }
    std::vector<Term> merged;
    merged.reserve(terms_.size() + other.terms_.size());
    auto mine = terms_.begin();
    auto theirs = other.terms_.begin();
    auto keep = [&merged](SolverSymbol symbol, double coefficient) {
        if (!nearZero(coefficient)) {
            merged.push_back(Term{symbol, coefficient});
        }
    };
    while (mine != terms_.end() || theirs != other.terms_.end()) {
        if (theirs == other.terms_.end() || (mine != terms_.end() && mine->symbol < theirs->symbol)) {
            // The other row has no such term, so this coefficient is unchanged and needs no zero
            // test.
            merged.push_back(*mine++);
        } else if (mine == terms_.end() || theirs->symbol < mine->symbol) {
            keep(theirs->symbol, factor * theirs->coefficient);
            ++theirs;
        } else {
            keep(mine->symbol, mine->coefficient + factor * theirs->coefficient);
            ++mine;
            ++theirs;
        }
    }
    terms_.swap(merged);
}

void SolverRow::remove(SolverSymbol symbol) {
    auto it = lowerBound(symbol);
    if (it != terms_.end() && it->symbol == symbol) {
        terms_.erase(it);
    }
}

void SolverRow::negate() {
    constant_ = -constant_;
    for (Term& term : terms_) {
        term.coefficient = -term.coefficient;
    }
}

void SolverRow::solveFor(SolverSymbol symbol) {
    auto it = lowerBound(symbol);
    // Dividing by the negated coefficient moves the symbol across the equals sign: 0 = 6 + 2x - 4y
    // has scale -0.5 and becomes x = -3 + 2y. A tiny coefficient would make the scale huge.
    double scale = -1.0 / it->coefficient;
    terms_.erase(it);
    constant_ *= scale;
    for (Term& term : terms_) {
        term.coefficient *= scale;
    }
}

void SolverRow::solveFor(SolverSymbol basic, SolverSymbol symbol) {
    // Moving basic to the right gives the "0 = ..." form: b = 6 + 2x becomes 0 = 6 + 2x - b, and
    // then x = -3 + 0.5b.
    insert(basic, -1.0);
    solveFor(symbol);
}

bool SolverRow::substitute(SolverSymbol symbol, const SolverRow& row) {
    auto it = lowerBound(symbol);
    if (it == terms_.end() || !(it->symbol == symbol)) {
        return false;
    }
    // Copied before the erase invalidates the iterator. Putting x = 3 + 2s into 1 + 4x leaves 1,
    // then adds 4 times the row, giving 13 + 8s.
    double coefficient = it->coefficient;
    terms_.erase(it);
    insert(row, coefficient);
    return true;
}

}  // namespace ui

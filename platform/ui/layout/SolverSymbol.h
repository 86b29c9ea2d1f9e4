#pragma once

#include <cstddef>
#include <cstdint>

namespace ui {

// A column of the solver's tableau. External symbols stand for the caller's
// variables and may take any value; the others are the solver's own and are
// kept at or above zero: slacks turn inequalities into equations, errors
// measure how far a non-required constraint is from holding, and dummies mark
// required equations and are pinned to zero.
struct SolverSymbol {
    enum class Kind : uint8_t { Invalid, External, Slack, Error, Dummy };

    uint32_t id = 0;
    Kind kind = Kind::Invalid;

    bool isValid() const { return kind != Kind::Invalid; }
    bool isExternal() const { return kind == Kind::External; }
    bool isDummy() const { return kind == Kind::Dummy; }
    // Restricted symbols may never go below zero.
    bool isRestricted() const { return kind != Kind::External; }

    bool operator==(const SolverSymbol& other) const { return id == other.id; }
    // Ties between pivots go to the lowest id, which makes every choice
    // repeatable: the same calls give the same ids and the same solution.
    bool operator<(const SolverSymbol& other) const { return id < other.id; }

    struct Hash {
        std::size_t operator()(SolverSymbol symbol) const { return symbol.id; }
    };
};

}  // namespace ui

/*
 * Each constraint built here gets its own shared state, so two built from equal arguments are
 * still different constraints.
 */
#include "ui/layout/SolverConstraint.h"

namespace ui {

SolverConstraint::SolverConstraint(const SolverExpression& expression, Relation relation,
                                   Strength strength)
    : state_(std::make_shared<State>(State{expression, relation, strength})) {}

// a <= b is kept as a - b <= 0.
SolverConstraint::SolverConstraint(const SolverExpression& left, Relation relation,
                                   const SolverExpression& right, Strength strength)
    : SolverConstraint(left - right, relation, strength) {}

}  // namespace ui

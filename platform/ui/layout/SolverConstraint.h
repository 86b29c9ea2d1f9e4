#pragma once

#include <cstddef>
#include <memory>

#include "ui/layout/SolverExpression.h"
#include "ui/layout/Strength.h"

namespace ui {

// "expression relation 0" at a strength, e.g. "view.top - (label.bottom + 8) == 0"
// made from left- and right-hand sides. Copies are the same constraint, which
// is how the solver is later told which one to remove or change.
class SolverConstraint {
public:
    enum class Relation { Equal, LessOrEqual, GreaterOrEqual };

    SolverConstraint(const SolverExpression& expression, Relation relation,
                     Strength strength = Strength::required());
    SolverConstraint(const SolverExpression& left, Relation relation, const SolverExpression& right,
                     Strength strength = Strength::required());

    // The constant follows Solver::updateConstant.
    const SolverExpression& expression() const { return state_->expression; }
    Relation relation() const { return state_->relation; }
    Strength strength() const { return state_->strength; }

    bool operator==(const SolverConstraint& other) const { return state_ == other.state_; }

    struct Hash {
        std::size_t operator()(const SolverConstraint& constraint) const {
            return std::hash<const void*>{}(constraint.state_.get());
        }
    };

private:
    friend class Solver;

    struct State {
        SolverExpression expression;
        Relation relation;
        Strength strength;
    };

    void setConstant(double constant) const { state_->expression.setConstant(constant); }

    std::shared_ptr<State> state_;
};

}  // namespace ui

#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace ui {

// An unknown of a layout system, such as one view's left edge. Copies are the
// same variable: the solver writes its value into all of them on
// Solver::updateVariables.
class SolverVariable {
public:
    SolverVariable();
    explicit SolverVariable(std::string name);

    // For reading logs and failures only.
    const std::string& name() const { return state_->name; }
    double value() const { return state_->value; }

    bool operator==(const SolverVariable& other) const { return state_ == other.state_; }

    struct Hash {
        std::size_t operator()(const SolverVariable& variable) const {
            return std::hash<const void*>{}(variable.state_.get());
        }
    };

private:
    friend class Solver;

    struct State {
        std::string name;
        double value = 0;
    };

    void setValue(double value) const { state_->value = value; }

    std::shared_ptr<State> state_;
};

}  // namespace ui

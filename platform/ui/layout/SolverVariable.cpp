/*
 * Gives each constructed variable its own state, so two with the same name stay distinct.
 */
#include "ui/layout/SolverVariable.h"

#include <utility>

namespace ui {

SolverVariable::SolverVariable() : state_(std::make_shared<State>()) {}

SolverVariable::SolverVariable(std::string name) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
}

}  // namespace ui

#pragma once

namespace ui {

// What a solver call did. The solver never throws: a call that cannot be
// carried out leaves the system as it was and says why here.
enum class SolverStatus {
    Ok,
    // A required constraint, or a new constant for one, contradicts the
    // required constraints already in the system.
    Unsatisfiable,
    DuplicateConstraint,
    UnknownConstraint,
    DuplicateEditVariable,
    UnknownEditVariable,
    // Edit variables must be able to give way, so they cannot be required.
    RequiredEditVariable,
    // A coefficient, constant or suggested value is infinite or not a number.
    NonFiniteValue,
};

inline const char* solverStatusName(SolverStatus status) {
    switch (status) {
    case SolverStatus::Ok: return "ok";
    case SolverStatus::Unsatisfiable: return "unsatisfiable required constraint";
    case SolverStatus::DuplicateConstraint: return "constraint already added";
    case SolverStatus::UnknownConstraint: return "constraint not in the solver";
    case SolverStatus::DuplicateEditVariable: return "edit variable already added";
    case SolverStatus::UnknownEditVariable: return "not an edit variable";
    case SolverStatus::RequiredEditVariable: return "edit variable cannot be required";
    case SolverStatus::NonFiniteValue: return "value is not finite";
    }
    return "unknown";
}

}  // namespace ui

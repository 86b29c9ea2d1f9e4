#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "ui/layout/SolverConstraint.h"
#include "ui/layout/SolverObjective.h"
#include "ui/layout/SolverRow.h"
#include "ui/layout/SolverStatus.h"
#include "ui/layout/SolverTableau.h"
#include "ui/layout/SolverVariable.h"

namespace ui {

// An incremental linear constraint solver with priorities (the Cassowary
// method): a simplex tableau kept optimal as constraints come and go. Required
// constraints hold exactly; the others are met as closely as their priorities
// allow, higher priorities first. Edit variables change a value in place and
// re-solve with a few dual simplex steps, which is what makes repeated fitting
// and live resizing cheap.
//
// Nothing here throws. A call that cannot be carried out, such as a required
// constraint that contradicts the others, leaves the system as it was and
// returns a status saying why; the rest stays solved.
class Solver {
public:
    SolverStatus addConstraint(const SolverConstraint& constraint);
    SolverStatus removeConstraint(const SolverConstraint& constraint);
    bool hasConstraint(const SolverConstraint& constraint) const;
    // Gives the constraint's expression a new constant (moving, say, a spacing
    // from 8 to 12) without rebuilding the system.
    SolverStatus updateConstant(const SolverConstraint& constraint, double constant);

    // Makes variable's value something to be suggested, holding at strength,
    // which must be below required. It starts at the variable's current value.
    SolverStatus addEditVariable(const SolverVariable& variable, Strength strength);
    SolverStatus removeEditVariable(const SolverVariable& variable);
    bool hasEditVariable(const SolverVariable& variable) const;
    SolverStatus suggestValue(const SolverVariable& variable, double value);

    // Writes the solution into the variables. Should rounding over a long
    // run of changes have let a required constraint drift, the system is
    // first solved afresh from its constraints.
    void updateVariables();
    // Forgets every constraint, edit variable and variable.
    void reset();

private:
    // Where a constraint lives in the tableau. The marker identifies its row
    // when it is removed; other is its second error symbol, if any.
    struct ConstraintRecord {
        SolverSymbol marker;
        SolverSymbol other;
        // The marker's coefficient in the constraint's own equation.
        double markerCoefficient = 1;
        Strength strength = Strength::required();
        // When it was added, to add everything again in the same order.
        uint64_t order = 0;
    };
    struct VariableRecord {
        SolverSymbol symbol;
        // Constraints using the variable; at zero the variable is forgotten.
        int uses = 0;
    };

    // How far, relative to the size of its terms, a required constraint may
    // miss before the tableau is no longer trusted.
    static constexpr double kDriftTolerance = 1e-7;

    void writeValues();
    bool requiredConstraintsHold() const;
    void rebuild();
    void clearTableau();

    SolverSymbol newSymbol(SolverSymbol::Kind kind);
    // Frees the symbol's id for reuse once nothing refers to it.
    void releaseSymbol(SolverSymbol symbol);
    void releaseSymbols(const ConstraintRecord& record);
    // Undoes what preparing a constraint that will not be added did.
    void reject(const SolverConstraint& constraint, const ConstraintRecord& record);
    SolverSymbol useVariable(const SolverVariable& variable);
    void releaseVariables(const SolverConstraint& constraint);
    double valueOf(SolverSymbol symbol) const;
    double valueOf(const SolverVariable& variable) const;

    SolverRow makeRow(const SolverConstraint& constraint, ConstraintRecord& record);
    static SolverSymbol chooseSubject(const SolverRow& row, const ConstraintRecord& record);
    bool addWithArtificialVariable(const SolverRow& row);
    void pivotOutArtificial(SolverSymbol artificial, SolverRow artificialRow);
    void removeErrorWeights(const ConstraintRecord& record);

    void optimize(const SolverObjective& objective);
    bool dualOptimize();
    void pivot(SolverSymbol leaving, SolverSymbol entering);
    void substitute(SolverSymbol symbol, const SolverRow& row);
    void noteIfInfeasible(SolverSymbol basic, const SolverRow& row);
    std::optional<SolverSymbol> leavingRowFor(SolverSymbol entering);
    std::optional<SolverSymbol> markerLeavingRow(SolverSymbol marker);
    std::optional<SolverSymbol> dualEnteringSymbol(const SolverRow& row) const;
    bool shiftConstant(const ConstraintRecord& record, double delta);

    std::unordered_map<SolverConstraint, ConstraintRecord, SolverConstraint::Hash> constraints_;
    std::unordered_map<SolverVariable, VariableRecord, SolverVariable::Hash> variables_;
    std::unordered_map<SolverVariable, SolverConstraint, SolverVariable::Hash> edits_;
    SolverTableau tableau_;
    SolverObjective objective_;
    // While a required constraint is being brought in through an artificial
    // variable, the objective that drives that variable to zero.
    SolverObjective* artificialObjective_ = nullptr;
    // Basic rows pushed below zero by a changed constant, for the dual simplex.
    std::set<SolverSymbol> infeasible_;
    uint32_t lastSymbolId_ = 0;
    uint64_t nextOrder_ = 0;
    // Whether rows have been combined since updateVariables last checked.
    bool pivotedSinceCheck_ = false;
    // Reused before new ids are made, newest first, so the same calls always
    // give the same ids.
    std::vector<uint32_t> freeSymbolIds_;
};

}  // namespace ui

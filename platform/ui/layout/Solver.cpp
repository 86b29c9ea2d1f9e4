#include "ui/layout/Solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

bool isErrorOrSlack(SolverSymbol symbol) {
    return symbol.kind == SolverSymbol::Kind::Error || symbol.kind == SolverSymbol::Kind::Slack;
}

bool hasOnlyDummies(const SolverRow& row) {
    for (const SolverRow::Term& term : row.terms()) {
        if (!term.symbol.isDummy()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Constraints ------------------------------------------------------------------

SolverStatus Solver::addConstraint(const SolverConstraint& constraint) {
    if (constraints_.contains(constraint)) {
        return SolverStatus::DuplicateConstraint;
    }
    if (!constraint.expression().isFinite()) {
        return SolverStatus::NonFiniteValue;
    }
    ConstraintRecord record;
    SolverRow row = makeRow(constraint, record);
    SolverSymbol subject = chooseSubject(row, record);
    if (!subject.isValid() && hasOnlyDummies(row)) {
        // The equation is a sum of required equations already in the system:
        // redundant when its constant is zero, contradictory otherwise.
        if (!SolverRow::nearZero(row.constant())) {
            reject(constraint, record);
            return SolverStatus::Unsatisfiable;
        }
        subject = record.marker;
    }
    if (subject.isValid()) {
        row.solveFor(subject);
        substitute(subject, row);
        tableau_.add(subject, std::move(row));
    } else if (!addWithArtificialVariable(row)) {
        reject(constraint, record);
        optimize(objective_);
        return SolverStatus::Unsatisfiable;
    }
    record.order = nextOrder_++;
    constraints_.emplace(constraint, record);
    optimize(objective_);
    return SolverStatus::Ok;
}

SolverStatus Solver::removeConstraint(const SolverConstraint& constraint) {
    auto found = constraints_.find(constraint);
    if (found == constraints_.end()) {
        return SolverStatus::UnknownConstraint;
    }
    ConstraintRecord record = found->second;
    constraints_.erase(found);
    removeErrorWeights(record);
    // Bring the marker into the basis; its row is then the constraint's own
    // equation and dropping it drops the constraint.
    if (!tableau_.erase(record.marker)) {
        if (std::optional<SolverSymbol> leaving = markerLeavingRow(record.marker)) {
            SolverRow row = tableau_.take(*leaving);
            row.solveFor(*leaving, record.marker);
            substitute(record.marker, row);
        }
    }
    releaseSymbols(record);
    releaseVariables(constraint);
    optimize(objective_);
    return SolverStatus::Ok;
}

bool Solver::hasConstraint(const SolverConstraint& constraint) const {
    return constraints_.contains(constraint);
}

SolverStatus Solver::updateConstant(const SolverConstraint& constraint, double constant) {
    auto found = constraints_.find(constraint);
    if (found == constraints_.end()) {
        return SolverStatus::UnknownConstraint;
    }
    if (!std::isfinite(constant)) {
        return SolverStatus::NonFiniteValue;
    }
    double delta = constant - constraint.expression().constant();
    if (shiftConstant(found->second, delta) && dualOptimize()) {
        constraint.setConstant(constant);
        return SolverStatus::Ok;
    }
    // Only a required constraint can get here. Moving the constant back gives
    // the old, solvable system again, whatever pivots were made meanwhile.
    shiftConstant(found->second, -delta);
    tableau_.forEachRow(
        [this](SolverSymbol basic, const SolverRow& row) { noteIfInfeasible(basic, row); });
    dualOptimize();
    return SolverStatus::Unsatisfiable;
}

// Edit variables ---------------------------------------------------------------

SolverStatus Solver::addEditVariable(const SolverVariable& variable, Strength strength) {
    if (edits_.contains(variable)) {
        return SolverStatus::DuplicateEditVariable;
    }
    if (strength.isRequired()) {
        return SolverStatus::RequiredEditVariable;
    }
    SolverConstraint constraint(SolverExpression(variable) - valueOf(variable),
                                SolverConstraint::Relation::Equal, strength);
    SolverStatus status = addConstraint(constraint);
    if (status == SolverStatus::Ok) {
        edits_.emplace(variable, constraint);
    }
    return status;
}

SolverStatus Solver::removeEditVariable(const SolverVariable& variable) {
    auto found = edits_.find(variable);
    if (found == edits_.end()) {
        return SolverStatus::UnknownEditVariable;
    }
    SolverConstraint constraint = found->second;
    edits_.erase(found);
    return removeConstraint(constraint);
}

bool Solver::hasEditVariable(const SolverVariable& variable) const {
    return edits_.contains(variable);
}

SolverStatus Solver::suggestValue(const SolverVariable& variable, double value) {
    auto found = edits_.find(variable);
    if (found == edits_.end()) {
        return SolverStatus::UnknownEditVariable;
    }
    if (!std::isfinite(value)) {
        return SolverStatus::NonFiniteValue;
    }
    // The edit constraint reads "variable - value == 0".
    return updateConstant(found->second, -value);
}

// Results ----------------------------------------------------------------------

void Solver::updateVariables() {
    writeValues();
    // Rounding builds up where rows are combined; without that since the
    // last look there is nothing new to check.
    bool pivoted = pivotedSinceCheck_;
    pivotedSinceCheck_ = false;
    if (pivoted && !requiredConstraintsHold()) {
        // Rounding has built up over a long run of changes until the tableau
        // no longer describes the constraints closely: solve them afresh.
        rebuild();
        writeValues();
    }
}

void Solver::reset() {
    constraints_.clear();
    edits_.clear();
    clearTableau();
}

void Solver::writeValues() {
    for (const auto& [variable, record] : variables_) {
        variable.setValue(valueOf(record.symbol));
    }
}

bool Solver::requiredConstraintsHold() const {
    for (const auto& [constraint, record] : constraints_) {
        if (!record.strength.isRequired()) {
            continue;
        }
        const SolverExpression& expression = constraint.expression();
        double value = expression.constant();
        double scale = std::abs(value);
        for (const SolverExpression::Term& term : expression.terms()) {
            double part = term.coefficient * term.variable.value();
            value += part;
            scale += std::abs(part);
        }
        double tolerance = kDriftTolerance * (1 + scale);
        bool holds = true;
        switch (constraint.relation()) {
        case SolverConstraint::Relation::Equal: holds = std::abs(value) <= tolerance; break;
        case SolverConstraint::Relation::LessOrEqual: holds = value <= tolerance; break;
        case SolverConstraint::Relation::GreaterOrEqual: holds = value >= -tolerance; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Solver::rebuild() {
    std::vector<std::pair<uint64_t, SolverConstraint>> ordered;
    for (const auto& [constraint, record] : constraints_) {
        ordered.emplace_back(record.order, constraint);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    constraints_.clear();
    clearTableau();
    // In the order they were added, with their current constants; edit
    // variables come back with their latest suggestions. A required
    // constraint that only rounding had let in is refused this time.
    for (const auto& [order, constraint] : ordered) {
        addConstraint(constraint);
    }
}

void Solver::clearTableau() {
    variables_.clear();
    tableau_.clear();
    objective_.clear();
    infeasible_.clear();
    freeSymbolIds_.clear();
    lastSymbolId_ = 0;
}

// Symbols and variables --------------------------------------------------------

SolverSymbol Solver::newSymbol(SolverSymbol::Kind kind) {
    SolverSymbol symbol{0, kind};
    if (freeSymbolIds_.empty()) {
        symbol.id = ++lastSymbolId_;
    } else {
        symbol.id = freeSymbolIds_.back();
        freeSymbolIds_.pop_back();
    }
    tableau_.addSymbol(symbol);
    return symbol;
}

void Solver::releaseSymbol(SolverSymbol symbol) {
    tableau_.release(symbol);
    objective_.remove(symbol);
    infeasible_.erase(symbol);
    freeSymbolIds_.push_back(symbol.id);
}

void Solver::releaseSymbols(const ConstraintRecord& record) {
    releaseSymbol(record.marker);
    if (record.other.isValid()) {
        releaseSymbol(record.other);
    }
}

void Solver::reject(const SolverConstraint& constraint, const ConstraintRecord& record) {
    releaseSymbols(record);
    releaseVariables(constraint);
}

SolverSymbol Solver::useVariable(const SolverVariable& variable) {
    auto [it, added] = variables_.try_emplace(variable);
    if (added) {
        it->second.symbol = newSymbol(SolverSymbol::Kind::External);
    }
    ++it->second.uses;
    return it->second.symbol;
}

void Solver::releaseVariables(const SolverConstraint& constraint) {
    for (const SolverExpression::Term& term : constraint.expression().terms()) {
        auto it = variables_.find(term.variable);
        if (--it->second.uses == 0) {
            // No remaining equation mentions the variable, so its row, if it
            // still has one, says nothing.
            releaseSymbol(it->second.symbol);
            variables_.erase(it);
        }
    }
}

double Solver::valueOf(SolverSymbol symbol) const {
    const SolverRow* row = tableau_.find(symbol);
    return row ? row->constant() : 0.0;
}

double Solver::valueOf(const SolverVariable& variable) const {
    auto it = variables_.find(variable);
    return it == variables_.end() ? variable.value() : valueOf(it->second.symbol);
}

// Bringing constraints in and out ------------------------------------------------

SolverRow Solver::makeRow(const SolverConstraint& constraint, ConstraintRecord& record) {
    const SolverExpression& expression = constraint.expression();
    SolverRow row(expression.constant());
    for (const SolverExpression::Term& term : expression.terms()) {
        SolverSymbol symbol = useVariable(term.variable);
        if (const SolverRow* basic = tableau_.find(symbol)) {
            row.insert(*basic, term.coefficient);
        } else {
            row.insert(symbol, term.coefficient);
        }
    }

    record.strength = constraint.strength();
    SolverWeight weight = record.strength.weight();
    bool required = record.strength.isRequired();
    switch (constraint.relation()) {
    case SolverConstraint::Relation::LessOrEqual:
    case SolverConstraint::Relation::GreaterOrEqual: {
        // expression + slack == 0 for <=, expression - slack == 0 for >=; a
        // non-required one may fall short by its error.
        double slackCoefficient =
            constraint.relation() == SolverConstraint::Relation::LessOrEqual ? 1.0 : -1.0;
        record.marker = newSymbol(SolverSymbol::Kind::Slack);
        record.markerCoefficient = slackCoefficient;
        row.insert(record.marker, slackCoefficient);
        if (!required) {
            record.other = newSymbol(SolverSymbol::Kind::Error);
            row.insert(record.other, -slackCoefficient);
            objective_.add(record.other, weight, 1.0);
        }
        break;
    }
    case SolverConstraint::Relation::Equal:
        if (required) {
            // The dummy, pinned at zero, only marks the equation.
            record.marker = newSymbol(SolverSymbol::Kind::Dummy);
            record.markerCoefficient = 1.0;
            row.insert(record.marker, 1.0);
        } else {
            // expression == plus - minus, both errors weighing on the objective.
            record.marker = newSymbol(SolverSymbol::Kind::Error);
            record.other = newSymbol(SolverSymbol::Kind::Error);
            record.markerCoefficient = -1.0;
            row.insert(record.marker, -1.0);
            row.insert(record.other, 1.0);
            objective_.add(record.marker, weight, 1.0);
            objective_.add(record.other, weight, 1.0);
        }
        break;
    }
    if (row.constant() < 0) {
        row.negate();
    }
    return row;
}

SolverSymbol Solver::chooseSubject(const SolverRow& row, const ConstraintRecord& record) {
    // A variable of the caller's may take any value, so it can always be solved for.
    for (const SolverRow::Term& term : row.terms()) {
        if (term.symbol.isExternal()) {
            return term.symbol;
        }
    }
    // Otherwise one of the constraint's new symbols, if solving for it keeps
    // it at or above zero (the row's constant is not negative).
    for (SolverSymbol symbol : {record.marker, record.other}) {
        if (isErrorOrSlack(symbol) && row.coefficientFor(symbol) < 0) {
            return symbol;
        }
    }
    return {};
}

bool Solver::addWithArtificialVariable(const SolverRow& row) {
    // Let an artificial variable stand for the row's value and minimise it: the
    // constraint can hold exactly when it reaches zero.
    SolverSymbol artificial = newSymbol(SolverSymbol::Kind::Slack);
    tableau_.add(artificial, row);
    SolverObjective phase;
    phase.add(row, Strength::required().weight(), 1.0);
    artificialObjective_ = &phase;
    optimize(phase);
    artificialObjective_ = nullptr;

    bool satisfiable = SolverRow::nearZero(valueOf(artificial));
    if (tableau_.find(artificial)) {
        SolverRow artificialRow = tableau_.take(artificial);
        if (satisfiable && artificialRow.hasTerms()) {
            pivotOutArtificial(artificial, std::move(artificialRow));
        }
    }
    releaseSymbol(artificial);
    return satisfiable;
}

void Solver::pivotOutArtificial(SolverSymbol artificial, SolverRow artificialRow) {
    // The variable is basic at zero, so any symbol of its row can take its
    // place without moving the solution. The largest coefficient divides most
    // safely; dummies only if nothing else is there.
    auto better = [](const SolverRow::Term& candidate, const SolverRow::Term& best) {
        if (candidate.symbol.isDummy() != best.symbol.isDummy()) {
            return best.symbol.isDummy();
        }
        return std::abs(candidate.coefficient) > std::abs(best.coefficient);
    };
    SolverRow::Term best = artificialRow.terms().front();
    for (const SolverRow::Term& term : artificialRow.terms()) {
        if (better(term, best)) {
            best = term;
        }
    }
    SolverSymbol entering = best.symbol;
    artificialRow.solveFor(artificial, entering);
    substitute(entering, artificialRow);
    tableau_.add(entering, std::move(artificialRow));
}

void Solver::removeErrorWeights(const ConstraintRecord& record) {
    SolverWeight weight = record.strength.weight();
    for (SolverSymbol symbol : {record.marker, record.other}) {
        if (symbol.kind != SolverSymbol::Kind::Error) {
            continue;
        }
        if (const SolverRow* basic = tableau_.find(symbol)) {
            objective_.add(*basic, weight, -1.0);
        } else {
            objective_.add(symbol, weight, -1.0);
        }
    }
}

// Simplex ------------------------------------------------------------------------

void Solver::optimize(const SolverObjective& objective) {
    for (;;) {
        // The lowest symbol that improves the objective and can be pivoted
        // in. One that nothing bounds would make the objective unbounded,
        // which a sum of errors that cannot go below zero never is: its
        // weight is rounding, and it is passed over.
        std::optional<std::pair<SolverSymbol, SolverSymbol>> step;
        for (SolverSymbol entering : objective.improvingSymbols()) {
            if (std::optional<SolverSymbol> leaving = leavingRowFor(entering)) {
                step = std::pair{*leaving, entering};
                break;
            }
        }
        if (!step) {
            return;
        }
        pivot(step->first, step->second);
    }
}

bool Solver::dualOptimize() {
    while (!infeasible_.empty()) {
        SolverSymbol leaving = *infeasible_.begin();
        infeasible_.erase(infeasible_.begin());
        const SolverRow* row = tableau_.find(leaving);
        if (!row || row->constant() >= -SolverRow::kEpsilon) {
            continue;
        }
        std::optional<SolverSymbol> entering = dualEnteringSymbol(*row);
        if (!entering) {
            infeasible_.clear();
            return false;
        }
        pivot(leaving, *entering);
    }
    return true;
}

void Solver::pivot(SolverSymbol leaving, SolverSymbol entering) {
    SolverRow row = tableau_.take(leaving);
    row.solveFor(leaving, entering);
    substitute(entering, row);
    tableau_.add(entering, std::move(row));
}

void Solver::substitute(SolverSymbol symbol, const SolverRow& row) {
    pivotedSinceCheck_ = true;
    tableau_.substitute(symbol, row, [this](SolverSymbol basic, const SolverRow& changed) {
        noteIfInfeasible(basic, changed);
    });
    objective_.substitute(symbol, row);
    if (artificialObjective_) {
        artificialObjective_->substitute(symbol, row);
    }
}

void Solver::noteIfInfeasible(SolverSymbol basic, const SolverRow& row) {
    if (basic.isRestricted() && row.constant() < -SolverRow::kEpsilon) {
        infeasible_.insert(basic);
    }
}

std::optional<SolverSymbol> Solver::leavingRowFor(SolverSymbol entering) {
    // The restricted row that hits zero first as entering grows; ties go to
    // the lowest id.
    std::optional<SolverSymbol> leaving;
    double bestRatio = 0;
    for (SolverSymbol basic : tableau_.rowsWith(entering)) {
        if (!basic.isRestricted()) {
            continue;
        }
        const SolverRow& row = *tableau_.find(basic);
        double coefficient = row.coefficientFor(entering);
        if (coefficient > -SolverRow::kSmallestPivot) {
            continue;
        }
        double ratio = -row.constant() / coefficient;
        if (!leaving || ratio < bestRatio || (ratio == bestRatio && basic < *leaving)) {
            leaving = basic;
            bestRatio = ratio;
        }
    }
    return leaving;
}

std::optional<SolverSymbol> Solver::markerLeavingRow(SolverSymbol marker) {
    // Prefer a restricted row that the marker pulls down, then one it pushes
    // up, each with the ratio that keeps every other row feasible; a row of an
    // unrestricted variable can always give way.
    struct Best {
        std::optional<SolverSymbol> symbol;
        double ratio = 0;
        void consider(SolverSymbol candidate, double candidateRatio) {
            if (!symbol || candidateRatio < ratio ||
                (candidateRatio == ratio && candidate < *symbol)) {
                symbol = candidate;
                ratio = candidateRatio;
            }
        }
    };
    Best pulledDown;
    Best pushedUp;
    Best unrestricted;
    for (SolverSymbol basic : tableau_.rowsWith(marker)) {
        const SolverRow& row = *tableau_.find(basic);
        double coefficient = row.coefficientFor(marker);
        if (std::abs(coefficient) < SolverRow::kSmallestPivot) {
            continue;
        }
        if (!basic.isRestricted()) {
            unrestricted.consider(basic, 0);
        } else if (coefficient < 0) {
            pulledDown.consider(basic, -row.constant() / coefficient);
        } else {
            pushedUp.consider(basic, row.constant() / coefficient);
        }
    }
    if (pulledDown.symbol) {
        return pulledDown.symbol;
    }
    return pushedUp.symbol ? pushedUp.symbol : unrestricted.symbol;
}

std::optional<SolverSymbol> Solver::dualEnteringSymbol(const SolverRow& row) const {
    // Of the symbols that lift the row back to zero, the one that costs the
    // objective least per unit; ties go to the lowest id (the terms are in order).
    std::optional<SolverSymbol> entering;
    double enteringCoefficient = 0;
    for (const SolverRow::Term& term : row.terms()) {
        if (term.coefficient < SolverRow::kSmallestPivot || term.symbol.isDummy()) {
            continue;
        }
        if (!entering ||
            SolverWeight::compareRatios(objective_.weightFor(term.symbol), term.coefficient,
                                        objective_.weightFor(*entering), enteringCoefficient) < 0) {
            entering = term.symbol;
            enteringCoefficient = term.coefficient;
        }
    }
    return entering;
}

bool Solver::shiftConstant(const ConstraintRecord& record, double delta) {
    // Changing the constant by delta is the same as renaming the marker:
    // old marker = new marker + delta / (marker's coefficient). Returns false
    // when that moves a required equation that only pinned dummies express.
    double amount = delta / record.markerCoefficient;
    bool pinnedStillHold = true;
    auto apply = [&](SolverSymbol basic, SolverRow& row, double change) {
        row.addToConstant(change);
        noteIfInfeasible(basic, row);
        if (basic.isDummy() && !SolverRow::nearZero(row.constant())) {
            pinnedStillHold = false;
        }
    };
    if (SolverRow* basic = tableau_.find(record.marker)) {
        apply(record.marker, *basic, -amount);
        return pinnedStillHold;
    }
    for (SolverSymbol basic : tableau_.rowsWith(record.marker)) {
        SolverRow& row = *tableau_.find(basic);
        double coefficient = row.coefficientFor(record.marker);
        if (coefficient != 0) {
            apply(basic, row, coefficient * amount);
        }
    }
    return pinnedStillHold;
}

}  // namespace ui

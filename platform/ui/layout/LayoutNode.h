#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/layout/Solver.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class LayoutConstraint;
class View;

// What a layout engine keeps about one view of its tree: where it sits in the
// tree, the solver variables of its frame (in its superview's coordinates)
// and how those variables are held.
//
// A view that constraints use takes one of two roles. Laid out by constraints
// (translatesAutoresizingMaskIntoConstraints off), it gets its intrinsic
// content size as hugging and compression constraints, and weakest-priority
// stays at the frame it had on joining, which settle whatever its constraints
// leave open. Laid out by its frame, its frame enters as constants through
// edit variables just below required.
class LayoutNode {
public:
    enum class Role { none, constrained, framed };
    // Indexes of the frame variables.
    enum Variable { x = 0, y = 1, width = 2, height = 3 };

    LayoutNode(const std::shared_ptr<View>& view, const View* parent);

    std::shared_ptr<View> view() const { return view_.lock(); }
    const View* parent() const { return parent_; }
    std::vector<const View*>& children() { return children_; }
    // Constraints held by the engine with this view as an item.
    std::vector<std::shared_ptr<LayoutConstraint>>& constraints() { return constraints_; }

    const SolverVariable& variable(Variable which) const { return variables_[which]; }
    // For a view that shows text, once a constraint uses its baselines:
    // variables held at the distances of its first (0) and last (1)
    // baselines below its vertical centre. False for a view without text.
    bool useBaselines(Solver& solver);
    const SolverVariable& baselineVariable(int which) const { return baselineVariables_[which]; }
    Role role() const { return role_; }

    // Counts the engine's constraints whose expressions use this view's
    // variables: the first use gives the view its role, the last one takes it.
    void retain(Solver& solver);
    void release(Solver& solver);
    // Takes the role again after the view's layout settings changed.
    void rejoin(Solver& solver);

    // Reads again what the role's constants come from (the intrinsic content
    // size or the frame); true when the solver got new values.
    bool refreshConstants(Solver& solver);
    bool refreshIntrinsicSize(Solver& solver);

    // Writes the solved frame to a view laid out by constraints; true when it moved.
    bool applySolvedFrame() const;
    Rect solvedFrame() const;

    // The value the variable's stay or frame edit holds it at.
    double heldValue(Variable which) const { return held_[which]; }
    // Moves the stay or frame edit of a variable to value.
    void hold(Solver& solver, Variable which, double value);
    // A fitting size sets the size of a view laid out by its frame: its size
    // edits step aside meanwhile.
    void releaseFramedSize(Solver& solver);
    void restoreFramedSize(Solver& solver);

    // A problem with the view's layout is written to the log once.
    bool problemReported() const { return problemReported_; }
    void setProblemReported() { problemReported_ = true; }

private:
    void join(Solver& solver);
    void leave(Solver& solver);
    void addEdit(Solver& solver, Variable which, double priority, double value);
    void addIntrinsicConstraints(Solver& solver);
    void removeIntrinsicConstraints(Solver& solver);
    void setIntrinsicMetric(Solver& solver, int axis, double metric);
    bool refreshBaselines(Solver& solver);
    void removeBaselinePins(Solver& solver);

    std::weak_ptr<View> view_;
    const View* parent_;
    std::vector<const View*> children_;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::array<SolverVariable, 4> variables_;
    std::array<double, 4> held_{};
    int uses_ = 0;
    Role role_ = Role::none;
    bool problemReported_ = false;
    // Per axis (0 horizontal, 1 vertical): the intrinsic metric in force, or
    // none, and its hugging and compression constraints.
    std::array<std::optional<double>, 2> intrinsic_;
    std::array<std::optional<SolverConstraint>, 2> hugging_;
    std::array<std::optional<SolverConstraint>, 2> compression_;
    // Required constraints holding the baseline variables at the view's
    // offsets, while the view has a role; kept up to date only once used.
    bool baselinesUsed_ = false;
    std::array<SolverVariable, 2> baselineVariables_;
    std::array<std::optional<SolverConstraint>, 2> baselinePins_;
    std::array<double, 2> baselineOffsets_{};
};

}  // namespace ui

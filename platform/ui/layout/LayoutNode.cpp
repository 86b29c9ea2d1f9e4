/*
 * Represents one view inside the solver: edit variables for its frame, constraints for its
 * intrinsic size, and pins for its baselines. The first retain makes the node join the solver and
 * the last release makes it leave. Joining picks a role: a framed view feeds its own frame in as
 * strong values, while a constrained view feeds it in as weak stays and takes the solved frame
 * back through applySolvedFrame. Between solves, refreshConstants compares the view with what the
 * solver was last given, passes on the differences and reports whether a new solve is needed.
 */
#include "ui/layout/LayoutNode.h"

#include "ui/layout/LayoutAxis.h"
#include "ui/layout/ViewLayoutState.h"
#include "ui/view/View.h"

#include <cmath>

namespace ui {

namespace {

// Stays give way to every constraint a screen sets.
constexpr double kStayPriority = Strength::kLowestPriority;
// A frame gives way only to required constraints, which are then reported.
constexpr double kFramePriority = 999.9;
// Differences below this are rounding, not movement.
constexpr double kNodeTolerance = 1e-6;

bool near(double a, double b) { return std::abs(a - b) < kNodeTolerance; }

// The order must match Variable, whose values index this array in join and refreshConstants.
std::array<double, 4> valuesOf(const Rect& frame) {
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// A view's frame without its transform, as the layout sees it.
Rect untransformedFrame(const View& view) {
    // Built from bounds and center: size 20 x 10 centered at (50, 40) gives x 40, y 35, whatever
    // the transform.
    const Size size = view.bounds().size;
    const Point center = view.center();
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}

// Any negative metric means no intrinsic size on that axis and becomes -1. A size of (-1, 20) thus
// constrains the height alone.
double metricOf(const Size& size, int axis) {
    const double metric = axis == 0 ? size.width : size.height;
    return metric < 0 ? -1 : metric;
}

LayoutAxis axisAt(int axis) { return axis == 0 ? LayoutAxis::horizontal : LayoutAxis::vertical; }

}  // namespace

LayoutNode::LayoutNode(const std::shared_ptr<View>& view, const View* parent) : view_(view), parent_(parent) {
    for (const auto& subview : view->subviews()) children_.push_back(subview.get());
}

// Counts uses, so several constraints can share one set of variables. Each retain needs one
// release.
void LayoutNode::retain(Solver& solver) {
    if (uses_++ == 0) join(solver);
}

void LayoutNode::release(Solver& solver) {
    if (--uses_ == 0) leave(solver);
}

// Leaves the use count alone. Role and priorities are read while joining, so a change to either
// takes effect through here.
void LayoutNode::rejoin(Solver& solver) {
    if (role_ == Role::none) return;
    leave(solver);
    join(solver);
}

void LayoutNode::join(Solver& solver) {
    const auto view = view_.lock();
    // The use stays counted although nothing was added; the role remains none, so the matching
    // release finds nothing to remove.
    if (!view) return;
    const ViewLayoutState* state = ViewLayoutState::find(*view);
    // A view without layout state counts as laid out by frame.
    const bool constrained = state && !state->translatesAutoresizingMaskIntoConstraints();
    role_ = constrained ? Role::constrained : Role::framed;
    const auto values = valuesOf(untransformedFrame(*view));
    for (int which = x; which <= height; ++which) {
        addEdit(solver, Variable(which), constrained ? kStayPriority : kFramePriority, values[which]);
    }
    if (constrained) addIntrinsicConstraints(solver);
    // Must come after role_ is set, since refreshBaselines does nothing while the role is none.
    refreshBaselines(solver);
}

// Works without the view, which may already be gone. baselinesUsed_ survives, so a later join pins
// the baselines again.
void LayoutNode::leave(Solver& solver) {
    if (role_ == Role::none) return;
    for (const auto& variable : variables_) solver.removeEditVariable(variable);
    removeIntrinsicConstraints(solver);
    removeBaselinePins(solver);
    role_ = Role::none;
}

void LayoutNode::addEdit(Solver& solver, Variable which, double priority, double value) {
    solver.addEditVariable(variables_[which], Strength::fromPriority(priority));
    solver.suggestValue(variables_[which], value);
    // held_ records what the solver was last told; refreshConstants and restoreFramedSize rely on
    // it.
    held_[which] = value;
}

// The variable must already be an edit variable, as addEdit makes it.
void LayoutNode::hold(Solver& solver, Variable which, double value) {
    solver.suggestValue(variables_[which], value);
    held_[which] = value;
}

// Intrinsic content size

void LayoutNode::addIntrinsicConstraints(Solver& solver) {
    const auto view = view_.lock();
    const Size size = view->intrinsicContentSize();
    for (int axis = 0; axis < 2; ++axis) setIntrinsicMetric(solver, axis, metricOf(size, axis));
}

void LayoutNode::removeIntrinsicConstraints(Solver& solver) {
    for (int axis = 0; axis < 2; ++axis) setIntrinsicMetric(solver, axis, -1);
}

bool LayoutNode::refreshIntrinsicSize(Solver& solver) {
    const auto view = view_.lock();
    if (role_ != Role::constrained || !view) return false;
    const Size size = view->intrinsicContentSize();
    bool changed = refreshBaselines(solver);
    for (int axis = 0; axis < 2; ++axis) {
        const double metric = metricOf(size, axis);
        // With no metric recorded, a negative one is no change. Going from 80 to -1 does count and
        // removes both constraints.
        const bool same = intrinsic_[axis] ? near(*intrinsic_[axis], metric) : metric < 0;
        if (same) continue;
        setIntrinsicMetric(solver, axis, metric);
        changed = true;
    }
    return changed;
}

// Content hugging keeps the size at most the metric, compression resistance
// at least; each at the view's priority for the axis.
void LayoutNode::setIntrinsicMetric(Solver& solver, int axis, double metric) {
    const SolverVariable& size = variables_[axis == 0 ? width : height];
    auto update = [&](std::optional<SolverConstraint>& constraint, SolverConstraint::Relation relation,
                      double priority) {
        // Written as size - metric, so a metric of 80 is stored as the constant -80. This quick
        // path keeps the old strength; a new priority needs the constraint made afresh, as rejoin
        // does.
        if (constraint && metric >= 0 && solver.updateConstant(*constraint, -metric) == SolverStatus::Ok) return;
        if (constraint) solver.removeConstraint(*constraint);
        constraint.reset();
        if (metric < 0) return;
        SolverConstraint made(SolverExpression(size) - metric, relation, Strength::fromPriority(priority));
        // A required intrinsic size that contradicts required constraints is left out.
        if (solver.addConstraint(made) == SolverStatus::Ok) constraint = made;
    };
    const auto view = view_.lock();
    const ViewLayoutState* state = view ? ViewLayoutState::find(*view) : nullptr;
    const LayoutAxis layoutAxis = axisAt(axis);
    update(hugging_[axis], SolverConstraint::Relation::LessOrEqual,
           state ? state->huggingPriority(layoutAxis) : LayoutPriority::defaultLow);
    update(compression_[axis], SolverConstraint::Relation::GreaterOrEqual,
           state ? state->compressionResistancePriority(layoutAxis) : LayoutPriority::defaultHigh);
    // Recorded even if the solver refused a constraint, so an unchanged metric is not tried again
    // at every refresh.
    intrinsic_[axis] = metric >= 0 ? std::optional<double>(metric) : std::nullopt;
}

// Baselines

bool LayoutNode::useBaselines(Solver& solver) {
    // Baselines cost nothing until a constraint asks for them. False means the view has none to
    // offer. If the node has not joined yet, join adds the pins later.
    if (baselinesUsed_) return true;
    const auto view = view_.lock();
    if (!view || !view->baselineOffsetsFromCenter()) return false;
    baselinesUsed_ = true;
    if (role_ != Role::none) refreshBaselines(solver);
    return true;
}

// Pins each baseline variable at the view's offset; true when an offset moved.
bool LayoutNode::refreshBaselines(Solver& solver) {
    const auto view = view_.lock();
    if (!baselinesUsed_ || role_ == Role::none || !view) return false;
    const auto offsets = view->baselineOffsetsFromCenter().value_or(View::BaselineOffsets{});
    bool changed = false;
    for (int which = 0; which < 2; ++which) {
        const double offset = which == 0 ? offsets.first : offsets.last;
        std::optional<SolverConstraint>& pin = baselinePins_[which];
        // A pin that was left out has no value here, so it is tried again at each refresh even
        // when the offset is unchanged.
        if (pin && near(baselineOffsets_[which], offset)) continue;
        baselineOffsets_[which] = offset;
        if (pin && solver.updateConstant(*pin, -offset) == SolverStatus::Ok) {
            changed = true;
            continue;
        }
        // A pin that contradicts required constraints is left out, the baseline then free.
        if (pin) {
            solver.removeConstraint(*pin);
            pin.reset();
            changed = true;
        }
        SolverConstraint made(SolverExpression(baselineVariables_[which]) - offset, SolverConstraint::Relation::Equal,
                              Strength::required());
        if (solver.addConstraint(made) == SolverStatus::Ok) {
            pin = made;
            changed = true;
        }
    }
    return changed;
}

void LayoutNode::removeBaselinePins(Solver& solver) {
    for (auto& pin : baselinePins_) {
        if (pin) solver.removeConstraint(*pin);
        pin.reset();
    }
}

// Frames

bool LayoutNode::refreshConstants(Solver& solver) {
    // The stays of a constrained view are not updated here; only its intrinsic size and baselines
    // are.
    if (role_ == Role::constrained) return refreshIntrinsicSize(solver);
    const auto view = view_.lock();
    if (role_ != Role::framed || !view) return false;
    const auto values = valuesOf(untransformedFrame(*view));
    bool changed = refreshBaselines(solver);
    for (int which = x; which <= height; ++which) {
        // A skipped difference leaves held_ as it was, so tiny steps add up against the same value
        // until they exceed the tolerance.
        if (near(values[which], held_[which])) continue;
        hold(solver, Variable(which), values[which]);
        changed = true;
    }
    return changed;
}

Rect LayoutNode::solvedFrame() const {
    return {variables_[x].value(), variables_[y].value(), variables_[width].value(), variables_[height].value()};
}

// Returns true only if the view was changed. Skipping equal frames avoids needless setter calls on
// the view.
bool LayoutNode::applySolvedFrame() const {
    const auto view = view_.lock();
    if (role_ != Role::constrained || !view) return false;
    const Rect solved = solvedFrame();
    const Rect current = untransformedFrame(*view);
    if (near(solved.x(), current.x()) && near(solved.y(), current.y()) && near(solved.width(), current.width()) &&
        near(solved.height(), current.height())) {
        return false;
    }
    // Bounds and center, not frame, so that a transform stays as it is.
    const Rect bounds = view->bounds();
    // Keeps the bounds origin, so the view's own content offset survives a change of size.
    view->setBounds({bounds.origin, solved.size});
    view->setCenter(solved.center());
    return true;
}

// Frees width and height while x and y stay held. held_ is kept for restoreFramedSize, which must
// follow before the node is refreshed or leaves, as both expect the edit variables to exist.
void LayoutNode::releaseFramedSize(Solver& solver) {
    if (role_ != Role::framed) return;
    solver.removeEditVariable(variables_[width]);
    solver.removeEditVariable(variables_[height]);
}

void LayoutNode::restoreFramedSize(Solver& solver) {
    if (role_ != Role::framed) return;
    addEdit(solver, width, kFramePriority, held_[width]);
    addEdit(solver, height, kFramePriority, held_[height]);
}

}  // namespace ui

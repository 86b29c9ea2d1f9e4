#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/layout/LayoutAttribute.h"
#include "ui/layout/LayoutNode.h"
#include "ui/layout/Solver.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ui {

class LayoutConstraint;
class View;

// Lays out one view tree by its constraints. There is one engine per tree
// whose views have active constraints, found through the tree's top view and
// made on the first layout pass that meets a constraint.
//
// The engine follows the tree lazily: each view's layout pass (the View base
// class's layoutSubviews, through the layout engine hook) brings the engine up
// to date with that view's subviews, their intrinsic sizes and the frames of
// views laid out by frame, solves if anything changed, and writes the solved
// frames to the views laid out by constraints. Views the View class marks for
// layout after a change (a new or removed subview, a new intrinsic size, a new
// size) are exactly the ones whose pass sees it.
//
// Every view's frame variables are in its superview's coordinates, and a
// constraint between two views is written in the coordinates of their nearest
// common ancestor, so that a constraint to the superview involves only the
// view's own variables.
//
// Problems never stop the layout: a required constraint that contradicts the
// others is left out, a view whose constraints leave its position or size open
// keeps what it had, a view laid out by frame that required constraints would
// move keeps its frame; each is written to the log once.
class LayoutEngine {
public:
    explicit LayoutEngine(const std::shared_ptr<View>& root);
    ~LayoutEngine();
    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;

    // Activation and deactivation of constraints (LayoutConstraint::setActive).
    static void activate(const std::shared_ptr<LayoutConstraint>& constraint);
    static void deactivate(LayoutConstraint& constraint);
    // A view's translatesAutoresizingMaskIntoConstraints or content priorities changed.
    static void viewLayoutSettingsChanged(View& view);
    // The size the view's constraints give it with its width held at
    // target.width at horizontalPriority and its height at target.height at
    // verticalPriority (see systemLayoutSizeFittingSize).
    static Size fittingSize(View& view, Size target, double horizontalPriority, double verticalPriority);
    // Whether the view's constraints leave its position or size open.
    static bool hasAmbiguousLayout(View& view);

    // From an active constraint this engine holds.
    void constantChanged(LayoutConstraint& constraint);
    void priorityChanged(LayoutConstraint& constraint);

private:
    // A constraint the engine holds: its solver constraint (none when the
    // solver could not take it) and the views whose variables it uses.
    struct Installed {
        std::shared_ptr<LayoutConstraint> constraint;
        std::optional<SolverConstraint> solved;
        std::vector<const View*> uses;
        const View* firstItem = nullptr;
        const View* secondItem = nullptr;
    };
    struct Probe {
        const View* view;
        LayoutNode* node;
        LayoutNode::Variable variable;
    };

    static LayoutEngine* existingFor(View& view);
    static LayoutEngine& engineFor(View& view);
    static void installHook();
    static void layoutHook(View& view);

    // The tree
    LayoutNode* findNode(const View& view);
    LayoutNode* ensureKnown(View& view);
    void addSubtree(View& view, const View* parent);
    void removeSubtree(const View* view);
    // Lets go of the views that left this tree with view, which another
    // engine is taking in before this one's next pass.
    void forgetMovedTree(const View& view);
    // A view this engine knows that was out of the tree while constraints
    // were activated in its subtree (a list's cell, taken out, bound to
    // another row and put back before a pass noticed) is taken in again.
    void takeBackReturnedTree(View& view);
    void syncChildren(View& view, LayoutNode& node);
    void syncSubtree(View& view);
    void refresh(LayoutNode& node);
    const View* commonAncestor(const View* a, const View* b) const;

    // Constraints
    void adopt(const std::shared_ptr<LayoutConstraint>& constraint);
    void installPending();
    void install(const std::shared_ptr<LayoutConstraint>& constraint);
    // Puts the constraint into the solver and records it; the views it uses
    // take their roles after, through retainViews. None when its views are
    // not known yet and it waits again.
    const Installed* enter(const std::shared_ptr<LayoutConstraint>& constraint);
    void retainViews(const Installed& record);
    void uninstall(LayoutConstraint& constraint);
    void reinstall(LayoutConstraint& constraint);
    void retryBroken();
    void holdStaysAtSolvedFrames();
    SolverExpression expressionFor(const LayoutConstraint& constraint, Installed& record);
    SolverExpression attributeExpression(const View* view, LayoutAttribute attribute, const View* ancestor,
                                         std::vector<const View*>& uses);

    // Solving
    void layOut(View& view);
    void solveIfNeeded();
    void applyEverywhere();
    void applyToSubviews(LayoutNode& node);
    Size fit(View& view, Size target, double horizontalPriority, double verticalPriority);
    std::vector<bool> probe(const std::vector<Probe>& probes);
    void reportLayoutProblems();
    static void reportOnce(LayoutNode& node, const std::string& message);
    static void reportOnce(LayoutConstraint& constraint, const std::string& message);

    std::weak_ptr<View> root_;
    Solver solver_;
    std::unordered_map<const View*, LayoutNode> nodes_;
    std::unordered_map<const LayoutConstraint*, Installed> installed_;
    // Active constraints waiting for their views to be known to the engine.
    std::vector<std::shared_ptr<LayoutConstraint>> pending_;
    bool needsSolve_ = true;
    // Constraints came or went since the last check for layout problems.
    bool structureChanged_ = true;
    // A constraint left the solver, so constraints it broke may fit again.
    bool loosened_ = false;
    // The stays hold the frames of the last solve.
    bool staysCurrent_ = false;
};

}  // namespace ui

#include "ui/layout/LayoutEngine.h"

#include "core/Log.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/ViewLayoutState.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr const char* kLayoutLogTag = "Layout";
// A label's height follows its width: after writing new widths the engine
// reads intrinsic sizes again and solves once more, this many times at most.
constexpr int kMaxIntrinsicPasses = 4;
// A probed variable that follows a nudge by more than this is not fixed.
constexpr double kProbeMovement = 0.5;
constexpr double kTolerance = 1e-6;

struct Registry {
    std::unordered_map<const View*, std::unique_ptr<LayoutEngine>> engines;
    // Top views of trees that have active constraints but no engine yet.
    std::unordered_map<const View*, std::weak_ptr<View>> treesWithConstraints;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::shared_ptr<View> layoutRootOf(View& view) {
    std::shared_ptr<View> top = view.shared_from_this();
    while (auto parent = top->superview()) top = std::move(parent);
    return top;
}

void markForLayout(View& view) {
    view.setNeedsLayout();
    if (auto parent = view.superview()) parent->setNeedsLayout();
}

SolverConstraint::Relation solverRelation(LayoutRelation relation) {
    switch (relation) {
    case LayoutRelation::lessThanOrEqual: return SolverConstraint::Relation::LessOrEqual;
    case LayoutRelation::equal: return SolverConstraint::Relation::Equal;
    case LayoutRelation::greaterThanOrEqual: return SolverConstraint::Relation::GreaterOrEqual;
    }
    return SolverConstraint::Relation::Equal;
}

const char* variableName(LayoutNode::Variable variable) {
    switch (variable) {
    case LayoutNode::x: return "horizontal position";
    case LayoutNode::y: return "vertical position";
    case LayoutNode::width: return "width";
    case LayoutNode::height: return "height";
    }
    return "?";
}

int installOrder(const LayoutConstraint& constraint) {
    const bool required = constraint.priority() >= LayoutPriority::required;
    const bool equation = constraint.relation() == LayoutRelation::equal;
    return (required ? 0 : 2) + (equation ? 0 : 1);
}

// Leaves the constraint inactive for good: its views went apart.
void retire(LayoutConstraint& constraint) {
    if (constraint.isActive()) constraint.setActive(false);
}

// Whether view was the top of a tree with active constraints: one tracked
// while it had no engine yet, or one whose engine holds its constraints. Once
// such a tree joins another (a cell's content measured before the cell shows
// it, a cell measured before it is added to its table), the tree it joined has
// constraints too, and an engine for it takes over the old one's.
bool isTracked(const View* view, const Registry& table) {
    const auto found = table.treesWithConstraints.find(view);
    if (found != table.treesWithConstraints.end() && found->second.lock().get() == view) return true;
    return table.engines.contains(view);
}

// Whether the layout pass of view may meet active constraints in a tree that
// has no engine: ones activated in this tree, or in a tree that view or one
// of its ancestors took in as a subview since.
bool hasConstraintsNear(View& view) {
    const Registry& table = registry();
    if (table.treesWithConstraints.empty() && table.engines.empty()) return false;
    for (auto current = view.shared_from_this(); current; current = current->superview()) {
        if (isTracked(current.get(), table)) return true;
    }
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [&](const auto& subview) { return isTracked(subview.get(), table); });
}

}  // namespace

// Engines and the hook ------------------------------------------------------------

LayoutEngine::LayoutEngine(const std::shared_ptr<View>& root) : root_(root) { addSubtree(*root, nullptr); }

LayoutEngine::~LayoutEngine() {
    for (auto& [constraint, record] : installed_) record.constraint->engine_ = nullptr;
}

LayoutEngine* LayoutEngine::existingFor(View& view) {
    auto top = layoutRootOf(view);
    auto& engines = registry().engines;
    const auto found = engines.find(top.get());
    if (found == engines.end()) return nullptr;
    if (found->second->root_.lock() == top) return found->second.get();
    engines.erase(found);
    return nullptr;
}

LayoutEngine& LayoutEngine::engineFor(View& view) {
    if (LayoutEngine* existing = existingFor(view)) return *existing;
    auto top = layoutRootOf(view);
    auto& engines = registry().engines;
    std::erase_if(engines, [](const auto& entry) { return entry.second->root_.expired(); });
    auto engine = std::make_unique<LayoutEngine>(top);
    LayoutEngine& made = *engine;
    engines[top.get()] = std::move(engine);
    return made;
}

void LayoutEngine::installHook() { View::setLayoutEngineHook(&LayoutEngine::layoutHook); }

void LayoutEngine::layoutHook(View& view) {
    LayoutEngine* engine = existingFor(view);
    if (!engine) {
        if (!hasConstraintsNear(view)) return;
        engine = &engineFor(view);
    }
    engine->layOut(view);
}

// Activation ----------------------------------------------------------------------

void LayoutEngine::activate(const std::shared_ptr<LayoutConstraint>& constraint) {
    const auto first = constraint->firstItem();
    const auto second = constraint->secondItem();
    if (!first || (constraint->hasSecondItem() && !second)) {
        reportOnce(*constraint, "Not activating " + constraint->description() + ": a view of it is gone");
        return;
    }
    auto top = layoutRootOf(*first);
    if (second && layoutRootOf(*second) != top) {
        reportOnce(*constraint, "Not activating " + constraint->description() + ": its views are not in one view tree");
        return;
    }
    installHook();
    constraint->active_ = true;
    ViewLayoutState::of(*first).addConstraint(constraint);
    if (LayoutEngine* engine = existingFor(*top)) {
        engine->adopt(constraint);
    } else {
        registry().treesWithConstraints[top.get()] = top;
    }
    markForLayout(*first);
    if (second) markForLayout(*second);
}

void LayoutEngine::deactivate(LayoutConstraint& constraint) {
    // The view's list may hold the last reference.
    const auto keep = constraint.shared_from_this();
    constraint.active_ = false;
    const auto first = constraint.firstItem();
    if (first) {
        if (ViewLayoutState* state = ViewLayoutState::find(*first)) state->removeConstraint(constraint);
        markForLayout(*first);
    }
    if (constraint.engine_) constraint.engine_->uninstall(constraint);
}

void LayoutEngine::viewLayoutSettingsChanged(View& view) {
    markForLayout(view);
    LayoutEngine* engine = existingFor(view);
    LayoutNode* node = engine ? engine->findNode(view) : nullptr;
    if (!node) return;
    node->rejoin(engine->solver_);
    engine->needsSolve_ = true;
    engine->structureChanged_ = true;
}

void LayoutEngine::adopt(const std::shared_ptr<LayoutConstraint>& constraint) {
    pending_.push_back(constraint);
    needsSolve_ = true;
}

void LayoutEngine::constantChanged(LayoutConstraint& constraint) {
    const auto found = installed_.find(&constraint);
    if (found == installed_.end()) return;
    if (auto first = constraint.firstItem()) markForLayout(*first);
    if (!found->second.solved) {
        // Left out before; the new constant may fit.
        reinstall(constraint);
        return;
    }
    // The expression reads "first - multiplier * second - constant".
    const SolverStatus status = solver_.updateConstant(*found->second.solved, -constraint.constant());
    needsSolve_ = true;
    if (status == SolverStatus::Ok) return;
    reinstall(constraint);
}

void LayoutEngine::priorityChanged(LayoutConstraint& constraint) {
    if (auto first = constraint.firstItem()) markForLayout(*first);
    reinstall(constraint);
}

// The tree ------------------------------------------------------------------------

LayoutNode* LayoutEngine::findNode(const View& view) {
    const auto found = nodes_.find(&view);
    if (found == nodes_.end() || found->second.view().get() != &view) return nullptr;
    return &found->second;
}

LayoutNode* LayoutEngine::ensureKnown(View& view) {
    if (LayoutNode* node = findNode(view)) return node;
    auto parent = view.superview();
    if (!parent) return nullptr;
    LayoutNode* parentNode = ensureKnown(*parent);
    if (!parentNode) return nullptr;
    syncChildren(*parent, *parentNode);
    return findNode(view);
}

void LayoutEngine::addSubtree(View& view, const View* parent) {
    // The view moved here from elsewhere in the tree, or a view that is gone
    // left a record at this address.
    if (nodes_.contains(&view)) removeSubtree(&view);
    Registry& table = registry();
    // The view was the top of a tree of its own: this engine takes over.
    if (root_.lock().get() != &view) table.engines.erase(&view);
    table.treesWithConstraints.erase(&view);

    nodes_.emplace(&view, LayoutNode(view.shared_from_this(), parent));
    if (const ViewLayoutState* state = ViewLayoutState::find(view)) {
        // A copy: letting go of a moved tree retires constraints that left it.
        const auto constraints = state->constraints();
        for (const auto& constraint : constraints) {
            // The engine of the tree the view came from holds it until its
            // next pass notices the move (a recycled cell measured before
            // its table lays out again): that engine lets the moved views
            // go now, so that it takes them in again should they come back.
            if (constraint->engine_ && constraint->engine_ != this) constraint->engine_->forgetMovedTree(view);
            adopt(constraint);
        }
    }
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) addSubtree(*subview, &view);
}

void LayoutEngine::removeSubtree(const View* view) {
    std::vector<const View*> subtree{view};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        const auto& children = nodes_.at(subtree[i]).children();
        subtree.insert(subtree.end(), children.begin(), children.end());
    }
    const std::unordered_set<const View*> inside(subtree.begin(), subtree.end());
    bool keepsConstraints = false;
    for (const View* member : subtree) {
        const auto constraints = nodes_.at(member).constraints();
        for (const auto& constraint : constraints) {
            const auto found = installed_.find(constraint.get());
            if (found == installed_.end()) continue;
            // Both views went together: the constraint goes with them to their new tree.
            const bool internal = inside.contains(found->second.firstItem) &&
                                  (!constraint->hasSecondItem() || inside.contains(found->second.secondItem));
            uninstall(*constraint);
            if (internal) {
                keepsConstraints = true;
            } else {
                retire(*constraint);
            }
        }
    }
    const View* parent = nodes_.at(view).parent();
    const auto alive = nodes_.at(view).view();
    for (const View* member : subtree) nodes_.erase(member);
    if (parent && nodes_.contains(parent)) std::erase(nodes_.at(parent).children(), view);
    if (keepsConstraints && alive) {
        auto top = layoutRootOf(*alive);
        if (!existingFor(*top)) registry().treesWithConstraints[top.get()] = top;
    }
    needsSolve_ = true;
    structureChanged_ = true;
}

void LayoutEngine::forgetMovedTree(const View& view) {
    if (!findNode(view)) return;
    // Up to the view that left its place in this tree.
    const View* moved = &view;
    for (;;) {
        const View* parent = nodes_.at(moved).parent();
        const auto alive = nodes_.at(moved).view();
        if (!parent || !alive || alive->superview().get() != parent) break;
        moved = parent;
    }
    // The top of this tree went with it: its engine is let go as a whole.
    if (!nodes_.at(moved).parent()) return;
    removeSubtree(moved);
}

void LayoutEngine::takeBackReturnedTree(View& view) {
    const auto& tracked = registry().treesWithConstraints;
    if (tracked.empty()) return;
    const auto found = tracked.find(&view);
    if (found == tracked.end() || found->second.lock().get() != &view) return;
    auto parent = view.superview();
    LayoutNode* parentNode = parent ? findNode(*parent) : nullptr;
    if (!parentNode || !findNode(view)) return;
    // Its record here predates the constraints activated while it was out:
    // taken in afresh, it adopts them.
    addSubtree(view, parent.get());
    syncChildren(*parent, *parentNode);
}

void LayoutEngine::syncChildren(View& view, LayoutNode& node) {
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) takeBackReturnedTree(*subview);
    const bool unchanged = std::equal(subviews.begin(), subviews.end(), node.children().begin(),
                                      node.children().end(),
                                      [](const auto& subview, const View* known) { return subview.get() == known; });
    if (unchanged) return;
    // Views that left first, then views that came (or came back from elsewhere).
    const auto known = node.children();
    for (const View* child : known) {
        const bool stays = std::any_of(subviews.begin(), subviews.end(),
                                       [&](const auto& subview) { return subview.get() == child; });
        if (!stays) removeSubtree(child);
    }
    for (const auto& subview : subviews) {
        const LayoutNode* child = findNode(*subview);
        if (!child || child->parent() != &view) addSubtree(*subview, &view);
    }
    LayoutNode& current = nodes_.at(&view);
    current.children().clear();
    for (const auto& subview : subviews) current.children().push_back(subview.get());
}

void LayoutEngine::syncSubtree(View& view) {
    LayoutNode* node = ensureKnown(view);
    if (!node) return;
    syncChildren(view, *node);
    refresh(nodes_.at(&view));
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) syncSubtree(*subview);
}

void LayoutEngine::refresh(LayoutNode& node) {
    if (node.refreshConstants(solver_)) needsSolve_ = true;
}

const View* LayoutEngine::commonAncestor(const View* a, const View* b) const {
    std::unordered_set<const View*> ancestors;
    for (const View* current = a; current; current = nodes_.at(current).parent()) ancestors.insert(current);
    for (const View* current = b; current; current = nodes_.at(current).parent()) {
        if (ancestors.contains(current)) return current;
    }
    return nullptr;
}

// Constraints ---------------------------------------------------------------------

void LayoutEngine::installPending() {
    if (pending_.empty()) return;
    auto waiting = std::move(pending_);
    pending_.clear();
    // Required equations first: each then finds a variable of its own to
    // solve for, which keeps every addition a few steps long.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
        return installOrder(*a) < installOrder(*b);
    });
    const auto root = root_.lock();
    std::vector<const Installed*> entered;
    for (const auto& constraint : waiting) {
        if (!constraint->isActive() || constraint->engine_) continue;
        const auto first = constraint->firstItem();
        const auto second = constraint->secondItem();
        if (!first || (constraint->hasSecondItem() && !second)) {
            retire(*constraint);
            continue;
        }
        if (findNode(*first) && (!second || findNode(*second))) {
            if (const Installed* record = enter(constraint)) entered.push_back(record);
            continue;
        }
        auto top = layoutRootOf(*first);
        if (second && layoutRootOf(*second) != top) {
            retire(*constraint);
        } else if (top == root) {
            // Its views are in this tree but not yet known here.
            pending_.push_back(constraint);
        } else if (!existingFor(*top)) {
            registry().treesWithConstraints[top.get()] = top;
        }
    }
    // The views' stays and intrinsic sizes come after the whole batch: the
    // solver takes a constraint fastest while its variables are still free,
    // and a view's stays in place before its other constraints would turn
    // each of those into a search for a feasible basis.
    for (const Installed* record : entered) retainViews(*record);
}

void LayoutEngine::install(const std::shared_ptr<LayoutConstraint>& constraint) {
    if (const Installed* record = enter(constraint)) retainViews(*record);
}

const LayoutEngine::Installed* LayoutEngine::enter(const std::shared_ptr<LayoutConstraint>& constraint) {
    const auto first = constraint->firstItem();
    const auto second = constraint->secondItem();
    if (!first || !findNode(*first) || (constraint->hasSecondItem() && (!second || !findNode(*second)))) {
        // Sorted out with the other waiting constraints.
        adopt(constraint);
        return nullptr;
    }
    Installed record;
    record.constraint = constraint;
    record.firstItem = first.get();
    record.secondItem = second.get();
    const SolverExpression expression = expressionFor(*constraint, record);
    SolverConstraint solved(expression, solverRelation(constraint->relation()),
                            Strength::fromPriority(constraint->priority()));
    const SolverStatus status = solver_.addConstraint(solved);
    if (status == SolverStatus::Ok) {
        record.solved = solved;
    } else {
        reportOnce(*constraint, std::string("Breaking ") + constraint->description() + ": " +
                                    solverStatusName(status) + "; the layout goes on without it");
    }
    nodes_.at(record.firstItem).constraints().push_back(constraint);
    if (record.secondItem && record.secondItem != record.firstItem) {
        nodes_.at(record.secondItem).constraints().push_back(constraint);
    }
    constraint->engine_ = this;
    needsSolve_ = true;
    structureChanged_ = true;
    return &installed_.emplace(constraint.get(), std::move(record)).first->second;
}

void LayoutEngine::retainViews(const Installed& record) {
    for (const View* used : record.uses) nodes_.at(used).retain(solver_);
}

void LayoutEngine::uninstall(LayoutConstraint& constraint) {
    const auto found = installed_.find(&constraint);
    if (found == installed_.end()) return;
    Installed record = std::move(found->second);
    installed_.erase(found);
    if (record.solved) {
        // What the constraint decided may be left open without it: the view
        // then stays where it was laid out last, not where it started.
        if (!staysCurrent_) holdStaysAtSolvedFrames();
        solver_.removeConstraint(*record.solved);
        loosened_ = true;
    }
    for (const View* used : record.uses) nodes_.at(used).release(solver_);
    for (const View* item : {record.firstItem, record.secondItem}) {
        if (!item || !nodes_.contains(item)) continue;
        std::erase_if(nodes_.at(item).constraints(), [&](const auto& held) { return held.get() == &constraint; });
    }
    constraint.engine_ = nullptr;
    needsSolve_ = true;
    structureChanged_ = true;
}

void LayoutEngine::holdStaysAtSolvedFrames() {
    staysCurrent_ = true;
    for (auto& [view, node] : nodes_) {
        if (node.role() != LayoutNode::Role::constrained) continue;
        for (auto variable : {LayoutNode::x, LayoutNode::y, LayoutNode::width, LayoutNode::height}) {
            const double solved = node.variable(variable).value();
            if (std::abs(solved - node.heldValue(variable)) > kTolerance) node.hold(solver_, variable, solved);
        }
    }
}

void LayoutEngine::retryBroken() {
    // With a constraint gone, one that contradicted it may hold again.
    loosened_ = false;
    std::vector<LayoutConstraint*> broken;
    for (const auto& [constraint, record] : installed_) {
        if (!record.solved) broken.push_back(record.constraint.get());
    }
    for (LayoutConstraint* constraint : broken) reinstall(*constraint);
}

void LayoutEngine::reinstall(LayoutConstraint& constraint) {
    const auto keep = constraint.shared_from_this();
    uninstall(constraint);
    install(keep);
}

SolverExpression LayoutEngine::expressionFor(const LayoutConstraint& constraint, Installed& record) {
    const View* first = record.firstItem;
    const View* second = record.secondItem;
    // Positions compare in the views' nearest common ancestor; a position
    // against a number alone is measured in the superview.
    const View* ancestor = second ? commonAncestor(first, second) : nodes_.at(first).parent();
    SolverExpression expression =
        attributeExpression(first, constraint.firstAttribute(), ancestor, record.uses) - constraint.constant();
    if (second) {
        expression -= constraint.multiplier() *
                      attributeExpression(second, constraint.secondAttribute(), ancestor, record.uses);
    }
    std::sort(record.uses.begin(), record.uses.end());
    record.uses.erase(std::unique(record.uses.begin(), record.uses.end()), record.uses.end());
    return expression;
}

SolverExpression LayoutEngine::attributeExpression(const View* view, LayoutAttribute attribute,
                                                   const View* ancestor, std::vector<const View*>& uses) {
    LayoutNode& node = nodes_.at(view);
    const bool horizontal = isHorizontal(attribute);
    const SolverVariable& size = node.variable(horizontal ? LayoutNode::width : LayoutNode::height);
    if (isDimension(attribute)) {
        uses.push_back(view);
        return size;
    }
    // The view's origin in the ancestor's coordinates: the sum of the frame
    // origins on the way up.
    SolverExpression origin;
    for (const View* current = view; current != ancestor; current = nodes_.at(current).parent()) {
        origin += nodes_.at(current).variable(horizontal ? LayoutNode::x : LayoutNode::y);
        uses.push_back(current);
    }
    switch (attribute) {
    case LayoutAttribute::left:
    case LayoutAttribute::leading:
    case LayoutAttribute::top:
        return origin;
    case LayoutAttribute::centerX:
    case LayoutAttribute::centerY:
        uses.push_back(view);
        return origin + 0.5 * SolverExpression(size);
    case LayoutAttribute::firstBaseline:
    case LayoutAttribute::lastBaseline:
        uses.push_back(view);
        if (node.useBaselines(solver_)) {
            const int which = attribute == LayoutAttribute::firstBaseline ? 0 : 1;
            return origin + 0.5 * SolverExpression(size) + node.baselineVariable(which);
        }
        return origin + size;
    default:
        // right, trailing and bottom
        uses.push_back(view);
        return origin + size;
    }
}

// Solving -------------------------------------------------------------------------

void LayoutEngine::layOut(View& view) {
    takeBackReturnedTree(view);
    LayoutNode* node = ensureKnown(view);
    if (!node) return;
    syncChildren(view, *node);
    LayoutNode& current = nodes_.at(&view);
    refresh(current);
    for (const View* child : current.children()) refresh(nodes_.at(child));
    solveIfNeeded();
    applyToSubviews(nodes_.at(&view));
}

void LayoutEngine::solveIfNeeded() {
    installPending();
    if (loosened_) retryBroken();
    if (!needsSolve_) return;
    needsSolve_ = false;
    solver_.updateVariables();
    staysCurrent_ = false;
    if (structureChanged_) {
        structureChanged_ = false;
        reportLayoutProblems();
    }
    applyEverywhere();
}

void LayoutEngine::applyEverywhere() {
    for (int pass = 0; pass < kMaxIntrinsicPasses; ++pass) {
        std::vector<LayoutNode*> moved;
        for (auto& [view, node] : nodes_) {
            if (node.applySolvedFrame()) moved.push_back(&node);
        }
        bool intrinsicChanged = false;
        for (LayoutNode* node : moved) intrinsicChanged |= node->refreshIntrinsicSize(solver_);
        if (!intrinsicChanged) return;
        solver_.updateVariables();
    }
}

void LayoutEngine::applyToSubviews(LayoutNode& node) {
    // Frames set by hand since the last solve go back to the solved ones.
    bool intrinsicChanged = false;
    for (const View* child : node.children()) {
        LayoutNode& childNode = nodes_.at(child);
        if (childNode.applySolvedFrame()) intrinsicChanged |= childNode.refreshIntrinsicSize(solver_);
    }
    if (!intrinsicChanged) return;
    needsSolve_ = true;
    solveIfNeeded();
}

Size LayoutEngine::fittingSize(View& view, Size target, double horizontalPriority, double verticalPriority) {
    installHook();
    return engineFor(view).fit(view, target, horizontalPriority, verticalPriority);
}

Size LayoutEngine::fit(View& view, Size target, double horizontalPriority, double verticalPriority) {
    syncSubtree(view);
    solveIfNeeded();
    LayoutNode& node = nodes_.at(&view);
    node.releaseFramedSize(solver_);
    std::vector<SolverConstraint> targets;
    auto hold = [&](LayoutNode::Variable variable, double value, double priority) {
        SolverConstraint constraint(SolverExpression(node.variable(variable)) - value,
                                    SolverConstraint::Relation::Equal, Strength::fromPriority(priority));
        if (solver_.addConstraint(constraint) == SolverStatus::Ok) targets.push_back(constraint);
    };
    hold(LayoutNode::width, target.width, horizontalPriority);
    hold(LayoutNode::height, target.height, verticalPriority);
    solver_.updateVariables();
    applyEverywhere();
    const Size fitted{node.variable(LayoutNode::width).value(), node.variable(LayoutNode::height).value()};

    for (const auto& constraint : targets) solver_.removeConstraint(constraint);
    node.restoreFramedSize(solver_);
    solver_.updateVariables();
    applyEverywhere();
    return fitted;
}

bool LayoutEngine::hasAmbiguousLayout(View& view) {
    LayoutEngine& engine = engineFor(view);
    engine.syncSubtree(view);
    engine.solveIfNeeded();
    LayoutNode* node = engine.findNode(view);
    if (!node || node->role() != LayoutNode::Role::constrained) return false;
    std::vector<Probe> probes;
    for (auto variable : {LayoutNode::x, LayoutNode::y, LayoutNode::width, LayoutNode::height}) {
        probes.push_back({&view, node, variable});
    }
    const auto moved = engine.probe(probes);
    return std::find(moved.begin(), moved.end(), true) != moved.end();
}

// Problems ------------------------------------------------------------------------

// Nudges the stays of the probed variables and sees which follow: a variable
// that some constraint above the stays fixes does not move.
std::vector<bool> LayoutEngine::probe(const std::vector<Probe>& probes) {
    solver_.updateVariables();
    std::vector<double> before;
    for (const Probe& probe : probes) {
        before.push_back(probe.node->variable(probe.variable).value());
        probe.node->hold(solver_, probe.variable, probe.node->heldValue(probe.variable) + 1);
    }
    solver_.updateVariables();
    std::vector<bool> moved;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const double after = probes[i].node->variable(probes[i].variable).value();
        moved.push_back(std::abs(after - before[i]) > kProbeMovement);
    }
    for (const Probe& probe : probes) {
        probe.node->hold(solver_, probe.variable, probe.node->heldValue(probe.variable) - 1);
    }
    solver_.updateVariables();
    return moved;
}

void LayoutEngine::reportLayoutProblems() {
    std::vector<Probe> probes;
    for (auto& [view, node] : nodes_) {
        for (auto variable : {LayoutNode::x, LayoutNode::y, LayoutNode::width, LayoutNode::height}) {
            const double difference = std::abs(node.variable(variable).value() - node.heldValue(variable));
            if (node.role() == LayoutNode::Role::framed && difference > kTolerance) {
                reportOnce(node, std::string("Required constraints would change the ") + variableName(variable) +
                                     " of " + LayoutConstraint::itemName(view) +
                                     ", which is laid out by its frame; it keeps its frame");
            }
            // A constrained view that sits where its stay holds it may have
            // nothing else deciding that variable.
            if (node.role() == LayoutNode::Role::constrained && difference < kTolerance) {
                probes.push_back({view, &node, variable});
            }
        }
    }
    if (probes.empty()) return;
    const auto moved = probe(probes);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (!moved[i]) continue;
        reportOnce(*probes[i].node, std::string("Constraints leave the ") + variableName(probes[i].variable) +
                                        " of " + LayoutConstraint::itemName(probes[i].view) +
                                        " open; it keeps the one it had");
    }
}

void LayoutEngine::reportOnce(LayoutNode& node, const std::string& message) {
    if (node.problemReported()) return;
    node.setProblemReported();
    core::Log::warning(kLayoutLogTag, message);
}

void LayoutEngine::reportOnce(LayoutConstraint& constraint, const std::string& message) {
    if (constraint.problemReported_) return;
    constraint.problemReported_ = true;
    core::Log::warning(kLayoutLogTag, message);
}

}  // namespace ui

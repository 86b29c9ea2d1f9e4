/*
 * Exercises the base View without a window: its geometry, the subview tree with the layer tree
 * beneath it, point conversion, hit testing, the layout pass and sizing. The tests build small
 * trees of views and compare frames, orders or found views with worked-out values. Where the order
 * of calls matters, several RecordingView objects write to one vector, so calls on different views
 * can be compared as a single sequence. The layout engine hook is shared by all views, so the test
 * that sets it also takes it off.
 */
#include "GeometryExpectations.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using ui::AffineTransform;
using ui::Point;
using ui::Rect;
using ui::Size;
using ui::View;

std::shared_ptr<View> viewWithFrame(Rect frame) { return std::make_shared<View>(frame); }

// Frames here are exact up to rounding.
void expectFrameNear(const Rect& actual, const Rect& expected) { expectRectNear(actual, expected, 1e-9); }

// Records the hierarchy and layout calls it receives into a shared log.
class RecordingView : public View {
public:
    // Keeps a reference to log, so the vector must outlive the view; the tests declare it before
    // the views. The layout test counts on the starting size of 100 x 100.
    RecordingView(std::string name, std::vector<std::string>& log) : View(Rect(0, 0, 100, 100)), name_(std::move(name)), log_(log) {}

    // The entry is written before onLayout runs, so whatever onLayout sets off is logged after it.
    void layoutSubviews() override {
        View::layoutSubviews();
        log_.push_back(name_ + ".layout");
        if (onLayout) onLayout();
    }
    // Leaves out the base version, so the log entry is its only effect.
    void updateConstraints() override { log_.push_back(name_ + ".constraints"); }
    // Optional extra step for one view, such as sizing its subviews; left empty it is skipped.
    std::function<void()> onLayout;

protected:
    // A null superview means the view is being removed, and the log tells the two cases apart.
    // didMoveToSuperview() logs the same entry for both.
    void willMoveToSuperview(View* newSuperview) override {
        log_.push_back(name_ + (newSuperview ? ".willMoveTo" : ".willMoveToNone"));
    }
    void didMoveToSuperview() override { log_.push_back(name_ + ".didMove"); }
    void didAddSubview(View*) override { log_.push_back(name_ + ".didAdd"); }
    void willRemoveSubview(View*) override { log_.push_back(name_ + ".willRemove"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The subviews' order and their layers' order in the layer tree.
std::vector<const void*> viewOrder(const View& parent) {
    // Gathers the layers in subview order as plain addresses, so the result can be compared
    // directly with that of layerOrder().
    std::vector<const void*> order;
    for (const auto& subview : parent.subviews()) order.push_back(subview->layer().get());
    return order;
}

// Lists every sublayer, including those that belong to no subview; these have to be erased before
// comparing with viewOrder().
std::vector<const void*> layerOrder(const View& parent) {
    std::vector<const void*> order;
    for (const auto& sublayer : parent.layer()->sublayers()) order.push_back(sublayer.get());
    return order;
}

TEST(ViewTest, GeometryFollowsFrameBoundsCenterAndTransform) {
    auto view = viewWithFrame({10, 20, 100, 50});
    // Half the size added to the origin: 10 + 50 = 60 and 20 + 25 = 45.
    expectPointNear(view->center(), {60, 45});
    EXPECT_EQ(view->bounds(), Rect(0, 0, 100, 50));

    // Moves the frame and keeps the size: 100 - 50 = 50 and 100 - 25 = 75.
    view->setCenter({100, 100});
    EXPECT_EQ(view->frame(), Rect(50, 75, 100, 50));

    // A transform turns the view about its center and leaves the bounds alone.
    view->setTransform(AffineTransform::makeScale(2, 2));
    // Doubled about the center (100, 100), the view spans 200 x 100 and its origin moves out to
    // (0, 50).
    expectFrameNear(view->frame(), {0, 50, 200, 100});
    EXPECT_EQ(view->bounds().size, (Size{100, 50}));
    // Replaces the scale instead of adding to it: the frame becomes the 100 x 50 view turned on
    // its side, 50 x 100, and not twice that. The comparison allows for rounding in the sine and
    // cosine.
    view->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
    expectFrameNear(view->frame(), {75, 50, 50, 100});

    // Scrolling the bounds does not move the frame.
    view->setTransform(AffineTransform::identity());
    view->setBounds({0, 30, 100, 50});
    EXPECT_EQ(view->frame(), Rect(50, 75, 100, 50));
}

TEST(ViewTest, SubviewOrderAndLayerOrderStayInStep) {
    auto parent = viewWithFrame({0, 0, 100, 100});
    auto a = viewWithFrame({});
    auto b = viewWithFrame({});
    auto c = viewWithFrame({});
    auto d = viewWithFrame({});
    // A layer of the parent's own stays below the subviews added after it.
    auto ownLayer = std::make_shared<ui::Layer>();
    // Shifts the layers by one against the subviews, so a subview index cannot be used as a layer
    // index: b goes in at subview 1 but at layer 2.
    parent->layer()->addSublayer(ownLayer);

    parent->addSubview(a);
    parent->addSubview(c);
    parent->insertSubview(b, 1);
    // The subviews go from a, c to a, b, c and then, with d below a, to d, a, b, c.
    parent->insertSubviewBelow(d, a.get());
    ASSERT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{d, a, b, c}));
    EXPECT_EQ(layerOrder(*parent), (std::vector<const void*>{ownLayer.get(), d->layer().get(), a->layer().get(),
                                                             b->layer().get(), c->layer().get()}));

    parent->bringSubviewToFront(a.get());
    parent->sendSubviewToBack(c.get());
    // d is already a subview, so it is moved and not added twice. Traced from d, a, b, c: a to the
    // front gives d, b, c, a; c to the back gives c, d, b, a; d above b gives c, b, d, a.
    parent->insertSubviewAbove(d, b.get());
    ASSERT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{c, b, d, a}));
    auto layers = layerOrder(*parent);
    // Where the parent's own layer ends up after these moves is left open, so it is taken out
    // before the orders are compared.
    std::erase(layers, ownLayer.get());
    EXPECT_EQ(layers, viewOrder(*parent));

    b->removeFromSuperview();
    EXPECT_EQ(parent->subviews(), (std::vector<std::shared_ptr<View>>{c, d, a}));
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(b->layer()->superlayer(), nullptr);
}

TEST(ViewTest, MovingAViewToAnotherParentTakesItOutOfTheFirst) {
    auto first = viewWithFrame({});
    auto second = viewWithFrame({});
    auto child = viewWithFrame({});
    first->addSubview(child);
    // There is no removal first: adding alone has to take the child out of its old parent, in the
    // view tree and in the layer tree.
    second->addSubview(child);
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_TRUE(first->layer()->sublayers().empty());
    EXPECT_EQ(child->superview(), second);
    EXPECT_EQ(child->layer()->superlayer(), second->layer());

    // Adding again to the same parent brings the view to the front.
    auto other = viewWithFrame({});
    second->addSubview(other);
    second->addSubview(child);
    EXPECT_EQ(second->subviews(), (std::vector<std::shared_ptr<View>>{other, child}));
    EXPECT_EQ(layerOrder(*second), viewOrder(*second));
}

TEST(ViewTest, AViewCannotHoldItselfOrAnAncestor) {
    auto root = viewWithFrame({});
    auto child = viewWithFrame({});
    root->addSubview(child);
    // Both calls are refused quietly and leave the tree as it was. Either would close a ring, in
    // which a walk through the tree would not end and shared pointers would keep each other alive.
    child->addSubview(root);
    child->addSubview(child);
    EXPECT_TRUE(child->subviews().empty());
    EXPECT_EQ(root->superview(), nullptr);
}

TEST(ViewTest, ParentsHoldChildrenAndChildrenDoNotHoldParents) {
    auto parent = viewWithFrame({});
    std::weak_ptr<View> child;
    {
        // Goes out of scope right after being added, so from then on the parent alone keeps the
        // child alive.
        auto strongChild = viewWithFrame({});
        child = strongChild;
        parent->addSubview(strongChild);
    }
    ASSERT_FALSE(child.expired());
    std::weak_ptr<View> weakParent = parent;
    auto keptChild = child.lock();
    // The child is still held here, so the parent can only be freed if the child's link upwards
    // does not own it. That link must then read as null instead of pointing at a freed view.
    parent.reset();
    EXPECT_TRUE(weakParent.expired());
    EXPECT_EQ(keptChild->superview(), nullptr);

    // Removing the last holder's reference while removing frees the view safely.
    auto holder = viewWithFrame({});
    holder->addSubview(viewWithFrame({}));
    // A weak pointer, so that watching the view does not keep it alive. The holder is its only
    // lasting owner, and the view must be gone once the removal is over.
    std::weak_ptr<View> onlyHeldByParent = holder->subviews().front();
    holder->subviews().front()->removeFromSuperview();
    EXPECT_TRUE(onlyHeldByParent.expired());
}

TEST(ViewTest, HierarchyHooksRunInThePlatformsOrder) {
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingView>("parent", log);
    auto child = std::make_shared<RecordingView>("child", log);
    parent->addSubview(child);
    child->removeFromSuperview();
    // On adding, the child's two hooks run before the parent's; on removal the parent is told
    // first, while the child is still in place.
    EXPECT_EQ(log, (std::vector<std::string>{"child.willMoveTo", "child.didMove", "parent.didAdd",
                                             "parent.willRemove", "child.willMoveToNone", "child.didMove"}));
}

TEST(ViewTest, ViewWithTagSearchesDepthFirstFromItself) {
    auto root = viewWithFrame({});
    auto branch = viewWithFrame({});
    auto leaf = viewWithFrame({});
    auto sibling = viewWithFrame({});
    // Two views share the tag, one deeper in the first branch and one directly under the root.
    // Depth first finds the deeper one; a search level by level would find the sibling.
    leaf->setTag(7);
    sibling->setTag(7);
    branch->addSubview(leaf);
    root->addSubview(branch);
    root->addSubview(sibling);
    EXPECT_EQ(root->viewWithTag(7), leaf);
    // A view that was given no tag has tag 0, so the search ends at the root itself.
    EXPECT_EQ(root->viewWithTag(0), root);
    EXPECT_EQ(root->viewWithTag(8), nullptr);
}

TEST(ViewTest, ConvertsPointsThroughScrolledBoundsAndTransforms) {
    auto root = viewWithFrame({0, 0, 375, 812});
    auto scroller = viewWithFrame({10, 20, 100, 100});
    // A point loses the bounds origin before the frame origin is added. For inScroller, (0, 0) is
    // (5, 60) in the scroller, which becomes (5, 10) and then (15, 30) in the root.
    scroller->setBounds({0, 50, 100, 100});  // scrolled down by 50
    auto inScroller = viewWithFrame({5, 60, 20, 20});
    auto scaled = viewWithFrame({100, 100, 100, 50});
    scaled->setTransform(AffineTransform::makeScale(2, 2));
    auto turned = viewWithFrame({100, 300, 100, 50});
    turned->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
    // Its origin lies 25 above the center of the turned view; the quarter turn carries that to 25
    // right of the center, so (150, 325) becomes (175, 325).
    auto inTurned = viewWithFrame({50, 0, 10, 10});
    root->addSubview(scroller);
    scroller->addSubview(inScroller);
    root->addSubview(scaled);
    root->addSubview(turned);
    turned->addSubview(inTurned);

    struct Case {
        const char* name;
        std::shared_ptr<View> from;
        Point point;
        Point inRoot;
    };
    const Case cases[] = {
        {"scrolled bounds", inScroller, {0, 0}, {15, 30}},
        {"scaled about the center", scaled, {0, 0}, {50, 75}},
        {"scaled, far corner", scaled, {100, 50}, {250, 175}},
        // A quarter turn clockwise about the center (150, 325).
        {"turned", turned, {0, 0}, {175, 275}},
        {"inside a turned view", inTurned, {0, 0}, {175, 325}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair is checked in both directions, and null has to mean the same as naming the
        // topmost view.
        expectPointNear(c.from->convertPointTo(c.point, nullptr), c.inRoot);
        expectPointNear(c.from->convertPointTo(c.point, root.get()), c.inRoot);
        expectPointNear(c.from->convertPointFrom(c.inRoot, nullptr), c.point);
        // Going down the tree undoes each transform. The same holds between branches: (15, 30) in
        // the root is ((15 - 50) / 2, (30 - 75) / 2) = (-17.5, -22.5) in the scaled view.
        expectPointNear(root->convertPointTo(c.inRoot, c.from.get()), c.point);
    }
    // Between two views in different branches.
    expectPointNear(inScroller->convertPointTo({0, 0}, scaled.get()), {-17.5, -22.5});
    // A rectangle through a turn becomes its bounding box.
    expectFrameNear(turned->convertRectTo({0, 0, 100, 50}, nullptr), {125, 275, 50, 100});
    // The way back gives the original rectangle because a quarter turn keeps its sides along the
    // axes. At a slanted angle each bounding box would grow.
    expectFrameNear(root->convertRectTo({125, 275, 50, 100}, turned.get()), {0, 0, 100, 50});
}

// One change made to the child before the touch, and whether the child can still be hit after it.
struct ViewHitCase {
    const char* name;
    std::function<void(View& child)> change;
    bool childTakesTouch;
};

TEST(ViewTest, HitTestingSkipsViewsThatCannotTakeTouches) {
    // The two alpha values lie on either side of the limit below which a view is passed over. A
    // clear background has no such effect, as it leaves the view's own alpha alone.
    const ViewHitCase cases[] = {
        {"plain", [](View&) {}, true},
        {"hidden", [](View& v) { v.setHidden(true); }, false},
        {"interaction off", [](View& v) { v.setUserInteractionEnabled(false); }, false},
        {"nearly transparent", [](View& v) { v.setAlpha(0.009); }, false},
        {"faint but visible", [](View& v) { v.setAlpha(0.02); }, true},
        {"clear background", [](View& v) { v.setBackgroundColor(ui::Color::clear()); }, true},
    };
    for (const ViewHitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = viewWithFrame({0, 0, 200, 200});
        auto child = viewWithFrame({50, 50, 100, 100});
        auto grandchild = viewWithFrame({10, 10, 20, 20});
        child->addSubview(grandchild);
        root->addSubview(child);
        c.change(*child);
        // In the root the child covers 50 to 150 and the grandchild 60 to 80, so (100, 100) meets
        // the child alone and (65, 65) meets both. A child that takes no touches leaves either
        // point to the root behind it.
        EXPECT_EQ(root->hitTest({100, 100}), c.childTakesTouch ? child : root);
        // A view that takes nothing passes nothing on to its subviews either.
        EXPECT_EQ(root->hitTest({65, 65}), c.childTakesTouch ? grandchild : root);
    }
}

// A view whose touch area reaches 30 points beyond its bounds.
class GenerousView : public View {
public:
    using View::View;
    // Negative insets enlarge the rectangle: a 50 x 50 view accepts points from -30 up to 80 on
    // both axes.
    bool pointInside(Point p) const override { return bounds().insetBy(-30, -30).contains(p); }
};

TEST(ViewTest, HitTestingStopsAtTheBoundsUnlessPointInsideSaysOtherwise) {
    auto root = viewWithFrame({0, 0, 300, 300});
    auto parent = viewWithFrame({100, 100, 50, 50});
    auto overhanging = viewWithFrame({40, 0, 40, 40});  // half outside its parent
    parent->addSubview(overhanging);
    root->addSubview(parent);
    // The parent spans 100 to 150 across and the overhanging view 140 to 180. At 145 both are hit;
    // at 170 the point misses the parent, so its subviews are not asked.
    EXPECT_EQ(root->hitTest({145, 110}), overhanging);
    EXPECT_EQ(root->hitTest({170, 110}), root);
    // Outside the topmost view there is nothing to hit, and the result is null.
    EXPECT_EQ(root->hitTest({-1, 10}), nullptr);

    auto generous = std::make_shared<GenerousView>(Rect(100, 200, 50, 50));
    auto outside = viewWithFrame({60, 0, 10, 10});
    generous->addSubview(outside);
    root->addSubview(generous);
    // The subview covers 160 to 170 across, beyond its parent's edge at 150 but within the widened
    // area that ends at 180, so it is found.
    EXPECT_EQ(root->hitTest({165, 205}), outside);
    // Past the subview's edge at 170 yet still inside the widened area, so the parent itself takes
    // the touch.
    EXPECT_EQ(root->hitTest({175, 205}), generous);
}

TEST(ViewTest, HitTestingFindsTheTopmostSubviewThroughTransforms) {
    auto root = viewWithFrame({0, 0, 300, 300});
    auto below = viewWithFrame({0, 0, 100, 100});
    auto above = viewWithFrame({50, 50, 100, 100});
    root->addSubview(below);
    root->addSubview(above);
    // Both views cover this point, and the one added last lies on top.
    EXPECT_EQ(root->hitTest({75, 75}), above);
    EXPECT_EQ(root->hitTest({25, 25}), below);

    // Scaled to half about its center (100, 100): it now covers 75..125 only.
    above->setTransform(AffineTransform::makeScale(0.5, 0.5));
    EXPECT_EQ(root->hitTest({70, 70}), below);
    EXPECT_EQ(root->hitTest({120, 120}), above);
    // Squashed flat, it covers nothing.
    above->setTransform(AffineTransform::makeScale(0, 1));
    // A scale of 0 cannot be inverted, so no point can be mapped into the view and it has to count
    // as missed. The point also lies on the far edge of the lower view, which is not part of it,
    // so the root is hit.
    EXPECT_EQ(root->hitTest({100, 100}), root);
}

TEST(ViewTest, LayoutRunsTopDownOverMarkedViewsOnly) {
    std::vector<std::string> log;
    auto root = std::make_shared<RecordingView>("root", log);
    auto middle = std::make_shared<RecordingView>("middle", log);
    auto leaf = std::make_shared<RecordingView>("leaf", log);
    auto other = std::make_shared<RecordingView>("other", log);
    root->addSubview(middle);
    middle->addSubview(leaf);
    root->addSubview(other);
    // The root lays its subviews out; a new size marks them for layout.
    root->onLayout = [&] { middle->setFrame({0, 0, root->bounds().width() / 2, 50}); };
    // Drops the hierarchy entries written while the tree was built.
    log.clear();

    root->layoutIfNeeded();
    // Constraints are updated for the whole tree first, children before parents. Layout then goes
    // from parents to children, since a parent's layout may resize a child: the root sets middle
    // to 100 / 2 = 50 wide before middle is laid out.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf.constraints", "middle.constraints", "other.constraints",
                                             "root.constraints", "root.layout", "middle.layout", "leaf.layout",
                                             "other.layout"}));
    EXPECT_EQ(middle->frame(), Rect(0, 0, 50, 50));

    log.clear();
    root->layoutIfNeeded();
    EXPECT_TRUE(log.empty());

    // Starting from a leaf, the pass begins at the topmost marked ancestor.
    root->setFrame({0, 0, 300, 100});
    // The root is marked by its new size and the leaf by this call. Middle gets its mark during
    // the pass, when the root widens it to 300 / 2 = 150, and the unmarked sibling is left out.
    leaf->setNeedsLayout();
    log.clear();
    leaf->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string>{"root.layout", "middle.layout", "leaf.layout"}));
    EXPECT_EQ(middle->frame(), Rect(0, 0, 150, 50));

    // Moving a view does not mark it; resizing does.
    log.clear();
    // Only the origin changes here; the next call widens the view from 100 to 120, and that marks
    // it.
    other->setFrame({10, 10, 100, 100});
    EXPECT_FALSE(other->needsLayout());
    other->setFrame({10, 10, 120, 100});
    EXPECT_TRUE(other->needsLayout());
}

TEST(ViewTest, BaseLayoutSubviewsHandsTheViewToTheLayoutEngineHook) {
    std::vector<const View*> laidOut;
    View::setLayoutEngineHook([&](View& view) { laidOut.push_back(&view); });
    auto root = viewWithFrame({0, 0, 10, 10});
    auto child = viewWithFrame({0, 0, 5, 5});
    root->addSubview(child);
    root->layoutIfNeeded();
    // The hook is static and its lambda refers to a local vector, so leaving it set would let a
    // later layout write to a vector that no longer exists.
    View::setLayoutEngineHook(nullptr);
    EXPECT_EQ(laidOut, (std::vector<const View*>{root.get(), child.get()}));
}

// A view that needs 80 x 30 whatever it is offered.
class FixedContentView : public View {
public:
    using View::View;
    // Ignores the offered size, so the size found by sizeToFit() can only come from here.
    Size sizeThatFits(Size) const override { return {80, 30}; }
};

TEST(ViewTest, SizeToFitKeepsTheOriginAndTheBaseHasNoIntrinsicSize) {
    auto view = std::make_shared<FixedContentView>(Rect(10, 20, 5, 5));
    view->sizeToFit();
    EXPECT_EQ(view->frame(), Rect(10, 20, 80, 30));

    auto plain = viewWithFrame({0, 0, 40, 40});
    // The base answers with the view's present size and disregards the 100 x 100 on offer.
    EXPECT_EQ(plain->sizeThatFits({100, 100}), (Size{40, 40}));
    EXPECT_EQ(plain->intrinsicContentSize(), (Size{View::kNoIntrinsicMetric, View::kNoIntrinsicMetric}));

    auto parent = viewWithFrame({});
    parent->addSubview(plain);
    // Clears the parent's mark, so the one found below must come from the invalidation. It goes to
    // the parent because the parent places the view by its size.
    parent->layoutIfNeeded();
    plain->invalidateIntrinsicContentSize();
    EXPECT_TRUE(parent->needsLayout());
}

}  // namespace

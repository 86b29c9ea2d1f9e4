/*
 * Keeps the tree of views and, beside it, a matching tree of layers that holds geometry and
 * appearance. A parent owns its subviews through shared pointers, while superview_ and the layer's
 * view_ are plain pointers back that the destructor clears. Changes to the hierarchy pass through
 * attachSubview and detachFromSuperview or reorder both trees together. Constraints are updated
 * from the leaves up, then layout runs from the top down. Hit testing walks the subviews from
 * front to back, and animations are handed to ViewAnimationContext.
 */
#include "ui/view/View.h"

#include "ui/animation/TimingFunction.h"
#include "ui/animation/ViewAnimationContext.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

namespace {

// Below this alpha a view counts as invisible to touches.
constexpr double kMinimumHitAlpha = 0.01;

// One hook serves all views. A static inside the function is made on first use, so it can be set
// while other statics are still being initialised.
std::function<void(View&)>& layoutEngineHook() {
    static std::function<void(View&)> hook;
    return hook;
}

std::function<void(View&)>& didLayoutSubviewsHook() {
    static std::function<void(View&)> hook;
    return hook;
}

TimingFunction timingFor(AnimationCurve curve) {
    switch (curve) {
        case AnimationCurve::easeInOut:
            return TimingFunction::easeInOut();
        case AnimationCurve::easeIn:
            return TimingFunction::easeIn();
        case AnimationCurve::easeOut:
            return TimingFunction::easeOut();
        case AnimationCurve::linear:
            return TimingFunction::linear();
    }
    // Reached only by a value outside the enumeration; with no default case above, a compiler can
    // warn about a curve that is not handled.
    return TimingFunction::easeInOut();
}

}  // namespace

View::View() : View(std::make_shared<Layer>()) {}

// A null layer is replaced by a plain one, so the other methods use layer_ without a check.
View::View(std::shared_ptr<Layer> layer) : layer_(layer ? std::move(layer) : std::make_shared<Layer>()) {
    layer_->view_ = this;
}

View::View(const Rect& frame) : layer_(std::make_shared<Layer>()) {
    // Set before the layer knows its view, so that a view made inside an
    // animation block starts where it is put instead of flying in.
    layer_->setFrame(frame);
    layer_->view_ = this;
}

// The layer and the subviews are shared and may outlive this view, so their plain pointers to it
// must be cleared.
View::~View() {
    layer_->view_ = nullptr;
    for (const auto& subview : subviews_) subview->superview_ = nullptr;
}

// Geometry and appearance live in the layer.

Rect View::frame() const { return layer_->frame(); }
void View::setFrame(const Rect& frame) { layer_->setFrame(frame); }
Rect View::bounds() const { return layer_->bounds(); }
void View::setBounds(const Rect& bounds) { layer_->setBounds(bounds); }
Point View::center() const { return layer_->position(); }
void View::setCenter(Point center) { layer_->setPosition(center); }
AffineTransform View::transform() const { return layer_->transform(); }
void View::setTransform(const AffineTransform& transform) { layer_->setTransform(transform); }
double View::alpha() const { return layer_->opacity(); }
void View::setAlpha(double alpha) { layer_->setOpacity(alpha); }
bool View::isHidden() const { return layer_->isHidden(); }
void View::setHidden(bool hidden) {
    // Setting the same value again must not cost the superview a layout.
    if (hidden == isHidden()) return;
    layer_->setHidden(hidden);
    // Containers such as stack views lay out only what shows.
    if (superview_) superview_->setNeedsLayout();
}

// Yields null for a parent that no shared_ptr owns, or one already being destroyed, even while
// superview_ is set.
std::shared_ptr<View> View::superview() const { return superview_ ? superview_->weak_from_this().lock() : nullptr; }
bool View::clipsToBounds() const { return layer_->masksToBounds(); }
void View::setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
std::optional<Color> View::backgroundColor() const { return layer_->backgroundColor(); }
void View::setBackgroundColor(std::optional<Color> color) { layer_->setBackgroundColor(color); }

void View::boundsSizeDidChange() {
    setNeedsLayout();
    if (contentMode_ == ContentMode::redraw) setNeedsDisplay();
}

// The hierarchy

std::size_t View::indexOfSubview(const View* view) const {
    // A view that is not a subview, or null, gives subviews_.size(); callers compare against that
    // to tell that nothing was found.
    const auto it = std::find_if(subviews_.begin(), subviews_.end(),
                                 [view](const auto& subview) { return subview.get() == view; });
    return static_cast<std::size_t>(it - subviews_.begin());
}

bool View::isDescendantOf(const View* view) const {
    if (!view) return false;
    // A view counts as its own descendant, which attachSubview relies on to refuse adding a view
    // to itself.
    if (view == this) return true;
    for (auto parent = superview(); parent; parent = parent->superview()) {
        if (parent.get() == view) return true;
    }
    return false;
}

// Null at or past the end tells attachSubview that there is no layer to go below.
const Layer* View::layerAtSubviewIndex(std::size_t index) const {
    return index < subviews_.size() ? subviews_[index]->layer_.get() : nullptr;
}

// Takes the view out of both trees without calling any of the willMove, willRemove or didMove
// methods. The caller must hold a reference to the view.
void View::detachFromSuperview() {
    View* parent = superview_;
    superview_ = nullptr;
    layer_->removeFromSuperlayer();
    if (!parent) return;
    const std::size_t index = parent->indexOfSubview(this);
    // The erase may drop the last reference to this view, so nothing of it is touched afterwards.
    if (index < parent->subviews_.size()) {
        parent->subviews_.erase(parent->subviews_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void View::attachSubview(const std::shared_ptr<View>& view, std::size_t index) {
    // A view cannot hold itself or one of its ancestors.
    if (!view || isDescendantOf(view.get())) return;
    // The old parent is held and told while the view is still among its subviews. A view that
    // addSubview or the insert methods have already detached has no parent here, so a move within
    // one parent calls no willRemoveSubview.
    auto previousParent = view->superview();
    view->willMoveToSuperview(this);
    if (previousParent) previousParent->willRemoveSubview(view.get());
    view->detachFromSuperview();

    // Clamped only now, since the calls above may have changed the subviews.
    index = std::min(index, subviews_.size());
    // The place is given by the neighbouring layer and not by number, so it also holds when layer_
    // has sublayers that belong to no subview.
    if (const Layer* above = layerAtSubviewIndex(index)) layer_->insertSublayerBelow(view->layer_, above);
    else layer_->addSublayer(view->layer_);
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = this;

    // Both trees and superview_ are complete before these calls, so an override sees the view in
    // its new place.
    view->didMoveToSuperview();
    didAddSubview(view.get());
    view->setNeedsLayout();
    setNeedsLayout();
}

void View::addSubview(std::shared_ptr<View> view) {
    // Adding a subview again moves it to the front; the index counts without it.
    if (view && view->superview().get() == this) view->detachFromSuperview();
    attachSubview(view, subviews_.size());
}

void View::insertSubview(std::shared_ptr<View> view, std::size_t index) {
    if (view && view->superview().get() == this) {
        const std::size_t current = indexOfSubview(view.get());
        view->detachFromSuperview();
        // The index counts with the view still in place. Moving A to 2 in [A, B, C] leaves [B, C]
        // and index 1, which gives [B, A, C], so A lands just before C.
        if (current < index) --index;
    }
    attachSubview(view, index);
}

void View::insertSubviewAbove(std::shared_ptr<View> view, const View* sibling) {
    if (!view || view.get() == sibling) return;
    if (view->superview().get() == this) view->detachFromSuperview();
    // Looked up after the detach, which may have shifted the sibling by one. An unknown sibling
    // puts the view in front of the others.
    const std::size_t index = indexOfSubview(sibling);
    attachSubview(view, index < subviews_.size() ? index + 1 : subviews_.size());
}

void View::insertSubviewBelow(std::shared_ptr<View> view, const View* sibling) {
    if (!view || view.get() == sibling) return;
    if (view->superview().get() == this) view->detachFromSuperview();
    const std::size_t index = indexOfSubview(sibling);
    // An unknown sibling puts the view at the back.
    attachSubview(view, index < subviews_.size() ? index : 0);
}

void View::removeFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    // The superview may hold the only reference to this view.
    auto self = shared_from_this();
    // Told before the detach, while this view can still be found among the parent's subviews.
    parent->willRemoveSubview(this);
    willMoveToSuperview(nullptr);
    detachFromSuperview();
    didMoveToSuperview();
    parent->setNeedsLayout();
}

void View::bringSubviewToFront(const View* view) {
    const std::size_t index = indexOfSubview(view);
    if (index >= subviews_.size()) return;
    // This copy keeps the subview alive between the erase and the insertion.
    auto subview = subviews_[index];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(index));
    subviews_.push_back(subview);
    // The layers must follow the order of subviews_, or what is drawn in front would differ from
    // what hitTest finds first.
    layer_->addSublayer(subview->layer_);
}

void View::sendSubviewToBack(const View* view) {
    const std::size_t index = indexOfSubview(view);
    if (index >= subviews_.size()) return;
    auto subview = subviews_[index];
    subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(index));
    subviews_.insert(subviews_.begin(), subview);
    layer_->insertSublayer(subview->layer_, 0);
}

// Searches depth first, this view before its subviews, so the first of several equal tags wins.
// shared_from_this needs the view to be owned by a shared_ptr.
std::shared_ptr<View> View::viewWithTag(int tag) {
    if (tag_ == tag) return shared_from_this();
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithTag(tag)) return found;
    }
    return nullptr;
}

// Coordinates

Point View::convertPointTo(Point point, const View* view) const {
    return layer_->convertPoint(point, view ? view->layer_.get() : nullptr);
}

// Without a view the point is taken to be in root coordinates. If the transform to the root cannot
// be inverted, as with a scale of 0, the point comes back unchanged.
Point View::convertPointFrom(Point point, const View* view) const {
    if (view) return view->layer_->convertPoint(point, layer_.get());
    const auto fromRoot = layer_->transformToRoot().inverted();
    return fromRoot ? fromRoot->apply(point) : point;
}

Rect View::convertRectTo(const Rect& rect, const View* view) const {
    return layer_->convertRect(rect, view ? view->layer_.get() : nullptr);
}

// Follows the same rules as convertPointFrom, including the unchanged result without an inverse.
Rect View::convertRectFrom(const Rect& rect, const View* view) const {
    if (view) return view->layer_->convertRect(rect, layer_.get());
    const auto fromRoot = layer_->transformToRoot().inverted();
    return fromRoot ? fromRoot->apply(rect) : rect;
}

// Layout

void View::setLayoutEngineHook(std::function<void(View&)> hook) { layoutEngineHook() = std::move(hook); }

void View::setDidLayoutSubviewsHook(std::function<void(View&)> hook) { didLayoutSubviewsHook() = std::move(hook); }

void View::layoutSubviews() {
    if (const auto& hook = layoutEngineHook()) hook(*this);
}

void View::layoutIfNeeded() {
    // Laying out a marked ancestor may move this view, so the pass starts there.
    std::shared_ptr<View> start;
    for (auto parent = superview(); parent; parent = parent->superview()) {
        // The loop goes on to the root, so the topmost marked ancestor wins, even with unmarked
        // views between it and this one.
        if (parent->needsLayout_) start = parent;
    }
    View& root = start ? *start : *this;
    // Constraints come first, as layout may work from them.
    root.updateConstraintsIfNeeded();
    root.layoutTree();
}

void View::layoutTree() {
    if (needsLayout_) {
        // Cleared before the layout, so that a setNeedsLayout made during it stays marked for a
        // later pass.
        needsLayout_ = false;
        layoutSubviews();
        if (const auto& hook = didLayoutSubviewsHook()) hook(*this);
    }
    // A copy: layoutSubviews of a subview may add or remove views.
    const auto subviews = subviews_;
    for (const auto& subview : subviews) subview->layoutTree();
}

void View::updateConstraintsIfNeeded() {
    const auto subviews = subviews_;
    // Subviews go first, so an override of updateConstraints finds those below it already updated.
    // The copy keeps the loop intact if they change the hierarchy.
    for (const auto& subview : subviews) subview->updateConstraintsIfNeeded();
    if (!needsUpdateConstraints_) return;
    needsUpdateConstraints_ = false;
    updateConstraints();
}

// Sizes

Size View::sizeThatFits(Size) const { return bounds().size; }

// Offers the current bounds size to sizeThatFits and keeps the frame's origin.
void View::sizeToFit() {
    const Rect current = frame();
    setFrame({current.origin, sizeThatFits(bounds().size)});
}

Size View::intrinsicContentSize() const { return {kNoIntrinsicMetric, kNoIntrinsicMetric}; }

void View::invalidateIntrinsicContentSize() {
    setNeedsUpdateConstraints();
    setNeedsLayout();
    // The superview is marked as well, because its layout may depend on this view's size.
    if (auto parent = superview()) parent->setNeedsLayout();
}

// Drawing

void View::setNeedsDisplay() { layer_->setNeedsDisplay(); }

void View::draw(GraphicsContext&, const Rect&) {}

// Touches

std::shared_ptr<View> View::hitTest(Point point) {
    // Refuses the whole subtree, not just this view. An alpha of exactly 0.01 still takes touches,
    // while 0.005 does not.
    if (isHidden() || !userInteractionEnabled_ || alpha() < kMinimumHitAlpha) return nullptr;
    // Tested before the subviews, so a part of a subview outside these bounds gets no touches,
    // even where it is drawn.
    if (!pointInside(point)) return nullptr;
    // A copy, as a subview's hit test may change the hierarchy.
    const auto subviews = subviews_;
    // Later subviews lie in front, so the walk runs backwards and the frontmost hit wins.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        const auto toSubview = (*it)->layer_->transformToSuperlayer().inverted();
        if (!toSubview) continue;  // squashed flat: it covers nothing
        if (auto hit = (*it)->hitTest(toSubview->apply(point))) return hit;
    }
    return shared_from_this();
}

bool View::pointInside(Point point) const { return bounds().contains(point); }

// Animation

void View::animate(double duration, const std::function<void()>& changes, std::function<void(bool)> completion) {
    // No delay and the default options.
    animate(duration, 0, AnimationOptions{}, changes, std::move(completion));
}

void View::animate(double duration, double delay, AnimationOptions options, const std::function<void()>& changes,
                   std::function<void(bool)> completion) {
    ViewAnimationContext::Parameters parameters;
    parameters.duration = duration;
    parameters.delay = delay;
    parameters.timing = timingFor(options.curve);
    parameters.repeats = options.repeat;
    parameters.autoreverses = options.autoreverse;
    ViewAnimationContext::run(parameters, changes, std::move(completion));
}

void View::animate(double duration, double delay, double dampingRatio, double initialVelocity,
                   AnimationOptions options, const std::function<void()>& changes,
                   std::function<void(bool)> completion) {
    ViewAnimationContext::Parameters parameters;
    parameters.duration = duration;
    parameters.delay = delay;
    // The spring is given the duration as well, and takes the place of options.curve, which is not
    // read here.
    parameters.timing = TimingFunction::spring(dampingRatio, initialVelocity, duration);
    parameters.repeats = options.repeat;
    parameters.autoreverses = options.autoreverse;
    ViewAnimationContext::run(parameters, changes, std::move(completion));
}

void View::performWithoutAnimation(const std::function<void()>& changes) {
    ViewAnimationContext::runWithoutAnimation(changes);
}

}  // namespace ui

/*
 * Keeps a layer's geometry, appearance, place in the tree and running animations, and works out
 * what it shows at a given moment. The stored fields hold the values that were set; animations
 * leave them alone and write to the copy that presentation() makes. Setters of animatable
 * properties go through willChange(), which asks for a frame and offers the change to the current
 * view animation. AnimationDriver is told when each added animation ends, and advanceAnimations()
 * retires those whose time is up. Animations reach properties by key path, through the same
 * setters as other callers.
 */
#include "ui/view/Layer.h"

#include "ui/view/FrameRequest.h"

#include "core/RunLoop.h"
#include "ui/animation/Animation.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/animation/PropertyAnimation.h"
#include "ui/animation/TransformComponents.h"
#include "ui/animation/ViewAnimationContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/view/FrameRequest.h"
#include "ui/view/FrameTimeScope.h"
#include "ui/view/View.h"

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// As the starting value of a minimum, infinity gives way to any real end time and remains when no
// animation is left running.
constexpr double kNoEvent = std::numeric_limits<double>::infinity();

// Empty when the value holds another type, which lets setValueForKeyPath() try one type after
// another.
template <typename T>
std::optional<T> valueAs(const AnimationValue& value) {
    if (const T* v = value.get<T>()) return *v;
    return std::nullopt;
}

// Key paths that read or write one component of the transform.
std::optional<double> transformComponent(const AffineTransform& transform, std::string_view keyPath) {
    // The matrix is split into scale, rotation and translation, and one part is read. The plain
    // "transform.scale" reads the x scale alone, though writing it sets both.
    const auto parts = TransformComponents::of(transform);
    if (keyPath == "transform.scale" || keyPath == "transform.scale.x") return parts.scaleX;
    if (keyPath == "transform.scale.y") return parts.scaleY;
    if (keyPath == "transform.rotation" || keyPath == "transform.rotation.z") return parts.rotation;
    if (keyPath == "transform.translation.x") return parts.translateX;
    if (keyPath == "transform.translation.y") return parts.translateY;
    // Not a component path; valueForKeyPath() then goes on to its remaining names.
    return std::nullopt;
}

// Splits the transform, replaces one part and builds it again, so the other parts keep their
// values: with scales 2 and 3, writing 4 to "transform.scale.x" gives 4 and 3. Empty for a path
// that names no component.
std::optional<AffineTransform> withTransformComponent(const AffineTransform& transform, std::string_view keyPath,
                                                      double value) {
    auto parts = TransformComponents::of(transform);
    if (keyPath == "transform.scale") {
        parts.scaleX = value;
        parts.scaleY = value;
    } else if (keyPath == "transform.scale.x") {
        parts.scaleX = value;
    } else if (keyPath == "transform.scale.y") {
        parts.scaleY = value;
    } else if (keyPath == "transform.rotation" || keyPath == "transform.rotation.z") {
        parts.rotation = value;
    } else if (keyPath == "transform.translation.x") {
        parts.translateX = value;
    } else if (keyPath == "transform.translation.y") {
        parts.translateY = value;
    } else {
        return std::nullopt;
    }
    return parts.transform();
}

}  // namespace

Layer::Layer() = default;

// Animations cut short by the layer's end still report to their stop handlers, with false. The
// handler is copied into the dispatched call, so it does not need the layer.
Layer::~Layer() {
    for (auto& running : animations_) stopUnfinished(running);
}

// Geometry

void Layer::setBounds(const Rect& bounds) {
    willChange("bounds");
    // Taken before the assignment, since the view is told only when the size differs, not when the
    // origin alone moves.
    const Size oldSize = bounds_.size;
    bounds_ = bounds;
    notifyViewOfBoundsChange(oldSize);
}

void Layer::setPosition(Point position) {
    willChange("position");
    position_ = position;
}

void Layer::setAnchorPoint(Point anchor) {
    changed();
    anchorPoint_ = anchor;
}

void Layer::setZPosition(double z) {
    willChange("zPosition");
    zPosition_ = z;
}

void Layer::setTransform(const AffineTransform& transform) {
    willChange("transform");
    transform_ = transform;
}

// Lays the size out around the anchor, transforms it there and moves it to the position. With
// anchor (0.5, 0.5), size 100 x 40, no transform and position (60, 40), the rect starts at (-50,
// -20) and ends up at (10, 20). The bounds' origin plays no part.
Rect Layer::frame() const {
    const Size size = bounds_.size;
    const Rect aroundAnchor(-anchorPoint_.x * size.width, -anchorPoint_.y * size.height, size.width, size.height);
    return transform_.apply(aroundAnchor).offsetBy(position_.x, position_.y);
}

// The reverse of frame() for an identity transform: (10, 20, 100, 40) with anchor (0.5, 0.5) gives
// position (60, 40) and size 100 x 40. The bounds keep their origin, so a scrolled layer stays
// scrolled.
void Layer::setFrame(const Rect& frame) {
    setPosition({frame.x() + anchorPoint_.x * frame.width(), frame.y() + anchorPoint_.y * frame.height()});
    setBounds({bounds_.origin, frame.size});
}

// Appearance

void Layer::setHidden(bool hidden) {
    changed();
    hidden_ = hidden;
}

void Layer::setOpacity(double opacity) {
    willChange("opacity");
    // Animated values come through this setter too, so a curve that overshoots to 1.2 still shows
    // as 1.
    opacity_ = std::clamp(opacity, 0.0, 1.0);
}

void Layer::setBackgroundColor(std::optional<Color> color) {
    willChange("backgroundColor");
    backgroundColor_ = color;
}

void Layer::setCornerRadius(double radius) {
    willChange("cornerRadius");
    cornerRadius_ = std::max(radius, 0.0);
}

void Layer::setMaskedCorners(unsigned corners) {
    changed();
    // Bits that name no corner are dropped, so boundsShape() can test for zero to mean no
    // rounding.
    maskedCorners_ = corners & allCorners;
}

void Layer::setBorderWidth(double width) {
    willChange("borderWidth");
    borderWidth_ = std::max(width, 0.0);
}

void Layer::setBorderColor(const Color& color) {
    willChange("borderColor");
    borderColor_ = color;
}

void Layer::setMasksToBounds(bool masks) {
    changed();
    masksToBounds_ = masks;
}

void Layer::setShadowColor(const Color& color) {
    willChange("shadowColor");
    shadowColor_ = color;
}

void Layer::setShadowOffset(Size offset) {
    willChange("shadowOffset");
    shadowOffset_ = offset;
}

void Layer::setShadowOpacity(double opacity) {
    willChange("shadowOpacity");
    shadowOpacity_ = std::clamp(opacity, 0.0, 1.0);
}

void Layer::setShadowRadius(double radius) {
    willChange("shadowRadius");
    shadowRadius_ = std::max(radius, 0.0);
}

void Layer::setShadowPath(std::optional<BezierPath> path) {
    changed();
    shadowPath_ = std::move(path);
}

void Layer::setMask(std::shared_ptr<Layer> mask) {
    changed();
    mask_ = std::move(mask);
}

void Layer::setMaskPath(std::optional<BezierPath> path) {
    changed();
    maskPath_ = std::move(path);
}

void Layer::setContents(ImagePtr image) {
    // Setting the same image again asks for no redraw.
    if (contents_ == image) return;
    contents_ = std::move(image);
    setNeedsDisplay();
}

void Layer::setContentsGravity(ContentMode gravity) {
    changed();
    contentsGravity_ = gravity;
}

// The tree

void Layer::attachSublayer(const std::shared_ptr<Layer>& layer) {
    changed();
    layer->removeFromSuperlayer();
    layer->superlayer_ = weak_from_this();
}

void Layer::addSublayer(std::shared_ptr<Layer> layer) {
    if (!layer || layer.get() == this) return;
    attachSublayer(layer);
    sublayers_.push_back(std::move(layer));
}

void Layer::insertSublayer(std::shared_ptr<Layer> layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    attachSublayer(layer);
    // Limited after detaching, because a layer moved within the same parent has just shortened the
    // list: moving A to index 3 in A, B, C leaves two siblings, and the index becomes 2.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), std::move(layer));
}

// Gives the number of sublayers when the layer is not among them; the callers take that as the end
// of the list.
std::size_t Layer::indexOfSublayer(const Layer* layer) const {
    const auto it = std::find_if(sublayers_.begin(), sublayers_.end(),
                                 [layer](const auto& sublayer) { return sublayer.get() == layer; });
    return static_cast<std::size_t>(it - sublayers_.begin());
}

// Without a sibling the layer goes to the back, at index 0; with one that is not a sublayer here
// it goes to the front. Moving A below C in A, B, C first leaves B, C, finds C at 1 and gives B,
// A, C.
void Layer::insertSublayerBelow(std::shared_ptr<Layer> layer, const Layer* sibling) {
    if (!layer || layer.get() == sibling) return;
    attachSublayer(layer);
    // Found after detaching, since the layer may have been a sibling before.
    const std::size_t index = sibling ? indexOfSublayer(sibling) : 0;
    insertSublayer(std::move(layer), std::min(index, sublayers_.size()));
}

void Layer::insertSublayerAbove(std::shared_ptr<Layer> layer, const Layer* sibling) {
    if (!layer || layer.get() == sibling) return;
    attachSublayer(layer);
    const std::size_t index = indexOfSublayer(sibling);
    // A missing or unknown sibling puts the layer at the end, in front of the others.
    insertSublayer(std::move(layer), index < sublayers_.size() ? index + 1 : sublayers_.size());
}

void Layer::removeFromSuperlayer() {
    // Locked for the whole call, so that the parent and its list outlive the erasing below.
    auto parent = superlayer_.lock();
    superlayer_.reset();
    if (!parent) return;
    changed();
    auto& siblings = parent->sublayers_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
    // The layer may be absent from the list: insertSublayerBelow() and insertSublayerAbove() set
    // the parent before insertSublayer() attaches it a second time. The list may also hold the
    // last reference, so no member may be touched after the erase.
    if (it != siblings.end()) siblings.erase(it);
}

// Coordinates

AffineTransform Layer::transformToSuperlayer() const {
    // The anchor in the layer's own coordinates, including the bounds' origin, which is how a
    // changed origin scrolls the sublayers.
    const Point anchor{bounds_.x() + anchorPoint_.x * bounds_.width(),
                       bounds_.y() + anchorPoint_.y * bounds_.height()};
    // The order matters: the anchor moves to zero first, so scale and rotation happen around it,
    // and then lands on the position. With bounds (0, 30, 100, 40), a centred anchor and position
    // (60, 40), the point (0, 30) goes by way of (-50, -20) to (10, 20).
    return AffineTransform::makeTranslation(-anchor.x, -anchor.y)
        .concatenating(transform_)
        .concatenating(AffineTransform::makeTranslation(position_.x, position_.y));
}

AffineTransform Layer::transformToRoot() const {
    // The root's own space is the shared one, so its placement is left out.
    AffineTransform toRoot;
    const Layer* layer = this;
    // The layer trails the parent by one step, so the loop ends before the root's own transform
    // would be added. For a root the result is the identity.
    for (auto parent = superlayer(); parent; parent = parent->superlayer()) {
        toRoot = toRoot.concatenating(layer->transformToSuperlayer());
        layer = parent.get();
    }
    return toRoot;
}

// Goes through the root's space, so both layers must belong to the same tree. Without a target, or
// when the target's transform cannot be inverted, as with a scale of 0, the result stays in root
// coordinates.
Point Layer::convertPoint(Point point, const Layer* to) const {
    const Point inRoot = transformToRoot().apply(point);
    if (!to) return inRoot;
    const auto fromRoot = to->transformToRoot().inverted();
    return fromRoot ? fromRoot->apply(inRoot) : inRoot;
}

Rect Layer::convertRect(const Rect& rect, const Layer* to) const {
    const Rect inRoot = transformToRoot().apply(rect);
    if (!to) return inRoot;
    const auto fromRoot = to->transformToRoot().inverted();
    return fromRoot ? fromRoot->apply(inRoot) : inRoot;
}

// Drawing

void Layer::drawInContext(GraphicsContext& context) const {
    // A layer without a view draws nothing here; subclasses override this to draw their own
    // content.
    if (view_) view_->draw(context, bounds_);
}

BezierPath Layer::boundsShape() const {
    if (cornerRadius_ <= 0 || maskedCorners_ == 0) return BezierPath::rect(bounds_);
    auto radius = [this](unsigned corner) { return (maskedCorners_ & corner) ? cornerRadius_ : 0.0; };
    return BezierPath::roundedRect(bounds_, CornerRadii{radius(minXMinYCorner), radius(maxXMinYCorner),
                                                      radius(maxXMaxYCorner), radius(minXMaxYCorner)});
}

// Animations

void Layer::changed() const {
    // Applying animations to a presentation copy runs the ordinary setters; without this test,
    // drawing a frame would itself ask for another.
    if (!isPresentation_) FrameRequest::post();
}

// Must run before the new value is stored, so that the animation context meets the layer with its
// old value. Only layers that belong to a view are offered for animation, and presentation copies
// are not.
void Layer::willChange(std::string_view keyPath) {
    changed();
    if (!view_ || isPresentation_) return;
    if (auto* context = ViewAnimationContext::current()) context->animateChange(*this, keyPath);
}

void Layer::addAnimation(const Animation& animation, std::string key) {
    // A key names at most one animation, so an earlier one under it is stopped and reports false.
    // Animations without a key pile up side by side.
    if (!key.empty()) removeAnimation(key);
    RunningAnimation running;
    running.key = std::move(key);
    running.animation = animation.clone();
    // The clock counts milliseconds and animations count seconds: at 2000 ms, a beginTime of 0.5
    // starts at 2500, and an active duration of 0.25 ends at 2750.
    running.startMs = static_cast<double>(core::RunLoop::main().nowMs()) + animation.beginTime * 1000;
    const double endMs = running.startMs + running.animation->activeDuration() * 1000;
    animations_.push_back(std::move(running));
    changed();
    AnimationDriver::shared().track(weak_from_this(), endMs);
}

void Layer::stopUnfinished(RunningAnimation& running) {
    // Each animation reports its stop once; one that has finished but is kept on the layer is
    // marked already.
    if (running.stopped) return;
    running.stopped = true;
    // Reported from the loop, not from inside the call that removed it, so
    // that a stop handler starting new animations finds the layer settled.
    if (auto didStop = running.animation->didStop) {
        core::dispatchMain([didStop = std::move(didStop)] { didStop(false); });
    }
}

void Layer::removeAnimation(std::string_view key) {
    const auto it = std::find_if(animations_.begin(), animations_.end(),
                                 [key](const auto& running) { return running.key == key; });
    if (it == animations_.end()) return;
    changed();
    stopUnfinished(*it);
    animations_.erase(it);
}

void Layer::removeAllAnimations() {
    if (!animations_.empty()) changed();
    // The list is emptied before the handlers are queued, and clear() gives the moved-from vector
    // a definite state.
    auto removed = std::move(animations_);
    animations_.clear();
    for (auto& running : removed) stopUnfinished(running);
}

const Animation* Layer::animationForKey(std::string_view key) const {
    for (const auto& running : animations_) {
        if (!key.empty() && running.key == key) return running.animation.get();
    }
    return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& running : animations_) {
        if (!running.key.empty()) keys.push_back(running.key);
    }
    return keys;
}

// Finished animations that stay on the layer do not count, though presentation() still applies
// them.
bool Layer::hasRunningAnimations() const {
    return std::any_of(animations_.begin(), animations_.end(), [](const auto& running) { return !running.stopped; });
}

// True as well for a layer without animations. One that is not a property animation counts as
// changing more than placement.
bool Layer::animatesOnlyPlacement() const {
    return std::all_of(animations_.begin(), animations_.end(), [](const RunningAnimation& running) {
        const auto* property = dynamic_cast<const PropertyAnimation*>(running.animation.get());
        if (!property) return false;
        const std::string_view path = property->keyPath();
        return path.starts_with("position") || path.starts_with("transform") || path == "opacity";
    });
}

std::shared_ptr<Layer> Layer::copyForPresentation() const { return std::shared_ptr<Layer>(new Layer(*this)); }

std::shared_ptr<Layer> Layer::presentation() const {
    auto copy = copyForPresentation();
    copy->sublayers_.clear();
    copy->animations_.clear();
    // Set before any animation is applied, or the setters would post frames, start view animations
    // and notify the view.
    copy->isPresentation_ = true;
    // Within a frame the fixed time is used, so that repeated calls show the same state.
    const double now = FrameTimeScope::nowMs().value_or(static_cast<double>(core::RunLoop::main().nowMs()));
    for (const auto& running : animations_) {
        // Applied in the order added, so a later animation writes over an earlier one on the same
        // property. The time is in seconds since the start and is negative before a delayed start.
        running.animation->apply(*copy, (now - running.startMs) / 1000);
    }
    return copy;
}

// Marks animations whose time is up and returns the earliest end among the rest, or infinity. Stop
// handlers are handed to the caller instead of being called here, since one that adds or removes
// animations would change the list during the loop.
double Layer::advanceAnimations(double nowMs, std::vector<std::function<void()>>& stopCalls) {
    double nextEnd = kNoEvent;
    for (auto& running : animations_) {
        if (running.stopped) continue;
        const double endMs = running.startMs + running.animation->activeDuration() * 1000;
        if (nowMs < endMs) {
            nextEnd = std::min(nextEnd, endMs);
            continue;
        }
        running.stopped = true;
        if (auto didStop = running.animation->didStop) {
            stopCalls.push_back([didStop = std::move(didStop)] { didStop(true); });
        }
    }
    // Finished animations that are not removed on completion stay listed, and so keep affecting
    // the presentation.
    std::erase_if(animations_, [](const auto& running) {
        return running.stopped && running.animation->removedOnCompletion;
    });
    return nextEnd;
}

void Layer::notifyViewOfBoundsChange(Size oldSize) {
    if (view_ && !isPresentation_ && oldSize != bounds_.size) view_->boundsSizeDidChange();
}

// Key paths

std::optional<AnimationValue> Layer::valueForKeyPath(std::string_view keyPath) const {
    if (keyPath == "bounds") return bounds_;
    if (keyPath == "bounds.size") return bounds_.size;
    if (keyPath == "bounds.origin") return bounds_.origin;
    if (keyPath == "position") return position_;
    if (keyPath == "position.x") return position_.x;
    if (keyPath == "position.y") return position_.y;
    if (keyPath == "zPosition") return zPosition_;
    if (keyPath == "opacity") return opacity_;
    if (keyPath == "transform") return transform_;
    // Empty for paths outside the transform, which lets the search continue below.
    if (auto component = transformComponent(transform_, keyPath)) return *component;
    if (keyPath == "backgroundColor") return backgroundColor_.value_or(Color::clear());
    if (keyPath == "cornerRadius") return cornerRadius_;
    if (keyPath == "borderWidth") return borderWidth_;
    if (keyPath == "borderColor") return borderColor_;
    if (keyPath == "shadowColor") return shadowColor_;
    if (keyPath == "shadowOffset") return shadowOffset_;
    if (keyPath == "shadowOpacity") return shadowOpacity_;
    if (keyPath == "shadowRadius") return shadowRadius_;
    return std::nullopt;
}

// The value's type picks the group of paths to try, and a path of another type gives false: a
// number for "position" is refused, while "position.x" takes it and keeps y. Subclasses handle
// their own paths first and pass the rest here.
bool Layer::setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) {
    if (auto v = valueAs<double>(value)) {
        if (keyPath == "position.x") setPosition({*v, position_.y});
        else if (keyPath == "position.y") setPosition({position_.x, *v});
        else if (keyPath == "zPosition") setZPosition(*v);
        else if (keyPath == "opacity") setOpacity(*v);
        else if (keyPath == "cornerRadius") setCornerRadius(*v);
        else if (keyPath == "borderWidth") setBorderWidth(*v);
        else if (keyPath == "shadowOpacity") setShadowOpacity(*v);
        else if (keyPath == "shadowRadius") setShadowRadius(*v);
        else if (auto transform = withTransformComponent(transform_, keyPath, *v)) setTransform(*transform);
        else return false;
        return true;
    }
    if (auto v = valueAs<Point>(value)) {
        if (keyPath == "position") setPosition(*v);
        else if (keyPath == "bounds.origin") setBounds({*v, bounds_.size});
        else return false;
        return true;
    }
    if (auto v = valueAs<Size>(value)) {
        if (keyPath == "bounds.size") setBounds({bounds_.origin, *v});
        else if (keyPath == "shadowOffset") setShadowOffset(*v);
        else return false;
        return true;
    }
    if (auto v = valueAs<Rect>(value); v && keyPath == "bounds") {
        setBounds(*v);
        return true;
    }
    if (auto v = valueAs<AffineTransform>(value); v && keyPath == "transform") {
        setTransform(*v);
        return true;
    }
    if (auto v = valueAs<Color>(value)) {
        if (keyPath == "backgroundColor") setBackgroundColor(*v);
        else if (keyPath == "borderColor") setBorderColor(*v);
        else if (keyPath == "shadowColor") setShadowColor(*v);
        else return false;
        return true;
    }
    return false;
}

}  // namespace ui

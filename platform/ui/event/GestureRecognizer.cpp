/*
 * Carries a recognizer's targets, touches and failure requirements through a gesture. A subclass
 * asks for a state with setState; the arena decides and calls back applyState and, for
 * recognitions and their later changes, callTargets. joinArena opens that link and
 * resetForNextGesture cuts it, so setState has no effect outside a gesture. touches_ holds the
 * fingers still followed, gestureTouches_ also those already lifted, and lastTouches_ serves
 * locations once touches_ is empty.
 */
#include "ui/event/GestureRecognizer.h"

#include "core/RunLoop.h"
#include "ui/event/GestureArena.h"
#include "ui/view/View.h"

#include <algorithm>

namespace ui {

namespace {

bool isFinished(const Touch& touch) {
    return touch.phase() == TouchPhase::ended || touch.phase() == TouchPhase::cancelled;
}

}  // namespace

GestureRecognizer::GestureRecognizer(Action action) { addTarget(std::move(action)); }

int GestureRecognizer::addTarget(Action action) {
    // Keys count up and are not reused, so removing the same key twice cannot take away another
    // target.
    const int key = nextTargetKey_++;
    targets_.push_back({key, std::move(action)});
    return key;
}

void GestureRecognizer::removeTarget(int key) {
    std::erase_if(targets_, [key](const Target& target) { return target.key == key; });
}

void GestureRecognizer::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) return;
    // enabled_ is already false here, so targets told of the cancellation see the recognizer as
    // disabled. Enabling it again does not bring it back into the same gesture.
    if (auto arena = arena_.lock()) arena->withdraw(*this);
}

Point GestureRecognizer::locationInView(const View* view) const {
    // Falls back to the last touches so that a location can still be read after the final finger
    // is dropped. Touches at (10, 20) and (30, 40) give (20, 30).
    const auto& touches = touches_.empty() ? lastTouches_ : touches_;
    if (touches.empty()) return {};
    Point sum;
    for (const auto& touch : touches) {
        const Point location = touch->locationInView(view);
        sum.x += location.x;
        sum.y += location.y;
    }
    const auto count = static_cast<double>(touches.size());
    return {sum.x / count, sum.y / count};
}

Point GestureRecognizer::locationOfTouch(std::size_t index, const View* view) const {
    // An index out of range gives the zero point; unlike locationInView, this does not fall back
    // to lastTouches_.
    return index < touches_.size() ? touches_[index]->locationInView(view) : Point{};
}

void GestureRecognizer::requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
    failureRequirements_.push_back(other);
}

void GestureRecognizer::setState(GestureRecognizerState state) {
    // Only a recognizer taking part in a gesture has a state to change.
    if (auto arena = arena_.lock()) arena->requestState(*this, state);
}

void GestureRecognizer::touchesBegan(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
}

void GestureRecognizer::touchesMoved(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
}

void GestureRecognizer::touchesEnded(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
}

void GestureRecognizer::touchesCancelled(const TouchSet& touches, const Event& event) {
    (void)touches;
    (void)event;
}

void GestureRecognizer::ignoreTouch(const std::shared_ptr<Touch>& touch) {
    // Gone from both lists, the touch is no longer delivered, delayed or counted as shared with
    // other recognizers.
    std::erase(touches_, touch);
    std::erase(gestureTouches_, touch);
}

Point GestureRecognizer::centroid() const { return locationInView(nullptr); }

Point GestureRecognizer::rootPointInView(Point point, const View* view) const {
    if (!view) return point;
    const auto root = root_.lock();
    return view->convertPointFrom(point, root.get());
}

Point GestureRecognizer::viewPointInRoot(Point point, const View* view) const {
    if (!view) return point;
    const auto root = root_.lock();
    return view->convertPointTo(point, root.get());
}

int64_t GestureRecognizer::nowMs() { return core::RunLoop::main().nowMs(); }

void GestureRecognizer::callTargets() {
    // Targets may drop the last reference to the recognizer or change the
    // list of targets.
    const auto self = shared_from_this();
    const auto targets = targets_;
    for (const auto& target : targets) target.action(*this);
}

void GestureRecognizer::applyState(GestureRecognizerState state) { state_ = state; }

void GestureRecognizer::joinArena(const std::shared_ptr<GestureArena>& arena, const std::shared_ptr<View>& root) {
    arena_ = arena;
    root_ = root;
}

void GestureRecognizer::receiveTouch(const std::shared_ptr<Touch>& touch) {
    touches_.push_back(touch);
    gestureTouches_.push_back(touch);
}

void GestureRecognizer::dropFinishedTouches() {
    // Leaving early protects lastTouches_: with touches_ already empty, the copy below would wipe
    // the saved touches.
    if (std::none_of(touches_.begin(), touches_.end(), [](const auto& touch) { return isFinished(*touch); })) return;
    // Copied before the erase, so the finger just lifted still counts in the saved location.
    lastTouches_ = touches_;
    std::erase_if(touches_, [](const auto& touch) { return isFinished(*touch); });
}

void GestureRecognizer::resetForNextGesture() {
    // Runs first, while the old state and touches can still be read.
    reset();
    state_ = GestureRecognizerState::possible;
    pendingState_.reset();
    if (!touches_.empty()) lastTouches_ = touches_;
    touches_.clear();
    gestureTouches_.clear();
    arena_.reset();
}

bool GestureRecognizer::requiresFailureOf(const GestureRecognizer& other) const {
    // A requirement that no longer exists locks to null and so matches nothing.
    return std::any_of(failureRequirements_.begin(), failureRequirements_.end(),
                       [&](const auto& weak) { return weak.lock().get() == &other; });
}

bool GestureRecognizer::hasReceived(const Touch& touch) const {
    return std::any_of(gestureTouches_.begin(), gestureTouches_.end(),
                       [&](const auto& candidate) { return candidate.get() == &touch; });
}

bool GestureRecognizer::isTracking() const {
    // A recognizer waiting with a pendingState_ is still possible, so it counts here and keeps the
    // arena deciding until the wait is settled.
    return state_ == GestureRecognizerState::possible || state_ == GestureRecognizerState::began ||
           state_ == GestureRecognizerState::changed;
}

}  // namespace ui

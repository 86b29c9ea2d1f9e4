/*
 * Takes raw finger input through two stages: recognizers first, by way of the arena, then views.
 * dispatch() updates the touches and queues their phases in deliveries_, lets the arena deliver
 * them, and calls settle(). From there flush() releases the phases that no recognizer delays, and
 * deliver() groups them into responder calls. When no finger is down and the arena has decided,
 * settle() resets it for the next gesture. The arena calls back through the two Listener methods,
 * to take touches from the views or to have held phases looked at again.
 */
#include "ui/event/TouchDispatcher.h"

#include "core/RunLoop.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/event/Responder.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Stationary is absent, so fingers that did not change cause no calls.
constexpr TouchPhase kDeliveryOrder[] = {TouchPhase::began, TouchPhase::moved, TouchPhase::ended,
                                         TouchPhase::cancelled};

TouchDispatcher::TapObserver& tapObserver() {
    static TouchDispatcher::TapObserver observer;
    return observer;
}

uint64_t& dispatches() {
    static uint64_t count = 0;
    return count;
}

}  // namespace

void TouchDispatcher::setTapObserver(TapObserver observer) { tapObserver() = std::move(observer); }

uint64_t TouchDispatcher::dispatchSerial() { return dispatches(); }

TouchDispatcher::TouchDispatcher(std::shared_ptr<View> root)
    : root_(std::move(root)), arena_(std::make_shared<GestureArena>(static_cast<GestureArena::Listener&>(*this))) {}

TouchDispatcher::~TouchDispatcher() {
    // Comes before reset(), so that the arena no longer reports to a dispatcher that is being
    // destroyed.
    arena_->detachListener();
    // Recognizers outlive the dispatcher; they must be ready for the next one.
    arena_->reset();
}

std::shared_ptr<FirstResponder> TouchDispatcher::firstResponder() const { return FirstResponder::forRoot(root_); }

void TouchDispatcher::dispatch(const std::vector<Input>& inputs) {
    // Counted before anything is filtered, so a dispatch whose inputs are all ignored still gets a
    // number.
    ++dispatches();
    const int64_t nowMs = core::RunLoop::main().nowMs();
    // Fingers without an input this time stay stationary; the others get their new phase below.
    for (auto& delivery : deliveries_) {
        if (delivery.touch->isDown()) delivery.touch->setPhase(TouchPhase::stationary);
    }
    TouchSet changed;
    std::vector<std::shared_ptr<View>> tapped;
    for (const auto& input : inputs) {
        if (input.phase == TouchPhase::began) {
            if (auto touch = beginTouch(input, nowMs)) changed.push_back(std::move(touch));
            continue;
        }
        Delivery* delivery = input.phase == TouchPhase::stationary ? nullptr : findDown(input.identifier);
        if (!delivery) continue;
        delivery->touch->update(input.phase, input.location, nowMs);
        enqueue(*delivery, input.phase);
        if (input.phase == TouchPhase::ended) {
            // The tap count is stored with the place and time of the lift, for tapCountFor() to
            // continue from when the next finger comes down.
            lastTap_ = {delivery->touch->view(), input.location, nowMs, delivery->touch->tapCount()};
            if (distance(delivery->downLocation, input.location) <= kTapSlop) {
                tapped.push_back(delivery->touch->view());
            }
        }
        changed.push_back(delivery->touch);
    }
    if (changed.empty()) return;

    const Event event = currentEvent(changed);
    // Makes gestureRecognizersDidChange() hold back while recognizers change state in the loop
    // below; settle() then runs once they have all had their turn.
    dispatching_ = true;
    for (const TouchPhase phase : kDeliveryOrder) {
        TouchSet touches;
        std::copy_if(changed.begin(), changed.end(), std::back_inserter(touches),
                     [phase](const auto& touch) { return touch->phase() == phase; });
        if (!touches.empty()) arena_->deliver(phase, touches, event);
    }
    // Only after all phases are delivered, since a recognizer may still look at lifted touches, as
    // TapGestureRecognizer::touchesEnded does.
    arena_->dropFinishedTouches();
    dispatching_ = false;
    settle();
    if (tapObserver()) {
        for (const auto& view : tapped) tapObserver()(root_, view);
    }
}

// Goes through dispatch() so that recognizers and views both learn of it in the usual order.
void TouchDispatcher::cancelAllTouches() {
    std::vector<Input> inputs;
    for (const auto& touch : activeTouches()) {
        inputs.push_back({touch->identifier(), TouchPhase::cancelled, touch->locationInView(nullptr)});
    }
    dispatch(inputs);
}

TouchSet TouchDispatcher::activeTouches() const {
    TouchSet touches;
    for (const auto& delivery : deliveries_) {
        if (delivery.touch->isDown()) touches.push_back(delivery.touch);
    }
    return touches;
}

bool TouchDispatcher::isGestureDeciding() const { return arena_ && arena_->isDeciding(); }

void TouchDispatcher::cancelTouchesInViews(const TouchSet& touches) {
    std::vector<std::pair<std::shared_ptr<Touch>, TouchPhase>> cancellations;
    for (auto& delivery : deliveries_) {
        if (delivery.finished || std::find(touches.begin(), touches.end(), delivery.touch) == touches.end()) continue;
        // Phases still waiting are dropped, and finished keeps enqueue() and flush() from passing
        // on later ones.
        delivery.pending.clear();
        delivery.finished = true;
        // A view that never saw the touch begin hears nothing of it.
        if (delivery.beganDelivered) cancellations.emplace_back(delivery.touch, TouchPhase::cancelled);
    }
    deliver(cancellations);
}

void TouchDispatcher::gestureRecognizersDidChange() {
    // During dispatch, the views' turn comes after every recognizer's.
    if (!dispatching_) settle();
}

std::shared_ptr<Touch> TouchDispatcher::beginTouch(const Input& input, int64_t nowMs) {
    // A second began for a finger that is already down is ignored, so an identifier stands for one
    // touch at a time.
    if (findDown(input.identifier)) return nullptr;
    auto view = root_->hitTest(input.location);
    if (!view) return nullptr;
    const int tapCount = tapCountFor(view, input.location, nowMs);
    auto touch = std::make_shared<Touch>(input.identifier, view, root_, input.location, tapCount, nowMs);
    // Recognizers are chosen once, when the finger lands; moving over other views adds none.
    for (const auto& recognizer : recognizersFor(view)) {
        if (!arena_->mayReceive(*recognizer, *touch)) continue;
        arena_->addTouch(*recognizer, touch, root_);
        touch->addGestureRecognizer(recognizer);
    }
    // The view's began is only queued here; flush() sends it after the recognizers have seen the
    // touch.
    deliveries_.push_back({touch, {TouchPhase::began}, input.location});
    return touch;
}

TouchDispatcher::Delivery* TouchDispatcher::findDown(int identifier) {
    const auto found = std::find_if(deliveries_.begin(), deliveries_.end(), [&](const Delivery& delivery) {
        return delivery.touch->identifier() == identifier && delivery.touch->isDown();
    });
    // Points into deliveries_, so it must not be kept across a beginTouch() or settle(), which may
    // add or erase entries.
    return found == deliveries_.end() ? nullptr : &*found;
}

int TouchDispatcher::tapCountFor(const std::shared_ptr<View>& view, Point location, int64_t nowMs) const {
    const bool sameView = lastTap_.view.lock() == view;
    const bool soon = nowMs - lastTap_.endMs <= Touch::kMultipleTapIntervalMs;
    const bool near = std::hypot(location.x - lastTap_.location.x, location.y - lastTap_.location.y) <=
                      Touch::kMultipleTapDistance;
    // After a first tap that ended at 1000 ms, a finger landing near it on the same view at 1350
    // ms counts as 2, at 1351 ms as 1. Before any tap the stored view is null and the count is 1.
    return sameView && soon && near ? lastTap_.count + 1 : 1;
}

std::vector<std::shared_ptr<GestureRecognizer>> TouchDispatcher::recognizersFor(
    const std::shared_ptr<View>& view) const {
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    for (auto current = view; current; current = current->superview()) {
        for (auto& recognizer : ViewGestureRecognizers::of(*current)) {
            if (recognizer->isEnabled()) recognizers.push_back(std::move(recognizer));
        }
        // Checked after the root's own recognizers are collected, so they are included, last in
        // order.
        if (current == root_) break;
    }
    return recognizers;
}

void TouchDispatcher::enqueue(Delivery& delivery, TouchPhase phase) {
    if (delivery.finished) return;
    // Moves that wait collapse into one: the touch knows where it is now.
    if (phase == TouchPhase::moved && !delivery.pending.empty() && delivery.pending.back() == TouchPhase::moved) return;
    delivery.pending.push_back(phase);
}

void TouchDispatcher::settle() {
    flush();
    const bool fingersDown = std::any_of(deliveries_.begin(), deliveries_.end(),
                                         [](const Delivery& delivery) { return delivery.touch->isDown(); });
    // Between the taps of a double tap no finger is down but the arena is still deciding, so its
    // state and the held deliveries must stay.
    if (fingersDown || arena_->isDeciding()) return;
    arena_->reset();
    std::erase_if(deliveries_, [](const Delivery& delivery) { return delivery.finished; });
}

void TouchDispatcher::flush() {
    std::vector<std::pair<std::shared_ptr<Touch>, TouchPhase>> ready;
    for (auto& delivery : deliveries_) {
        while (!delivery.finished && !delivery.pending.empty()) {
            const TouchPhase phase = delivery.pending.front();
            // Stops at the first held phase, which keeps the order: an ended never overtakes a
            // began that is still delayed.
            if (arena_->delays(*delivery.touch, phase)) break;
            delivery.pending.pop_front();
            if (phase == TouchPhase::began) delivery.beganDelivered = true;
            if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) delivery.finished = true;
            ready.emplace_back(delivery.touch, phase);
        }
    }
    // Called after the loop because responders run arbitrary code, which could change deliveries_
    // while it is being walked.
    deliver(ready);
}

void TouchDispatcher::deliver(const std::vector<std::pair<std::shared_ptr<Touch>, TouchPhase>>& deliveries) {
    if (deliveries.empty()) return;
    TouchSet involved;
    for (const auto& delivery : deliveries) involved.push_back(delivery.first);
    const Event event = currentEvent(involved);
    // A touch released late may have several phases here, and its view gets them as separate calls
    // in this order. touch->phase() is already the latest one: a delayed began can arrive when the
    // finger has lifted.
    for (const TouchPhase phase : kDeliveryOrder) {
        // One call per responder with all of its touches of this phase.
        std::vector<std::pair<std::shared_ptr<Responder>, TouchSet>> calls;
        for (const auto& [touch, deliveredPhase] : deliveries) {
            if (deliveredPhase != phase) continue;
            auto responder = Responder::ofView(touch->view());
            // A view without a responder is passed over; its phases were already taken off the
            // queue and are not tried again.
            if (!responder) continue;
            const auto call = std::find_if(calls.begin(), calls.end(),
                                           [&](const auto& candidate) { return candidate.first == responder; });
            if (call != calls.end()) {
                call->second.push_back(touch);
            } else {
                calls.emplace_back(std::move(responder), TouchSet{touch});
            }
        }
        for (const auto& [responder, touches] : calls) {
            switch (phase) {
            case TouchPhase::began: responder->touchesBegan(touches, event); break;
            case TouchPhase::moved: responder->touchesMoved(touches, event); break;
            case TouchPhase::ended: responder->touchesEnded(touches, event); break;
            case TouchPhase::cancelled: responder->touchesCancelled(touches, event); break;
            case TouchPhase::stationary: break;
            }
        }
    }
}

Event TouchDispatcher::currentEvent(const TouchSet& alsoIncluded) const {
    TouchSet touches = activeTouches();
    for (const auto& touch : alsoIncluded) {
        // Lifted and cancelled touches are no longer active, so they are added here, without
        // doubling those still down.
        if (std::find(touches.begin(), touches.end(), touch) == touches.end()) touches.push_back(touch);
    }
    return Event(core::RunLoop::main().nowMs(), std::move(touches));
}

}  // namespace ui

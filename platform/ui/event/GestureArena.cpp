/*
 * Decides which recognizers win the touches they share. Touches come in through addTouch and
 * deliver, and recognizers answer with requests that requestState applies, puts off, ignores or
 * turns into failure. A first recognition goes through attemptToBegin, which checks requirements,
 * delegates and active rivals before it applies the state. A failure can release recognizers that
 * waited for it, so fail and attemptToBegin may call each other several levels deep. Participants
 * stay in the list, even when finished, until reset.
 */
#include "ui/event/GestureArena.h"

#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/event/Responder.h"
#include "ui/view/View.h"

#include <algorithm>

namespace ui {

using State = GestureRecognizerState;

bool GestureArena::mayReceive(GestureRecognizer& recognizer, const Touch& touch) const {
    // A recognizer that has decided waits for the next gesture.
    if (!recognizer.isTracking()) return false;
    const auto delegate = recognizer.delegate();
    return !delegate || delegate->shouldReceiveTouch(recognizer, touch);
}

void GestureArena::addTouch(GestureRecognizer& recognizer, const std::shared_ptr<Touch>& touch,
                            const std::shared_ptr<View>& root) {
    // Joins on its first touch only. Joining gives it the arena, without which its setState calls
    // would do nothing.
    if (!isParticipant(recognizer)) {
        participants_.push_back(recognizer.shared_from_this());
        recognizer.joinArena(shared_from_this(), root);
    }
    recognizer.receiveTouch(touch);
}

void GestureArena::deliver(TouchPhase phase, const TouchSet& touches, const Event& event) {
    // A copy keeps the loop valid and the recognizers alive if a handler or target changes
    // participants_ on the way.
    const auto participants = participants_;
    for (const auto& recognizer : participants) {
        // Checked at each turn, because a recognizer handled earlier in this loop may have made
        // this one fail.
        if (!recognizer->isTracking() || !recognizer->isEnabled()) continue;
        TouchSet received;
        for (const auto& touch : touches) {
            const auto& own = recognizer->touches();
            if (std::find(own.begin(), own.end(), touch) != own.end()) received.push_back(touch);
        }
        if (received.empty()) continue;
        switch (phase) {
        case TouchPhase::began: recognizer->touchesBegan(received, event); break;
        case TouchPhase::moved: recognizer->touchesMoved(received, event); break;
        case TouchPhase::ended: recognizer->touchesEnded(received, event); break;
        case TouchPhase::cancelled: recognizer->touchesCancelled(received, event); break;
        case TouchPhase::stationary: break;
        }
    }
}

void GestureArena::dropFinishedTouches() {
    for (const auto& recognizer : participants_) recognizer->dropFinishedTouches();
}

bool GestureArena::delays(const Touch& touch, TouchPhase phase) const {
    return std::any_of(participants_.begin(), participants_.end(), [&](const auto& recognizer) {
        // Only an undecided recognizer holds a touch back; once it has begun, finished or failed
        // it no longer delays anything.
        if (recognizer->state() != State::possible || !recognizer->hasReceived(touch)) return false;
        return (phase == TouchPhase::began && recognizer->delaysTouchesBegan()) ||
               (phase == TouchPhase::ended && recognizer->delaysTouchesEnded());
    });
}

bool GestureArena::isDeciding() const {
    return std::any_of(participants_.begin(), participants_.end(),
                       [](const auto& recognizer) { return recognizer->isTracking(); });
}

void GestureArena::reset() {
    // The list is emptied before any recognizer resets, so a state that one asks for during its
    // reset is ignored as coming from a non-participant.
    const auto participants = std::move(participants_);
    participants_.clear();
    for (const auto& recognizer : participants) recognizer->resetForNextGesture();
}

void GestureArena::requestState(GestureRecognizer& recognizer, GestureRecognizerState state) {
    if (!isParticipant(recognizer)) return;
    // Targets may drop the last other reference to the recognizer.
    const auto keepAlive = recognizer.shared_from_this();
    const State from = recognizer.state();
    const bool active = from == State::began || from == State::changed;
    switch (state) {
    case State::began:
        if (from == State::possible) attemptToBegin(recognizer, state);
        break;
    case State::ended:
        // Recognizing in one step, possible straight to ended, still has to win against the others
        // first. From began or changed that contest is already won, so the state is applied at
        // once.
        if (from == State::possible) {
            attemptToBegin(recognizer, state);
        } else if (active) {
            recognizer.applyState(state);
            recognizer.callTargets();
        }
        break;
    case State::changed:
        // Ignored from possible, so a recognizer cannot get past attemptToBegin by asking for
        // changed.
        if (active) {
            recognizer.applyState(state);
            recognizer.callTargets();
        }
        break;
    case State::cancelled:
        // Targets hear of a cancellation only if the gesture had begun; before that it is a plain
        // failure, which calls no targets.
        if (active) {
            recognizer.applyState(state);
            recognizer.callTargets();
        } else if (from == State::possible) {
            fail(recognizer);
        }
        break;
    case State::failed:
        if (from == State::possible) fail(recognizer);
        break;
    case State::possible: break;
    }
    notifyChange();
}

void GestureArena::withdraw(GestureRecognizer& recognizer) {
    if (!isParticipant(recognizer)) return;
    // A finished recognizer keeps its state. A withdrawn one also stays a participant, so others
    // that require its failure can still read the outcome.
    const State state = recognizer.state();
    if (state == State::began || state == State::changed) {
        requestState(recognizer, State::cancelled);
    } else if (state == State::possible) {
        requestState(recognizer, State::failed);
    }
}

bool GestureArena::isParticipant(const GestureRecognizer& recognizer) const {
    return std::any_of(participants_.begin(), participants_.end(),
                       [&](const auto& participant) { return participant.get() == &recognizer; });
}

void GestureArena::attemptToBegin(GestureRecognizer& recognizer, GestureRecognizerState state) {
    if (waitsForRequirements(recognizer, state)) return;
    // Cleared before the delegate is asked, so a failure caused there does not start this attempt
    // a second time.
    recognizer.pendingState_.reset();
    if (!shouldBegin(recognizer) || blockedByActive(recognizer)) {
        fail(recognizer);
        return;
    }
    // The state goes first: failing a competitor may release a third recognizer at once, and
    // blockedByActive must then find this one in began. Targets come last, when the competitors
    // have been dealt with.
    recognizer.applyState(state);
    failCompetitors(recognizer);
    if (recognizer.cancelsTouchesInView() && listener_) listener_->cancelTouchesInViews(recognizer.gestureTouches_);
    recognizer.callTargets();
}

bool GestureArena::waitsForRequirements(GestureRecognizer& recognizer, GestureRecognizerState state) {
    for (const auto& weak : recognizer.failureRequirements_) {
        const auto required = weak.lock();
        // One that takes no part in this gesture cannot recognize it.
        if (!required || !isParticipant(*required)) continue;
        // Say a single tap requires a double tap to fail and asks for ended while the double tap
        // is possible: ended is kept in pendingState_, and fail retries it once the double tap
        // fails. If the double tap recognized instead, the single tap fails here. The first
        // undecided requirement stops the loop, as a retry checks them all again.
        switch (required->state()) {
        case State::failed: break;
        case State::possible: recognizer.pendingState_ = state; return true;
        default: fail(recognizer); return true;
        }
    }
    return false;
}

bool GestureArena::blockedByActive(GestureRecognizer& recognizer) const {
    return std::any_of(participants_.begin(), participants_.end(), [&](const auto& other) {
        const bool active = other->state() == State::began || other->state() == State::changed;
        return other.get() != &recognizer && active && sharesTouches(recognizer, *other) &&
               !canRecognizeTogether(recognizer, *other);
    });
}

void GestureArena::failCompetitors(GestureRecognizer& recognizer) {
    const auto participants = participants_;
    for (const auto& other : participants) {
        // The state is read when the turn comes, since failing an earlier one may already have
        // settled this one.
        if (other.get() == &recognizer || other->state() != State::possible) continue;
        const bool excluded = sharesTouches(recognizer, *other) && !canRecognizeTogether(recognizer, *other);
        // A failure requirement counts even when the two share no touches or a delegate would let
        // both go on.
        if (excluded || other->requiresFailureOf(recognizer)) fail(*other);
    }
}

void GestureArena::fail(GestureRecognizer& recognizer) {
    recognizer.pendingState_.reset();
    // Must be applied before the walk below, because waitsForRequirements reads it when the
    // waiting ones try again.
    recognizer.applyState(State::failed);
    // Those that waited for this one to fail may now recognize.
    const auto participants = participants_;
    for (const auto& waiting : participants) {
        if (!waiting->pendingState_ || !waiting->requiresFailureOf(recognizer)) continue;
        if (waiting->state() != State::possible) continue;
        // The state is passed by value, as attemptToBegin resets pendingState_. One with another
        // undecided requirement simply goes on waiting.
        attemptToBegin(*waiting, *waiting->pendingState_);
    }
}

void GestureArena::notifyChange() {
    if (listener_) listener_->gestureRecognizersDidChange();
}

bool GestureArena::canRecognizeTogether(GestureRecognizer& first, GestureRecognizer& second) {
    const auto firstDelegate = first.delegate();
    // One consenting delegate is enough; the second is asked only when the first does not agree.
    if (firstDelegate && firstDelegate->shouldRecognizeSimultaneouslyWith(first, second)) return true;
    const auto secondDelegate = second.delegate();
    return secondDelegate && secondDelegate->shouldRecognizeSimultaneouslyWith(second, first);
}

bool GestureArena::sharesTouches(const GestureRecognizer& first, const GestureRecognizer& second) {
    // Goes by all touches of the gesture, so two recognizers still compete over a finger that has
    // been lifted.
    return std::any_of(first.gestureTouches_.begin(), first.gestureTouches_.end(),
                       [&](const auto& touch) { return second.hasReceived(*touch); });
}

bool GestureArena::shouldBegin(GestureRecognizer& recognizer) {
    const auto delegate = recognizer.delegate();
    if (delegate && !delegate->gestureRecognizerShouldBegin(recognizer)) return false;
    // The views the touches are bound to may keep a gesture for themselves.
    std::vector<const View*> asked;
    for (const auto& touch : recognizer.gestureTouches_) {
        const auto& view = touch->view();
        // Two fingers on the same view ask it once. A touch without a view passes, since the cast
        // of null gives null.
        if (std::find(asked.begin(), asked.end(), view.get()) != asked.end()) continue;
        asked.push_back(view.get());
        auto* responder = dynamic_cast<Responder*>(view.get());
        if (responder && !responder->gestureRecognizerShouldBegin(recognizer)) return false;
    }
    return true;
}

}  // namespace ui

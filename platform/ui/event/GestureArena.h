#pragma once

#include "ui/event/Event.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/event/Touch.h"

#include <memory>
#include <vector>

namespace ui {

class View;

// The recognizers taking part in the current gesture of one tree of views,
// and the rules between them: a recognizer begins only when the ones it
// requires to fail have failed; a recognizer that begins makes the others
// sharing its touches fail, unless a delegate lets both go on together; one
// that requires a recognized recognizer to fail fails. The touch dispatcher
// owns the arena; recognizers reach it while they take part.
class GestureArena : public std::enable_shared_from_this<GestureArena> {
public:
    // What the arena asks of the touch dispatcher.
    class Listener {
    public:
        virtual ~Listener() = default;
        // A recognizer recognized and cancels its touches in their views.
        virtual void cancelTouchesInViews(const TouchSet& touches) = 0;
        // States changed outside touch dispatch (a timer, a recognizer
        // disabled): touches that waited may go on to their views.
        virtual void gestureRecognizersDidChange() = 0;
    };

    explicit GestureArena(Listener& listener) : listener_(&listener) {}
    // The dispatcher is going away; recognizers still holding the arena find
    // no one to tell.
    void detachListener() { listener_ = nullptr; }

    // Whether recognizer may receive a new touch: it is not done deciding
    // this gesture and its delegate wants the touch.
    bool mayReceive(GestureRecognizer& recognizer, const Touch& touch) const;
    // recognizer receives touch from now on, joining the gesture.
    void addTouch(GestureRecognizer& recognizer, const std::shared_ptr<Touch>& touch,
                  const std::shared_ptr<View>& root);
    // Hands touches that changed to phase to the recognizers still deciding,
    // each the ones it receives.
    void deliver(TouchPhase phase, const TouchSet& touches, const Event& event);
    // Recognizers forget the touches that ended or were cancelled.
    void dropFinishedTouches();

    // Whether a recognizer that receives touch still keeps the view from
    // seeing phase of it (delaysTouchesBegan, delaysTouchesEnded).
    bool delays(const Touch& touch, TouchPhase phase) const;
    // Whether any recognizer of the gesture has not finished yet.
    bool isDeciding() const;
    // Every recognizer back to possible, ready for the next gesture.
    void reset();

    // Settles a state that recognizer asks for; see the class comment.
    void requestState(GestureRecognizer& recognizer, GestureRecognizerState state);
    // recognizer stops taking part (disabled, or taken from its view):
    // cancelled when it had begun, failed otherwise.
    void withdraw(GestureRecognizer& recognizer);

private:
    bool isParticipant(const GestureRecognizer& recognizer) const;
    void attemptToBegin(GestureRecognizer& recognizer, GestureRecognizerState state);
    // Whether recognizer must wait (a required recognizer is still deciding);
    // fails it when a required one has recognized.
    bool waitsForRequirements(GestureRecognizer& recognizer, GestureRecognizerState state);
    bool blockedByActive(GestureRecognizer& recognizer) const;
    void failCompetitors(GestureRecognizer& recognizer);
    void fail(GestureRecognizer& recognizer);
    void notifyChange();
    static bool canRecognizeTogether(GestureRecognizer& first, GestureRecognizer& second);
    static bool sharesTouches(const GestureRecognizer& first, const GestureRecognizer& second);
    static bool shouldBegin(GestureRecognizer& recognizer);

    Listener* listener_;
    std::vector<std::shared_ptr<GestureRecognizer>> participants_;
};

}  // namespace ui

#pragma once

#include "ui/event/Event.h"
#include "ui/event/Touch.h"

#include <memory>
#include <string>

namespace ui {

class FirstResponder;
class GestureRecognizer;
class View;

// Something that handles events: a view, later a view controller. Touches
// go to the view they are bound to; whatever a responder does not handle it
// passes on to its next responder (the base methods do just that), up to the
// top of the tree. One responder per tree can be the first responder, the one
// that receives key and text input.
//
// A view takes part by deriving from both View and Responder; its next
// responder is then the nearest of its ancestors that is a responder.
class Responder {
public:
    virtual ~Responder() = default;

    // The nearest view (itself or an ancestor) of view that is a responder.
    static std::shared_ptr<Responder> ofView(const std::shared_ptr<View>& view);

    // Where what this responder does not handle goes next.
    virtual std::shared_ptr<Responder> nextResponder() const;

    // Touches. The base passes them to the next responder.
    virtual void touchesBegan(const TouchSet& touches, const Event& event);
    virtual void touchesMoved(const TouchSet& touches, const Event& event);
    virtual void touchesEnded(const TouchSet& touches, const Event& event);
    virtual void touchesCancelled(const TouchSet& touches, const Event& event);

    // Asked, for a view that touches are bound to, before a recognizer that
    // receives those touches begins; a view answers false to keep a gesture
    // it handles itself (a button its tap) from a recognizer of an ancestor.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer);

    // First responder. becomeFirstResponder asks the current first responder
    // of the tree to resign first, and fails when it refuses, when this
    // responder cannot become first responder or is in no tree of views.
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool canResignFirstResponder() const { return true; }
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;

    // Key input, sent to the first responder: typed text (a return key types
    // "\n") and the delete key. The base ignores them.
    virtual bool hasText() const { return false; }
    virtual void insertText(const std::string& text);
    virtual void deleteBackward() {}

    // The view whose tree holds this responder (itself, for a view); none
    // while it is in no tree.
    virtual std::shared_ptr<View> responderView() const;

protected:
    // This responder under shared ownership, so the first-responder registry
    // can hold it weakly; a view answers through its own shared ownership.
    virtual std::shared_ptr<Responder> sharedResponder();

private:
    std::shared_ptr<FirstResponder> registry() const;
};

}  // namespace ui

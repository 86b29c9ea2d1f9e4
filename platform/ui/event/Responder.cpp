/*
 * Links views into a chain of responders and manages which of them has first responder status.
 * Touches that a responder does not override climb from one responder ancestor to the next until
 * none is left. First responder status is kept in a registry found through the responder's view,
 * so a responder without a view can neither gain nor hold it.
 */
#include "ui/event/Responder.h"

#include "ui/event/FirstResponder.h"
#include "ui/view/View.h"

namespace ui {

std::shared_ptr<Responder> Responder::ofView(const std::shared_ptr<View>& view) {
    for (auto candidate = view; candidate; candidate = candidate->superview()) {
        if (auto* responder = dynamic_cast<Responder*>(candidate.get())) {
            // The aliasing constructor shares the view's ownership while pointing at its Responder
            // part, so the result keeps the whole view alive.
            return std::shared_ptr<Responder>(candidate, responder);
        }
    }
    return nullptr;
}

std::shared_ptr<Responder> Responder::nextResponder() const {
    const auto* view = dynamic_cast<const View*>(this);
    // The search starts at the superview; starting at the view itself would find this responder
    // again and the touch methods would recurse without end.
    return view ? ofView(view->superview()) : nullptr;
}

void Responder::touchesBegan(const TouchSet& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesBegan(touches, event);
}

void Responder::touchesMoved(const TouchSet& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesMoved(touches, event);
}

void Responder::touchesEnded(const TouchSet& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesEnded(touches, event);
}

void Responder::touchesCancelled(const TouchSet& touches, const Event& event) {
    if (auto next = nextResponder()) next->touchesCancelled(touches, event);
}

bool Responder::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    (void)recognizer;
    return true;
}

bool Responder::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    // Everything that can rule this responder out is checked before the current one is asked to
    // resign, so a failed attempt for those reasons leaves the focus where it was.
    if (!canBecomeFirstResponder()) return false;
    const auto self = sharedResponder();
    const auto firstResponder = registry();
    if (!self || !firstResponder) return false;
    if (const auto current = firstResponder->current()) {
        if (!current->resignFirstResponder()) return false;
    }
    firstResponder->setCurrent(self);
    return true;
}

bool Responder::resignFirstResponder() {
    if (!canResignFirstResponder()) return false;
    // isFirstResponder is true only with a registry, so the pointer is not null here. A responder
    // that is not first still answers true.
    if (isFirstResponder()) registry()->setCurrent(nullptr);
    return true;
}

bool Responder::isFirstResponder() const {
    const auto firstResponder = registry();
    return firstResponder && firstResponder->current().get() == this;
}

void Responder::insertText(const std::string& text) { (void)text; }

std::shared_ptr<View> Responder::responderView() const {
    const auto* view = dynamic_cast<const View*>(this);
    // A view not owned by a shared_ptr locks to null, which counts as having no view.
    return view ? std::const_pointer_cast<View>(view->weak_from_this().lock()) : nullptr;
}

std::shared_ptr<Responder> Responder::sharedResponder() {
    auto view = responderView();
    return view ? std::shared_ptr<Responder>(view, this) : nullptr;
}

std::shared_ptr<FirstResponder> Responder::registry() const {
    const auto view = responderView();
    return view ? FirstResponder::forView(*view) : nullptr;
}

}  // namespace ui

#include "ui/controls/KeyboardManager.h"

#include "ui/controls/KeyboardToolbar.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/Responder.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/view/View.h"

namespace ui {

KeyboardManager& KeyboardManager::shared() {
    static KeyboardManager manager;
    return manager;
}

void KeyboardManager::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) {
        TouchDispatcher::setTapObserver(nullptr);
        return;
    }
    TouchDispatcher::setTapObserver([](const std::shared_ptr<View>& root, const std::shared_ptr<View>& view) {
        KeyboardManager::shared().tapped(root, view);
    });
}

double KeyboardManager::accessoryHeight() const {
    return enabled_ && toolbarEnabled_ ? KeyboardToolbar::kHeight : 0;
}

void KeyboardManager::keyboardDidShow(const View& input, View& top, const Rect& keyboardFrame,
                                      const std::shared_ptr<View>& inputView) {
    editingInput_ = std::const_pointer_cast<View>(input.weak_from_this().lock());
    editingBeganInDispatch_ = TouchDispatcher::dispatchSerial();
    inputView_ = inputView;
    if (accessoryHeight() == 0) return;
    if (!toolbar_) toolbar_ = std::make_shared<KeyboardToolbar>();
    toolbar_->setTintColor(toolbarTintColor_);
    const std::weak_ptr<View> weakInput = editingInput_;
    toolbar_->setDoneAction([weakInput] {
        if (auto* responder = dynamic_cast<Responder*>(weakInput.lock().get())) responder->resignFirstResponder();
    });
    top.addSubview(toolbar_);
    toolbar_->setFrame(Rect(keyboardFrame.x(), keyboardFrame.y(), keyboardFrame.width(), KeyboardToolbar::kHeight));
}

void KeyboardManager::editingBeganWithoutKeys(const View& input) {
    editingInput_ = std::const_pointer_cast<View>(input.weak_from_this().lock());
    editingBeganInDispatch_ = TouchDispatcher::dispatchSerial();
    inputView_.reset();
    if (toolbar_) toolbar_->removeFromSuperview();
}

void KeyboardManager::keyboardDidHide(const View& input) {
    if (editingInput_.lock().get() != &input) return;
    editingInput_.reset();
    inputView_.reset();
    if (toolbar_) toolbar_->removeFromSuperview();
}

void KeyboardManager::tapped(const std::shared_ptr<View>& root, const std::shared_ptr<View>& view) {
    if (!enabled_ || !resignsOnTouchOutside_ || !view) return;
    if (editingBeganInDispatch_ == TouchDispatcher::dispatchSerial()) return;
    const auto editing = FirstResponder::forRoot(root)->current();
    const auto editingView = editing ? editing->responderView() : nullptr;
    if (!editingView || view->isDescendantOf(editingView.get()) || isKeyboardArea(*view)) return;
    // Another input takes the editing over by itself.
    const auto tappedResponder = Responder::ofView(view);
    if (tappedResponder && tappedResponder->canBecomeFirstResponder()) return;
    editing->resignFirstResponder();
}

bool KeyboardManager::isKeyboardArea(const View& view) const {
    const auto docked = inputView_.lock();
    const bool onToolbar = toolbar_ && view.isDescendantOf(toolbar_.get());
    const bool onInputView = docked && view.isDescendantOf(docked.get());
    return onToolbar || onInputView;
}

}  // namespace ui

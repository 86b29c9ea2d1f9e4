#include "ui/controls/Keyboard.h"

#include "core/NotificationCenter.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/view/View.h"

namespace ui {

bool Keyboard::onScreenKeys_ = true;

namespace {

// The phone's screen, for an input whose tree has no size of its own yet.
constexpr Size kScreenSize{375, 812};

std::shared_ptr<View> topOf(const View& view) {
    auto top = std::const_pointer_cast<View>(view.weak_from_this().lock());
    while (top && top->superview()) top = top->superview();
    return top;
}

Size areaOf(const std::shared_ptr<View>& top) {
    return top && !top->bounds().isEmpty() ? top->bounds().size : kScreenSize;
}

double keysHeight(const std::shared_ptr<View>& inputView) {
    return inputView ? inputView->frame().height() : Keyboard::kSystemKeyboardHeight;
}

}  // namespace

void Keyboard::show(const View& input, const std::shared_ptr<View>& inputView) {
    const auto top = topOf(input);
    if (!inputView && !onScreenKeys_) {
        // Typed on a hardware keyboard: nothing comes up.
        KeyboardManager::shared().editingBeganWithoutKeys(input);
        return;
    }
    const Size area = areaOf(top);
    const double keys = keysHeight(inputView);
    // The toolbar rides on the keys, and observers see both as the keyboard.
    const double height = keys + KeyboardManager::shared().accessoryHeight();
    const Rect shown(0, area.height - height, area.width, height);
    if (inputView && top && inputView != top) {
        top->addSubview(inputView);
        inputView->setFrame(Rect(0, area.height - keys, area.width, keys));
    }
    if (top) KeyboardManager::shared().keyboardDidShow(input, *top, shown, inputView);
    const Rect below(0, area.height, area.width, height);
    post(kWillChangeFrameNotification, below, shown);
    post(kWillShowNotification, below, shown);
}

void Keyboard::hide(const View& input, const std::shared_ptr<View>& inputView) {
    if (!inputView && !onScreenKeys_) {
        KeyboardManager::shared().keyboardDidHide(input);
        return;
    }
    const Size area = areaOf(topOf(input));
    const double height = keysHeight(inputView) + KeyboardManager::shared().accessoryHeight();
    if (inputView) inputView->removeFromSuperview();
    KeyboardManager::shared().keyboardDidHide(input);
    const Rect shown(0, area.height - height, area.width, height);
    const Rect below(0, area.height, area.width, height);
    post(kWillChangeFrameNotification, shown, below);
    post(kWillHideNotification, shown, below);
}

nlohmann::ordered_json Keyboard::frameValue(const Rect& frame) {
    return {{"x", frame.x()}, {"y", frame.y()}, {"width", frame.width()}, {"height", frame.height()}};
}

Rect Keyboard::frameFromValue(const nlohmann::ordered_json& value) {
    if (!value.is_object()) return {};
    return {value.value("x", 0.0), value.value("y", 0.0), value.value("width", 0.0), value.value("height", 0.0)};
}

void Keyboard::post(const char* name, const Rect& begin, const Rect& end) {
    core::NotificationCenter::defaultCenter().post(name, nullptr,
                                                   {{kFrameBeginUserInfoKey, frameValue(begin)},
                                                    {kFrameEndUserInfoKey, frameValue(end)},
                                                    {kAnimationDurationUserInfoKey, kAnimationDuration}});
}

}  // namespace ui

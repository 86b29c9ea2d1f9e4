#pragma once

#include "ui/graphics/Geometry.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace ui {

class View;

// The on-screen keyboard as the application sees it: it comes up when a
// text input becomes first responder and goes down when the input resigns,
// announced through the default notification centre with its frame (in the
// coordinates of the top view of the input's tree) in the user info. A
// custom input view takes the keyboard's place: it is docked along the
// bottom of the top view while the input edits, and its height is the
// keyboard's.
//
// Keys drawn on the screen are the platform's to report: a phone draws
// them, a desktop typed on with a hardware keyboard does not. Without them
// an input that has no input view of its own brings nothing up: no frame is
// announced (nothing moves out of the way) and no toolbar rides on keys that
// are not there.
class Keyboard {
public:
    static constexpr const char* kWillShowNotification = "UIKeyboardWillShowNotification";
    static constexpr const char* kWillHideNotification = "UIKeyboardWillHideNotification";
    static constexpr const char* kWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
    // User info: the frames before and after the move, as {"x", "y",
    // "width", "height"}, and how long the move takes, in seconds.
    static constexpr const char* kFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
    static constexpr const char* kFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
    static constexpr const char* kAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";

    // The system keyboard's height on the phone's screen, suggestions bar
    // and home indicator included.
    static constexpr double kSystemKeyboardHeight = 336;
    static constexpr double kAnimationDuration = 0.25;

    // The keyboard comes up for input, with inputView (if any) in place of
    // the system keyboard.
    static void show(const View& input, const std::shared_ptr<View>& inputView);
    static void hide(const View& input, const std::shared_ptr<View>& inputView);

    // Whether the platform draws the keys on the screen; true until a host
    // reports otherwise.
    static bool hasOnScreenKeys() { return onScreenKeys_; }
    static void setHasOnScreenKeys(bool shown) { onScreenKeys_ = shown; }

    // A frame as the user info gives it, and back.
    static nlohmann::ordered_json frameValue(const Rect& frame);
    static Rect frameFromValue(const nlohmann::ordered_json& value);

private:
    static void post(const char* name, const Rect& begin, const Rect& end);

    // Defined in the program's code, not in this header: the window module
    // sets it, and must set the program's.
    static bool onScreenKeys_;
};

}  // namespace ui

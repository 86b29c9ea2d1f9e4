#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <memory>

namespace ui {

class KeyboardToolbar;
class View;

// The application's keyboard behaviour, set once at launch: a tap outside
// the input that is editing ends the editing, and a toolbar with "Done"
// rides on top of the keyboard. Off until the application enables it.
// Main thread only.
class KeyboardManager {
public:
    static KeyboardManager& shared();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool resignsOnTouchOutside() const { return resignsOnTouchOutside_; }
    void setResignsOnTouchOutside(bool resigns) { resignsOnTouchOutside_ = resigns; }
    bool isToolbarEnabled() const { return toolbarEnabled_; }
    void setToolbarEnabled(bool enabled) { toolbarEnabled_ = enabled; }
    const Color& toolbarTintColor() const { return toolbarTintColor_; }
    void setToolbarTintColor(const Color& color) { toolbarTintColor_ = color; }

    // The toolbar while an input edits with it; none otherwise.
    std::shared_ptr<KeyboardToolbar> toolbar() const { return toolbar_; }

    // What the toolbar adds to the keyboard's height for the next input.
    double accessoryHeight() const;
    // The keyboard came up for input in top, its own area keyboardFrame
    // (toolbar included): the toolbar docks along that area's top.
    void keyboardDidShow(const View& input, View& top, const Rect& keyboardFrame, const std::shared_ptr<View>& inputView);
    // input edits without keys on the screen: no toolbar shows; a tap
    // outside still ends the editing.
    void editingBeganWithoutKeys(const View& input);
    // The keyboard went down for input.
    void keyboardDidHide(const View& input);

private:
    KeyboardManager() = default;

    // A tap on view: ends the editing when it fell outside the input, the
    // keyboard's own views and any other input, unless that very tap began
    // the editing (a button that brings up its own keyboard).
    void tapped(const std::shared_ptr<View>& root, const std::shared_ptr<View>& view);
    bool isKeyboardArea(const View& view) const;

    bool enabled_ = false;
    bool resignsOnTouchOutside_ = false;
    bool toolbarEnabled_ = false;
    Color toolbarTintColor_ = Color::rgb255(0, 122, 255);
    std::shared_ptr<KeyboardToolbar> toolbar_;
    std::weak_ptr<View> editingInput_;
    std::weak_ptr<View> inputView_;
    uint64_t editingBeganInDispatch_ = 0;
};

}  // namespace ui

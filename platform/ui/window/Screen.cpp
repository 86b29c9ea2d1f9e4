#include "ui/window/Screen.h"

#include <algorithm>

namespace ui {

Screen& Screen::main() {
    static Screen screen;
    return screen;
}

Rect Screen::bounds() const {
    if (isLandscape(orientation_)) return {0, 0, portraitSize_.height, portraitSize_.width};
    return {0, 0, portraitSize_.width, portraitSize_.height};
}

double Screen::shorterSide() const { return std::min(portraitSize_.width, portraitSize_.height); }

double Screen::longerSide() const { return std::max(portraitSize_.width, portraitSize_.height); }

EdgeInsets Screen::safeAreaInsets() const {
    const EdgeInsets& p = portraitInsets_;
    switch (orientation_) {
    case InterfaceOrientation::portrait:
        return p;
    case InterfaceOrientation::portraitUpsideDown:
        return {p.bottom, p.right, p.top, p.left};
    case InterfaceOrientation::landscapeLeft:
    case InterfaceOrientation::landscapeRight: {
        // Turned sideways, a phone hides its status bar. One with a sensor
        // housing keeps both long sides clear of it, so that content does not
        // jump when the phone turns over, and keeps the home indicator's
        // shorter landscape inset.
        const bool housing = p.top > kClassicStatusBarHeight;
        const double side = housing ? p.top : 0;
        return {0, side, p.bottom > 0 ? kLandscapeHomeIndicatorInset : 0, side};
    }
    }
    return p;
}

void Screen::restoreDefaults() { *this = Screen(); }

}  // namespace ui

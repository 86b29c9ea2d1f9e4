#pragma once

#include "ui/event/Touch.h"
#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <map>

namespace host {

class HostSurface;
class Viewport;

// Turns pointer and touch-screen input, in the host widget's coordinates,
// into fingers on the phone's screen. The mouse's primary button is one
// finger (down while the button is held); every touch sequence of a touch
// screen is a finger of its own, so pinches work there.
class TouchInputMapper {
public:
    // The finger of the mouse; touch sequences get identifiers above it.
    static constexpr int kPointerIdentifier = 0;

    TouchInputMapper(HostSurface& surface, const Viewport& viewport);

    void pointerPressed(ui::Point widgetPoint);
    // A move with the button held drags the finger; without, it only hovers.
    void pointerMoved(ui::Point widgetPoint);
    void pointerReleased(ui::Point widgetPoint);

    // sequence is the toolkit's token for one finger of a touch screen.
    void touchBegan(std::uintptr_t sequence, ui::Point widgetPoint);
    void touchMoved(std::uintptr_t sequence, ui::Point widgetPoint);
    void touchEnded(std::uintptr_t sequence, ui::Point widgetPoint);
    void touchCancelled(std::uintptr_t sequence);

    // Every finger down is cancelled where it was (the window lost the pointer).
    void cancelAll();

    // Where the pointer was last seen, in screen points: the wheel
    // scrolls what lies under it.
    ui::Point pointerLocation() const { return pointerLocation_; }
    bool isPointerDown() const { return pointerDown_; }

private:
    // A finger of a touch screen, and where it was last seen (in points):
    // a cancelled finger is cancelled where it was.
    struct Finger {
        int identifier;
        ui::Point location;
    };

    void send(int identifier, ui::TouchPhase phase, ui::Point location);

    HostSurface& surface_;
    const Viewport& viewport_;
    ui::Point pointerLocation_;
    bool pointerDown_ = false;
    std::map<std::uintptr_t, Finger> fingers_;
    int nextFinger_ = kPointerIdentifier + 1;
};

}  // namespace host

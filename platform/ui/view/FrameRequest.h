#pragma once

#include <functional>

namespace ui {

// Tells a host that what shows may have changed, so that a host that stops
// its frames while the screen rests knows when to draw again. Every change
// a renderer can see posts it: a layer's geometry, appearance, contents,
// tree or animations, a mark for display, a mark for layout. Changes to a
// presentation copy of a layer post nothing: they are what shows already.
class FrameRequest {
public:
    using Listener = std::function<void()>;

    // The listener hears the first change after each take(); none stops it.
    static void setListener(Listener listener);
    // Something that may show changed.
    static void post() {
        if (pending_) return;
        pending_ = true;
        if (listener_) listener_();
    }
    // Whether a change was posted since the last take(); the next change
    // after it calls the listener again.
    static bool take();

private:
    // Defined once in the program, so that the window module's posts reach
    // the same listener.
    static bool pending_;
    static Listener listener_;
};

}  // namespace ui

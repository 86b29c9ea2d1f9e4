#pragma once

#include <memory>

namespace host {

class HostSurface;
class WindowHost;

// The desktop window lives in a module of its own (libvexlin_window.so,
// beside the program), which alone links GTK and, through it, its graphics
// and display libraries. A run without a window (headless, as the clients
// that the tests and most journeys start run) never loads them; a windowed
// run opens the module when it asks whether a display can be opened, and
// keeps it for the rest of the run.
class WindowModule {
public:
    static constexpr const char* kFileName = "libvexlin_window.so";

    // Whether a window can be shown: the module opens and GTK finds a
    // display. When the module cannot be opened, an error in the log names
    // the reason.
    static bool canOpenDisplay();
    // A window for the surface; none when the module cannot be opened.
    static std::unique_ptr<WindowHost> makeHost(HostSurface& surface);
};

}  // namespace host

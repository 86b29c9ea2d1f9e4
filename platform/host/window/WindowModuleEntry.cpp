#include "host/window/WindowModuleEntry.h"

#include "host/GtkHost.h"

#include <type_traits>

// The module's two entries, the only symbols it exports (it is built with
// hidden visibility).
extern "C" {

__attribute__((visibility("default"))) bool vexlin_window_can_open_display() {
    return host::GtkHost::canOpenDisplay();
}

__attribute__((visibility("default"))) host::WindowHost* vexlin_window_host_new(host::HostSurface* surface) {
    return new host::GtkHost(*surface);
}

}

static_assert(std::is_same_v<decltype(&vexlin_window_can_open_display), host::WindowCanOpenDisplayFunction>);
static_assert(std::is_same_v<decltype(&vexlin_window_host_new), host::WindowHostNewFunction>);

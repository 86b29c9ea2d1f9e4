#pragma once

#include <memory>

typedef struct _GtkOverlay GtkOverlay;

namespace host {

class HostSurface;
class Viewport;

// Puts the native widgets of the tree (the browser widgets of web views)
// over the drawing area, each at its view's place, and takes them away when
// their views leave the tree or are hidden. Native widgets are always above
// what the tree draws, and are not clipped by the views around them: while
// the tree draws something over a web view's middle that takes the touch
// there (a sheet presented over the page, a loading indicator), its widget
// steps aside and the web view draws its page's last picture instead.
class NativeViewPlacer {
public:
    NativeViewPlacer(GtkOverlay* overlay, const Viewport& viewport);
    ~NativeViewPlacer();
    NativeViewPlacer(const NativeViewPlacer&) = delete;
    NativeViewPlacer& operator=(const NativeViewPlacer&) = delete;

    // Brings the widgets in line with the surface's trees as they are now.
    void update(const HostSurface& surface);

private:
    // The overlay, the widgets placed with their places, and GTK's callback.
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host

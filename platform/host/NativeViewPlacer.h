#pragma once

#include "ui/graphics/Geometry.h"

#include <map>

typedef struct _GtkOverlay GtkOverlay;
typedef struct _GtkWidget GtkWidget;

namespace ui {
class View;
}

namespace host {

class HostSurface;
class Viewport;

// Puts the native widgets of the tree (the browser widgets of web views)
// over the drawing area, each at its view's place, and takes them away when
// their views leave the tree or are hidden. Native widgets are always above
// what the tree draws, and are not clipped by the views around them.
class NativeViewPlacer {
public:
    NativeViewPlacer(GtkOverlay* overlay, const Viewport& viewport);
    ~NativeViewPlacer();
    NativeViewPlacer(const NativeViewPlacer&) = delete;
    NativeViewPlacer& operator=(const NativeViewPlacer&) = delete;

    // Brings the widgets in line with the surface's trees as they are now.
    void update(const HostSurface& surface);
    // How many widgets are placed, and where one is (widget coordinates).
    std::size_t placedCount() const { return placed_.size(); }

private:
    // Finds the widgets of view and its subviews; origin is where view's
    // tree sits on the screen.
    void collect(const ui::View& view, ui::Point origin, std::map<GtkWidget*, ui::Rect>& found) const;
    static int childPosition(GtkOverlay* overlay, GtkWidget* widget, void* allocation, void* self);

    GtkOverlay* overlay_;
    const Viewport& viewport_;
    // The widgets placed, each with a reference of ours, and their places.
    std::map<GtkWidget*, ui::Rect> placed_;
    unsigned long signalHandler_ = 0;
};

}  // namespace host

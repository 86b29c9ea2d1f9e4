#include "host/NativeViewPlacer.h"

#include "host/HostSurface.h"
#include "host/Viewport.h"
#include "host/WebKitEngine.h"
#include "host/WebView.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A view with alpha this low takes no touches, and shows nothing native.
constexpr double kInvisibleAlpha = 0.01;

}  // namespace

NativeViewPlacer::NativeViewPlacer(GtkOverlay* overlay, const Viewport& viewport)
    : overlay_(overlay), viewport_(viewport) {
    signalHandler_ = g_signal_connect(overlay_, "get-child-position", G_CALLBACK(childPosition), this);
}

NativeViewPlacer::~NativeViewPlacer() {
    g_signal_handler_disconnect(overlay_, signalHandler_);
    for (const auto& [widget, rect] : placed_) {
        gtk_overlay_remove_overlay(overlay_, widget);
        g_object_unref(widget);
    }
}

void NativeViewPlacer::update(const HostSurface& surface) {
    std::map<GtkWidget*, ui::Rect> found;
    for (const auto& tree : surface.trees()) collect(*tree.root, tree.origin, found);
    bool moved = false;
    for (auto it = placed_.begin(); it != placed_.end();) {
        if (found.contains(it->first)) {
            ++it;
            continue;
        }
        gtk_overlay_remove_overlay(overlay_, it->first);
        g_object_unref(it->first);
        it = placed_.erase(it);
    }
    for (const auto& [widget, rect] : found) {
        const auto existing = placed_.find(widget);
        if (existing == placed_.end()) {
            placed_.emplace(GTK_WIDGET(g_object_ref(widget)), rect);
            gtk_overlay_add_overlay(overlay_, widget);
        } else if (!(existing->second == rect)) {
            existing->second = rect;
            moved = true;
        }
    }
    if (moved) gtk_widget_queue_allocate(GTK_WIDGET(overlay_));
}

void NativeViewPlacer::collect(const ui::View& view, ui::Point origin, std::map<GtkWidget*, ui::Rect>& found) const {
    if (view.isHidden() || view.alpha() < kInvisibleAlpha) return;
    if (auto* webView = dynamic_cast<const WebView*>(&view)) {
        if (const auto* engine = dynamic_cast<const WebKitEngine*>(&webView->engine())) {
            const ui::Rect inTree = view.convertRectTo(view.bounds(), nullptr);
            found[engine->widget()] = viewport_.toWidget(inTree.offsetBy(origin.x, origin.y));
        }
    }
    for (const auto& subview : view.subviews()) collect(*subview, origin, found);
}

int NativeViewPlacer::childPosition(GtkOverlay*, GtkWidget* widget, void* allocationPointer, void* self) {
    const auto& placed = static_cast<NativeViewPlacer*>(self)->placed_;
    const auto found = placed.find(widget);
    if (found == placed.end()) return FALSE;
    const ui::Rect& rect = found->second;
    auto* allocation = static_cast<GtkAllocation*>(allocationPointer);
    allocation->x = static_cast<int>(std::lround(rect.origin.x));
    allocation->y = static_cast<int>(std::lround(rect.origin.y));
    allocation->width = std::max(1, static_cast<int>(std::lround(rect.size.width)));
    allocation->height = std::max(1, static_cast<int>(std::lround(rect.size.height)));
    return TRUE;
}

}  // namespace host

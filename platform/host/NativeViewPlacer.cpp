#include "host/NativeViewPlacer.h"

#include "host/HostSurface.h"
#include "host/Viewport.h"
#include "host/WebKitModule.h"
#include "host/WebView.h"
#include "ui/graphics/Geometry.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace host {

namespace {

// A view with alpha this low takes no touches, and shows nothing native.
constexpr double kInvisibleAlpha = 0.01;

}  // namespace

struct NativeViewPlacer::Impl {
    Impl(GtkOverlay* overlay, const Viewport& viewport) : overlay(overlay), viewport(viewport) {}

    // Finds the widgets of view and its subviews; origin is where view's
    // tree sits on the screen.
    void collect(const ui::View& view, ui::Point origin, std::map<GtkWidget*, ui::Rect>& found) const {
        if (view.isHidden() || view.alpha() < kInvisibleAlpha) return;
        if (auto* webView = dynamic_cast<const WebView*>(&view)) {
            if (GtkWidget* widget = WebKitModule::widgetOf(webView->engine())) {
                const ui::Rect inTree = view.convertRectTo(view.bounds(), nullptr);
                found[widget] = viewport.toWidget(inTree.offsetBy(origin.x, origin.y));
            }
        }
        for (const auto& subview : view.subviews()) collect(*subview, origin, found);
    }

    static gboolean childPosition(GtkOverlay*, GtkWidget* widget, GtkAllocation* allocation, gpointer self) {
        const auto& placed = static_cast<Impl*>(self)->placed;
        const auto found = placed.find(widget);
        if (found == placed.end()) return FALSE;
        const ui::Rect& rect = found->second;
        allocation->x = static_cast<int>(std::lround(rect.origin.x));
        allocation->y = static_cast<int>(std::lround(rect.origin.y));
        allocation->width = std::max(1, static_cast<int>(std::lround(rect.size.width)));
        allocation->height = std::max(1, static_cast<int>(std::lround(rect.size.height)));
        return TRUE;
    }

    GtkOverlay* overlay;
    const Viewport& viewport;
    // The widgets placed, each with a reference of ours, and their places
    // (widget coordinates).
    std::map<GtkWidget*, ui::Rect> placed;
    gulong signalHandler = 0;
};

NativeViewPlacer::NativeViewPlacer(GtkOverlay* overlay, const Viewport& viewport)
    : impl_(std::make_unique<Impl>(overlay, viewport)) {
    impl_->signalHandler =
        g_signal_connect(overlay, "get-child-position", G_CALLBACK(Impl::childPosition), impl_.get());
}

NativeViewPlacer::~NativeViewPlacer() {
    g_signal_handler_disconnect(impl_->overlay, impl_->signalHandler);
    for (const auto& [widget, rect] : impl_->placed) {
        gtk_overlay_remove_overlay(impl_->overlay, widget);
        g_object_unref(widget);
    }
}

void NativeViewPlacer::update(const HostSurface& surface) {
    std::map<GtkWidget*, ui::Rect> found;
    for (const auto& tree : surface.trees()) impl_->collect(*tree.root, tree.origin, found);
    auto& placed = impl_->placed;
    bool moved = false;
    for (auto it = placed.begin(); it != placed.end();) {
        if (found.contains(it->first)) {
            ++it;
            continue;
        }
        gtk_overlay_remove_overlay(impl_->overlay, it->first);
        g_object_unref(it->first);
        it = placed.erase(it);
    }
    for (const auto& [widget, rect] : found) {
        const auto existing = placed.find(widget);
        if (existing == placed.end()) {
            placed.emplace(GTK_WIDGET(g_object_ref(widget)), rect);
            gtk_overlay_add_overlay(impl_->overlay, widget);
        } else if (!(existing->second == rect)) {
            existing->second = rect;
            moved = true;
        }
    }
    if (moved) gtk_widget_queue_allocate(GTK_WIDGET(impl_->overlay));
}

}  // namespace host

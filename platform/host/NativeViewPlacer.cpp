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
#include <set>

namespace host {

namespace {

// A view with alpha this low takes no touches, and shows nothing native.
constexpr double kInvisibleAlpha = 0.01;

}  // namespace

struct NativeViewPlacer::Impl {
    Impl(GtkOverlay* overlay, const Viewport& viewport) : overlay(overlay), viewport(viewport) {}

    // A web view's widget and where it goes (widget coordinates), with the
    // web view's middle on the screen.
    struct Found {
        std::shared_ptr<WebView> webView;
        ui::Rect place;
        ui::Point middle;
    };

    // Finds the widgets of view and its subviews; origin is where view's
    // tree sits on the screen.
    void collect(const std::shared_ptr<ui::View>& view, ui::Point origin, std::map<GtkWidget*, Found>& found) const {
        if (view->isHidden() || view->alpha() < kInvisibleAlpha) return;
        if (auto webView = std::dynamic_pointer_cast<WebView>(view)) {
            if (GtkWidget* widget = WebKitModule::widgetOf(webView->engine())) {
                const ui::Rect onScreen = view->convertRectTo(view->bounds(), nullptr).offsetBy(origin.x, origin.y);
                found[widget] = {std::move(webView), viewport.toWidget(onScreen), onScreen.center()};
            }
        }
        for (const auto& subview : view->subviews()) collect(subview, origin, found);
    }

    // Whether what the tree draws over a web view's middle (a sheet
    // presented over the page, a loading indicator) takes the touch there.
    static bool isCovered(const HostSurface& surface, const WebView& webView, ui::Point middle) {
        const auto trees = surface.trees();
        for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) {
            const auto hit = tree->root->hitTest({middle.x - tree->origin.x, middle.y - tree->origin.y});
            if (hit) return !hit->isDescendantOf(&webView);
        }
        return false;
    }

    // Whether the widget goes on screen. GTK draws it above everything the
    // tree draws, so while the tree draws something over the page the widget
    // steps aside and the web view draws the page's picture in its place:
    // it stays until that picture has been taken.
    bool shows(GtkWidget* widget, const Found& entry, bool covered) {
        if (!covered) {
            steppingAside.erase(widget);
            return true;
        }
        if (!placed.contains(widget)) return false;
        if (steppingAside.insert(widget).second) entry.webView->lookAtPage();
        return entry.webView->isLookingAtPage();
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
    // The widgets stepping aside for what is drawn over their pages.
    std::set<GtkWidget*> steppingAside;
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
    std::map<GtkWidget*, Impl::Found> seen;
    for (const auto& tree : surface.trees()) impl_->collect(tree.root, tree.origin, seen);
    std::map<GtkWidget*, ui::Rect> found;
    for (const auto& [widget, entry] : seen) {
        if (impl_->shows(widget, entry, Impl::isCovered(surface, *entry.webView, entry.middle))) {
            found[widget] = entry.place;
        }
    }
    std::erase_if(impl_->steppingAside, [&](GtkWidget* widget) { return !seen.contains(widget); });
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

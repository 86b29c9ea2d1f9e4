/*
 * Registers a GTK widget type whose virtual functions forward to a delegate, kept as a bare
 * pointer in the instance. Measuring answers from the stored width and height, while allocation
 * and drawing go to the delegate. Once the delegate is forgotten, the widget still asks for its
 * size but draws nothing.
 */
#include "host/ScreenWidget.h"

#include <gtk/gtk.h>

namespace {

struct VexlinScreenWidget {
    GtkWidget parent;
    host::ScreenWidget::Delegate* delegate;
    int width;
    int height;
};

struct VexlinScreenWidgetClass {
    GtkWidgetClass parent;
};

GType vexlin_screen_widget_get_type();

G_DEFINE_TYPE(VexlinScreenWidget, vexlin_screen_widget, GTK_TYPE_WIDGET)

VexlinScreenWidget* screenOf(GtkWidget* widget) {
    return G_TYPE_CHECK_INSTANCE_CAST(widget, vexlin_screen_widget_get_type(), VexlinScreenWidget);
}

void vexlin_screen_widget_init(VexlinScreenWidget*) {}

void vexlin_screen_widget_class_init(VexlinScreenWidgetClass* type) {
    GtkWidgetClass* widgetClass = GTK_WIDGET_CLASS(type);
    widgetClass->measure = [](GtkWidget* widget, GtkOrientation orientation, int, int* minimum, int* natural, int*,
                              int*) {
        // Minimum and natural are equal, so the widget never asks for less than its full size:
        // made at 300 × 600, it answers 300 horizontally and 600 vertically.
        const VexlinScreenWidget* screen = screenOf(widget);
        *minimum = *natural = orientation == GTK_ORIENTATION_HORIZONTAL ? screen->width : screen->height;
    };
    widgetClass->size_allocate = [](GtkWidget* widget, int width, int height, int) {
        if (auto* delegate = screenOf(widget)->delegate) delegate->resized(width, height);
    };
    widgetClass->snapshot = [](GtkWidget* widget, GtkSnapshot* snapshot) {
        if (auto* delegate = screenOf(widget)->delegate) {
            delegate->snapshot(snapshot, gtk_widget_get_width(widget), gtk_widget_get_height(widget));
        }
    };
}

}  // namespace

namespace host {

GtkWidget* ScreenWidget::create(int width, int height, Delegate* delegate) {
    // GObject zero-fills the instance, so delegate is null until set below. The reference returned
    // is floating: the container that takes the widget sinks it.
    auto* screen = static_cast<VexlinScreenWidget*>(g_object_new(vexlin_screen_widget_get_type(), nullptr));
    screen->delegate = delegate;
    screen->width = width;
    screen->height = height;
    return GTK_WIDGET(screen);
}

void ScreenWidget::forgetDelegate(GtkWidget* widget) { screenOf(widget)->delegate = nullptr; }

}  // namespace host

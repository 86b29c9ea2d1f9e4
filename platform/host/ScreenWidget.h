#pragma once

typedef struct _GdkSnapshot GdkSnapshot;
typedef GdkSnapshot GtkSnapshot;
typedef struct _GtkWidget GtkWidget;

namespace host {

// The GTK widget the screen shows in: of the phone's size in points, it
// leaves what it shows and what its size becomes to its delegate. Unlike a
// drawing area, whose every draw is one new picture of the whole widget,
// it lets the delegate hand GTK pieces that stay the same from frame to
// frame, so that GTK redraws only the pieces that changed.
class ScreenWidget {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // Adds what the widget shows, at width × height of its own units.
        virtual void snapshot(GtkSnapshot* snapshot, int width, int height) = 0;
        virtual void resized(int width, int height) = 0;
    };

    // A widget that asks for width × height; the delegate must outlive it
    // or be taken away with forgetDelegate.
    static GtkWidget* create(int width, int height, Delegate* delegate);
    static void forgetDelegate(GtkWidget* widget);
};

}  // namespace host

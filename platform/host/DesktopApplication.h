#pragma once

typedef struct _GtkApplication GtkApplication;
typedef struct _GtkWindow GtkWindow;

namespace host {

// The application as the desktop knows it: a GtkApplication under
// kApplicationId, registered but not run (the host turns the main loop
// itself). Its window belongs to it, notifications are sent through it and
// the screen is kept awake through it. It is not unique: a second client
// started beside the first is an application of its own. Without a D-Bus
// session it still registers, as an application the desktop cannot reach.
class DesktopApplication {
public:
    static constexpr const char* kApplicationId = "io.vexlin.Client";

    DesktopApplication();
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    GtkApplication* gtkApplication() const { return application_; }
    // Whether the desktop's session bus was reached.
    bool reachesDesktop() const;
    void addWindow(GtkWindow* window);

private:
    GtkApplication* application_ = nullptr;
};

}  // namespace host

#pragma once

#include <memory>

typedef struct _GtkWidget GtkWidget;

namespace host {

class WebEngine;
class WebEngineClient;

// The window's web engine lives in a module of its own (libvexlin_webkit.so,
// beside the program), which alone links WebKitGTK and, through it,
// GStreamer and some eighty other libraries. The program does not load them
// at start: the module is opened when the first web view of a window is
// made, and stays open for the rest of the run.
class WebKitModule {
public:
    static constexpr const char* kFileName = "libvexlin_webkit.so";

    // A WebKit engine for client; when the module cannot be opened, an inert
    // engine, which shows no page, and an error in the log naming the reason.
    static std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client);
    // The browser widget of an engine the module made; none for any other.
    static GtkWidget* widgetOf(const WebEngine& engine);
};

}  // namespace host

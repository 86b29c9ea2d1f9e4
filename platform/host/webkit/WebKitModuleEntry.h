#pragma once

typedef struct _GtkWidget GtkWidget;

namespace host {

class WebEngine;
class WebEngineClient;

// What the web engine module gives the program that opens it: two plain
// functions, looked up by name, and nothing else of it visible.
extern "C" {
using WebKitEngineNewFunction = WebEngine* (*)(WebEngineClient* client);
using WebKitEngineWidgetFunction = GtkWidget* (*)(const WebEngine* engine);
}
inline constexpr const char* kWebKitEngineNewSymbol = "vexlin_webkit_engine_new";
inline constexpr const char* kWebKitEngineWidgetSymbol = "vexlin_webkit_engine_widget";

}  // namespace host

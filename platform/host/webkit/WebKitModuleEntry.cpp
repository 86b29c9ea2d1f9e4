#include "host/webkit/WebKitModuleEntry.h"

#include "host/webkit/WebKitEngine.h"

#include <type_traits>

// The module's two entries, the only symbols it exports (it is built with
// hidden visibility).
extern "C" {

__attribute__((visibility("default"))) host::WebEngine* vexlin_webkit_engine_new(host::WebEngineClient* client) {
    return new host::WebKitEngine(*client);
}

__attribute__((visibility("default"))) GtkWidget* vexlin_webkit_engine_widget(const host::WebEngine* engine) {
    const auto* webkit = dynamic_cast<const host::WebKitEngine*>(engine);
    return webkit ? webkit->widget() : nullptr;
}

}

static_assert(std::is_same_v<decltype(&vexlin_webkit_engine_new), host::WebKitEngineNewFunction>);
static_assert(std::is_same_v<decltype(&vexlin_webkit_engine_widget), host::WebKitEngineWidgetFunction>);

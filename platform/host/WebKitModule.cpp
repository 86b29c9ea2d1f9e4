/*
 * Opens the WebKit module on first need and looks up its two entry points, which then serve to
 * make engines and find their widgets. The outcome is kept for the whole run, a failure included,
 * so a failed opening is not tried again.
 */
#include "host/WebKitModule.h"

#include "host/InertWebEngine.h"
#include "host/ProgramModule.h"
#include "host/webkit/WebKitModuleEntry.h"

namespace host {

namespace {

constexpr const char* kWebKitModuleTag = "WebKitModule";

struct OpenedModule {
    WebKitEngineNewFunction makeEngine = nullptr;
    WebKitEngineWidgetFunction widgetOf = nullptr;
};

OpenedModule open() {
    OpenedModule opened;
    // Bound lazily: the first page does not wait for every symbol of WebKit.
    const auto entries = ProgramModule::open(WebKitModule::kFileName, {kWebKitEngineNewSymbol, kWebKitEngineWidgetSymbol},
                                             ProgramModule::Binding::whenFirstCalled, kWebKitModuleTag);
    if (!entries) return opened;
    // The entries come in the order in which the symbols were named above.
    opened.makeEngine = reinterpret_cast<WebKitEngineNewFunction>((*entries)[0]);
    opened.widgetOf = reinterpret_cast<WebKitEngineWidgetFunction>((*entries)[1]);
    return opened;
}

// Kept apart from module() so that widgetOf can ask whether the module was opened without opening
// it.
bool& openedOnce() {
    static bool opened = false;
    return opened;
}

const OpenedModule& module() {
    static const OpenedModule opened = [] {
        openedOnce() = true;
        return open();
    }();
    return opened;
}

}  // namespace

std::unique_ptr<WebEngine> WebKitModule::makeEngine(WebEngineClient& client) {
    if (const auto make = module().makeEngine) return std::unique_ptr<WebEngine>(make(&client));
    return std::make_unique<InertWebEngine>(client);
}

GtkWidget* WebKitModule::widgetOf(const WebEngine& engine) {
    // Before the first opening no engine can have come from the module, so there is no widget to
    // find.
    if (!openedOnce()) return nullptr;
    const auto widget = module().widgetOf;
    return widget ? widget(&engine) : nullptr;
}

}  // namespace host

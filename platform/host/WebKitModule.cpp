#include "host/WebKitModule.h"

#include "core/Log.h"
#include "host/InertWebEngine.h"
#include "host/webkit/WebKitModuleEntry.h"

#include <gmodule.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace host {

namespace {

constexpr const char* kWebKitModuleTag = "WebKitModule";

struct OpenedModule {
    WebKitEngineNewFunction makeEngine = nullptr;
    WebKitEngineWidgetFunction widgetOf = nullptr;
};

// Only the module beside the program is opened: never one found through a
// search path or the environment, which another user or a page could steer.
std::filesystem::path besideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path() / WebKitModule::kFileName;
}

OpenedModule open() {
    OpenedModule opened;
    const std::filesystem::path path = besideExecutable();
    // Bound lazily: the first page does not wait for every symbol of WebKit.
    const auto flags = static_cast<GModuleFlags>(G_MODULE_BIND_LAZY | G_MODULE_BIND_LOCAL);
    GModule* module = path.empty() ? nullptr : g_module_open(path.c_str(), flags);
    if (!module) {
        core::Log::error(kWebKitModuleTag, "cannot open the web engine: " +
                                               std::string(path.empty() ? "no program path" : g_module_error()));
        return opened;
    }
    gpointer makeEngine = nullptr;
    gpointer widgetOf = nullptr;
    if (!g_module_symbol(module, kWebKitEngineNewSymbol, &makeEngine) ||
        !g_module_symbol(module, kWebKitEngineWidgetSymbol, &widgetOf)) {
        core::Log::error(kWebKitModuleTag, "the web engine module lacks its entry: " + std::string(g_module_error()));
        g_module_close(module);
        return opened;
    }
    // WebKit's types and threads stay with the process once started.
    g_module_make_resident(module);
    opened.makeEngine = reinterpret_cast<WebKitEngineNewFunction>(makeEngine);
    opened.widgetOf = reinterpret_cast<WebKitEngineWidgetFunction>(widgetOf);
    return opened;
}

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
    if (!openedOnce()) return nullptr;
    const auto widget = module().widgetOf;
    return widget ? widget(&engine) : nullptr;
}

}  // namespace host

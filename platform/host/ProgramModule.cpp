#include "host/ProgramModule.h"

#include "core/Log.h"

#include <gmodule.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace host {

namespace {

// Only the module beside the program is opened: never one found through a
// search path or the environment, which another user or a page could steer.
std::filesystem::path besideExecutable(const char* fileName) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path() / fileName;
}

}  // namespace

std::optional<std::vector<void*>> ProgramModule::open(const char* fileName, std::initializer_list<const char*> entries,
                                                      Binding binding, const char* logTag) {
    const std::filesystem::path path = besideExecutable(fileName);
    const auto flags = static_cast<GModuleFlags>(G_MODULE_BIND_LOCAL |
                                                 (binding == Binding::whenFirstCalled ? G_MODULE_BIND_LAZY : 0));
    GModule* module = path.empty() ? nullptr : g_module_open(path.c_str(), flags);
    if (!module) {
        core::Log::error(logTag, std::string("cannot open ") + fileName + ": " +
                                     (path.empty() ? "no program path" : g_module_error()));
        return std::nullopt;
    }
    std::vector<void*> found;
    for (const char* entry : entries) {
        gpointer symbol = nullptr;
        if (!g_module_symbol(module, entry, &symbol)) {
            core::Log::error(logTag, std::string(fileName) + " lacks its entry: " + g_module_error());
            g_module_close(module);
            return std::nullopt;
        }
        found.push_back(symbol);
    }
    // Its types and threads stay with the process once started.
    g_module_make_resident(module);
    return found;
}

}  // namespace host

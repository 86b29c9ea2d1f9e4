/*
 * Looks up the window module's two functions on first use and forwards each call to them. The
 * result is kept for the process, failure included, so a module that did not open is not tried
 * again.
 */
#include "host/WindowModule.h"

#include "host/ProgramModule.h"
#include "host/WindowHost.h"
#include "host/window/WindowModuleEntry.h"

namespace host {

namespace {

constexpr const char* kWindowModuleTag = "WindowModule";

struct WindowEntries {
    WindowCanOpenDisplayFunction canOpenDisplay = nullptr;
    WindowHostNewFunction makeHost = nullptr;
};

const WindowEntries& windowEntries() {
    static const WindowEntries opened = [] {
        WindowEntries entries;
        // The order of the symbols fixes the indices read below.
        const auto found = ProgramModule::open(WindowModule::kFileName, {kWindowCanOpenDisplaySymbol, kWindowHostNewSymbol},
                                               ProgramModule::Binding::whenOpened, kWindowModuleTag);
        // Both entries stay null here, which the two callers test for.
        if (!found) return entries;
        entries.canOpenDisplay = reinterpret_cast<WindowCanOpenDisplayFunction>((*found)[0]);
        entries.makeHost = reinterpret_cast<WindowHostNewFunction>((*found)[1]);
        return entries;
    }();
    return opened;
}

}  // namespace

bool WindowModule::canOpenDisplay() {
    const auto canOpen = windowEntries().canOpenDisplay;
    return canOpen && canOpen();
}

std::unique_ptr<WindowHost> WindowModule::makeHost(HostSurface& surface) {
    const auto make = windowEntries().makeHost;
    // The unique_ptr takes ownership of the raw pointer.
    return make ? std::unique_ptr<WindowHost>(make(&surface)) : nullptr;
}

}  // namespace host

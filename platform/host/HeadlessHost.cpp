#include "host/HeadlessHost.h"

#include "host/HostSurface.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "ui/window/Screen.h"

#include <glib.h>

namespace host {

int HeadlessHost::run(const std::optional<std::filesystem::path>& screenshot, int64_t settleTimeoutMs) {
    bool finished = false;
    StartupSettler settler(surface_, settleTimeoutMs, [&finished](bool) { finished = true; });
    while (!finished) g_main_context_iteration(nullptr, TRUE);
    if (!screenshot) return 0;
    if (!SurfaceRenderer::writePng(surface_, *screenshot, ui::Screen::main().scale())) {
        g_printerr("vexlin: cannot write the screenshot %s\n", screenshot->c_str());
        return 1;
    }
    return 0;
}

}  // namespace host

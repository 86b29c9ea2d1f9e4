#include "host/HeadlessHost.h"

#include "host/HostSurface.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "ui/window/Screen.h"

#include "core/Log.h"

#include <glib-unix.h>
#include <glib.h>

#include <csignal>

namespace host {

namespace {

gboolean noteHeadlessSignal(gpointer signalled) {
    *static_cast<bool*>(signalled) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

int HeadlessHost::run(const std::optional<std::filesystem::path>& screenshot, End end, int64_t settleTimeoutMs) {
    if (!screenshot && end == End::whenSignalled) return runUntilSignalled(settleTimeoutMs);
    bool finished = false;
    StartupSettler settler(surface_, settleTimeoutMs, [&finished](bool) { finished = true; });
    while (!finished) g_main_context_iteration(nullptr, TRUE);
    if (!screenshot) return 0;
    if (SurfaceRenderer::writePng(surface_, *screenshot, ui::Screen::main().scale())) return 0;
    g_printerr("vexlin: cannot write the screenshot %s\n", screenshot->c_str());
    return 1;
}

// Either signal ends the loop as a normal exit, even during start-up, so
// that the application is torn down as after a settled run. The settler
// still runs, so that start-up is laid out as in a run that ends settled.
int HeadlessHost::runUntilSignalled(int64_t settleTimeoutMs) {
    bool signalled = false;
    const guint interrupt = g_unix_signal_add(SIGINT, noteHeadlessSignal, &signalled);
    const guint terminate = g_unix_signal_add(SIGTERM, noteHeadlessSignal, &signalled);
    StartupSettler settler(surface_, settleTimeoutMs,
                           [](bool) { core::Log::info("host", "start-up settled; running until stopped"); });
    while (!signalled) g_main_context_iteration(nullptr, TRUE);
    // The one that fired has removed itself already.
    for (const guint source : {interrupt, terminate}) {
        if (GSource* pending = g_main_context_find_source_by_id(nullptr, source)) g_source_destroy(pending);
    }
    return 0;
}

}  // namespace host

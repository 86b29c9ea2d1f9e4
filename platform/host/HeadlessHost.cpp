#include "host/HeadlessHost.h"

#include "core/StartupTrace.h"
#include "core/Timer.h"
#include "host/HostSurface.h"
#include "host/RetainedFrame.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "ui/window/Screen.h"

#include "core/Log.h"

#include <glib-unix.h>
#include <glib.h>

#include <csignal>
#include <memory>

namespace host {

namespace {

gboolean noteHeadlessSignal(gpointer signalled) {
    *static_cast<bool*>(signalled) = true;
    return G_SOURCE_REMOVE;
}

// Frames are drawn as a window draws them, into a picture no one sees: only
// what changed is painted again, and the first one drawn is traced.
void drawHeadlessFrame(HostSurface& surface, std::optional<RetainedFrame>& frame) {
    surface.layoutIfNeeded();
    // A screen turned on its side gets a picture of its new shape.
    if (!frame || frame->size() != surface.size()) frame.emplace(surface.size(), ui::Screen::main().scale());
    if (!frame->update(surface).isEmpty() && !surface.trees().empty()) {
        core::StartupTrace::reached(core::StartupTrace::Step::firstFrameDrawn);
    }
}

// Only a traced start-up draws frames on the way (until the caller stops
// them): a sanitized build draws slowly enough to hold start-up back.
std::shared_ptr<core::Timer> drawTracedHeadlessFrames(HostSurface& surface, std::optional<RetainedFrame>& frame) {
    if (!core::StartupTrace::isEnabled()) return nullptr;
    return core::Timer::schedule(HeadlessHost::kFrameIntervalMs, true,
                                 [&surface, &frame](core::Timer&) { drawHeadlessFrame(surface, frame); });
}

void stopHeadlessFrames(const std::shared_ptr<core::Timer>& frames) {
    if (frames) frames->invalidate();
}

}  // namespace

int HeadlessHost::run(const std::optional<std::filesystem::path>& screenshot, End end, int64_t settleTimeoutMs) {
    if (!screenshot && end == End::whenSignalled) return runUntilSignalled(settleTimeoutMs);
    std::optional<RetainedFrame> frame;
    const auto frames = drawTracedHeadlessFrames(surface_, frame);
    bool finished = false;
    StartupSettler settler(surface_, settleTimeoutMs, [&finished](bool) { finished = true; });
    while (!finished) g_main_context_iteration(nullptr, TRUE);
    stopHeadlessFrames(frames);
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
    std::optional<RetainedFrame> frame;
    const auto frames = drawTracedHeadlessFrames(surface_, frame);
    StartupSettler settler(surface_, settleTimeoutMs, [&frames](bool) {
        stopHeadlessFrames(frames);
        core::Log::info("host", "start-up settled; running until stopped");
    });
    while (!signalled) g_main_context_iteration(nullptr, TRUE);
    stopHeadlessFrames(frames);
    // The one that fired has removed itself already.
    for (const guint source : {interrupt, terminate}) {
        if (GSource* pending = g_main_context_find_source_by_id(nullptr, source)) g_source_destroy(pending);
    }
    return 0;
}

}  // namespace host

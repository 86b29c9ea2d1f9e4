#include "host/HeadlessHost.h"

#include "core/StartupTrace.h"
#include "core/Timer.h"
#include "host/HostSurface.h"
#include "host/RetainedFrame.h"
#include "host/StartupSettler.h"
#include "host/SurfaceRenderer.h"
#include "ui/window/Screen.h"

#include <glib.h>

namespace host {

int HeadlessHost::run(const std::optional<std::filesystem::path>& screenshot, int64_t settleTimeoutMs) {
    // Frames are drawn as a window draws them, into a picture no one sees
    // but the screenshot: only what changed is painted again.
    std::optional<RetainedFrame> frame;
    const auto drawFrame = [this, &frame] {
        surface_.layoutIfNeeded();
        // A screen turned on its side gets a picture of its new shape.
        if (!frame || frame->size() != surface_.size()) frame.emplace(surface_.size(), ui::Screen::main().scale());
        if (!frame->update(surface_).isEmpty() && !surface_.trees().empty()) {
            core::StartupTrace::reached(core::StartupTrace::Step::firstFrameDrawn);
        }
    };
    // Only a traced start-up draws frames on the way: a sanitized build draws
    // slowly enough to hold start-up back.
    const auto frames = core::StartupTrace::isEnabled()
                            ? core::Timer::schedule(kFrameIntervalMs, true, [&drawFrame](core::Timer&) { drawFrame(); })
                            : nullptr;
    bool finished = false;
    StartupSettler settler(surface_, settleTimeoutMs, [&finished](bool) { finished = true; });
    while (!finished) g_main_context_iteration(nullptr, TRUE);
    if (frames) frames->invalidate();
    if (!screenshot) return 0;
    // The screenshot is painted whole, as it always has been.
    if (frame) frame->forget();
    drawFrame();
    if (!SurfaceRenderer::writePng(frame->image(), *screenshot)) {
        g_printerr("vexlin: cannot write the screenshot %s\n", screenshot->c_str());
        return 1;
    }
    return 0;
}

}  // namespace host

#include "ui/view/FrameTimeScope.h"

#include "core/RunLoop.h"

namespace ui {

namespace {

// Frames are drawn on the main thread only.
std::optional<double>& frameNowMs() {
    static std::optional<double> now;
    return now;
}

}  // namespace

FrameTimeScope::FrameTimeScope() : owner_(!frameNowMs()) {
    if (owner_) frameNowMs() = static_cast<double>(core::RunLoop::main().nowMs());
}

FrameTimeScope::~FrameTimeScope() {
    if (owner_) frameNowMs().reset();
}

std::optional<double> FrameTimeScope::nowMs() { return frameNowMs(); }

}  // namespace ui

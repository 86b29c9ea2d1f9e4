/*
 * Hands the driver's frames to a callback. The driver holds links weakly, so the caller must keep
 * the one that create returns.
 */
#include "ui/animation/DisplayLink.h"

#include "ui/animation/AnimationDriver.h"

namespace ui {

std::shared_ptr<DisplayLink> DisplayLink::create(Callback callback) {
    auto link = std::make_shared<DisplayLink>(Key{}, std::move(callback));
    // Tracking needs a shared_ptr, which does not exist yet inside the constructor.
    AnimationDriver::shared().track(link);
    return link;
}

DisplayLink::DisplayLink(Key, Callback callback) : callback_(std::move(callback)) {}

void DisplayLink::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // The driver may have stopped ticking during the pause, so resuming asks for frames again; an
    // invalidated link stays stopped.
    if (!paused_ && valid_) AnimationDriver::shared().track(weak_from_this());
}

void DisplayLink::invalidate() {
    valid_ = false;
    callback_ = nullptr;
}

double DisplayLink::duration() const { return AnimationDriver::kFrameIntervalMs / 1000; }

void DisplayLink::fire(double frameMs, double nextFrameMs) {
    timestampMs_ = frameMs;
    targetTimestampMs_ = nextFrameMs;
    // Kept alive for the call: invalidate() inside it drops the callback.
    auto keepAlive = shared_from_this();
    auto callback = callback_;
    if (callback) callback(*this);
}

}  // namespace ui

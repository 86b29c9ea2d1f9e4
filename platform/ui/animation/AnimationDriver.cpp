#include "ui/animation/AnimationDriver.h"

#include "core/RunLoop.h"
#include "core/Timer.h"
#include "ui/animation/DisplayLink.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

double nowMs() { return static_cast<double>(core::RunLoop::main().nowMs()); }

}  // namespace

AnimationDriver& AnimationDriver::shared() {
    static AnimationDriver driver;
    return driver;
}

void AnimationDriver::track(std::weak_ptr<Layer> layer, double endMs) {
    const auto strong = layer.lock();
    if (!strong) return;
    const bool known = std::any_of(layers_.begin(), layers_.end(),
                                   [&](const auto& tracked) { return tracked.lock() == strong; });
    if (!known) layers_.push_back(std::move(layer));
    const double now = nowMs();
    requestTick(std::min(endMs, now + kFrameIntervalMs));
}

void AnimationDriver::track(std::weak_ptr<DisplayLink> link) {
    const auto strong = link.lock();
    if (!strong) return;
    const bool known = std::any_of(links_.begin(), links_.end(),
                                   [&](const auto& tracked) { return tracked.lock() == strong; });
    if (!known) links_.push_back(std::move(link));
    const double now = nowMs();
    // Outside the coming frame interval the rhythm is stale (nothing ran for
    // a while, or the clock was swapped): a new one starts.
    if (nextFrameMs() <= now || nextFrameMs() > now + kFrameIntervalMs) restartFrames(now);
    requestTick(nextFrameMs());
}

bool AnimationDriver::isRunning() const {
    const bool animating = std::any_of(layers_.begin(), layers_.end(), [](const auto& weak) {
        const auto layer = weak.lock();
        return layer && layer->hasRunningAnimations();
    });
    return animating || hasActiveDisplayLink();
}

void AnimationDriver::markDecorative(const std::shared_ptr<Layer>& layer) {
    std::erase_if(decorative_, [](const auto& weak) { return weak.expired(); });
    if (layer && !isDecorative(*layer)) decorative_.push_back(layer);
}

bool AnimationDriver::isDecorative(const Layer& layer) const {
    for (const Layer* ancestor = &layer; ancestor; ancestor = ancestor->superlayer().get()) {
        const bool marked = std::any_of(decorative_.begin(), decorative_.end(),
                                        [ancestor](const auto& weak) { return weak.lock().get() == ancestor; });
        if (marked) return true;
    }
    return false;
}

bool AnimationDriver::isAnimatingContent(const std::vector<const Layer*>& shownRoots) const {
    const auto isShown = [&shownRoots](const Layer& layer) {
        const Layer* root = &layer;
        while (const auto superlayer = root->superlayer()) root = superlayer.get();
        return std::find(shownRoots.begin(), shownRoots.end(), root) != shownRoots.end();
    };
    const bool animating = std::any_of(layers_.begin(), layers_.end(), [this, &isShown](const auto& weak) {
        const auto layer = weak.lock();
        return layer && layer->hasRunningAnimations() && !isDecorative(*layer) && isShown(*layer);
    });
    return animating || std::any_of(links_.begin(), links_.end(), [](const auto& weak) {
               const auto link = weak.lock();
               return link && link->isValid() && !link->isPaused() && !link->isDecorative();
           });
}

bool AnimationDriver::hasActiveDisplayLink() const {
    return std::any_of(links_.begin(), links_.end(), [](const auto& weak) {
        const auto link = weak.lock();
        return link && link->isValid() && !link->isPaused();
    });
}

void AnimationDriver::restartFrames(double nowMs) {
    frameOriginMs_ = nowMs;
    frameNumber_ = 1;
}

void AnimationDriver::skipToFrameAfter(double nowMs) {
    // Until a display link starts a rhythm of its own, frames count from the
    // clock's zero, the machine's start. The frames passed since then, or
    // while nothing ran, are skipped at once: counted one by one, a day of
    // uptime took the first tick five million steps, 14 ms, and thirty days
    // 0.4 s. From two frames short, the loop settles the rounding to whole
    // milliseconds.
    const auto passed = static_cast<int64_t>((nowMs - frameOriginMs_) / kFrameIntervalMs);
    frameNumber_ = std::max(frameNumber_, passed - 2);
    while (nextFrameMs() <= nowMs) ++frameNumber_;
}

double AnimationDriver::nextFrameMs() const {
    // Frames fall on whole milliseconds, as the loop's timers do.
    return frameOriginMs_ + std::round(static_cast<double>(frameNumber_) * kFrameIntervalMs);
}

void AnimationDriver::requestTick(double dueMs) {
    // A timer dropped by the loop (as tests do between cases) no longer counts.
    const bool pending = timer_ && timer_->isValid();
    if (pending && timerDueMs_ <= dueMs) return;
    if (pending) timer_->invalidate();
    const double now = nowMs();
    const auto delay = static_cast<int64_t>(std::ceil(std::max(dueMs - now, 0.0)));
    timerDueMs_ = now + static_cast<double>(delay);
    timer_ = core::Timer::schedule(delay, false, [this](core::Timer&) { tick(); });
}

void AnimationDriver::tick() {
    timer_.reset();
    const double now = nowMs();
    // A clock set back (a fresh test clock) restarts the frame rhythm.
    if (nextFrameMs() > now + kFrameIntervalMs) restartFrames(now);
    if (now >= nextFrameMs()) {
        skipToFrameAfter(now);
        fireDisplayLinks(now);
    }
    const double nextEnd = advanceLayers(now);
    if (isRunning()) requestTick(std::min(nextEnd, nextFrameMs()));
}

void AnimationDriver::fireDisplayLinks(double now) {
    std::erase_if(links_, [](const auto& weak) {
        const auto link = weak.lock();
        return !link || !link->isValid();
    });
    // A copy, as a callback may make or stop links.
    const auto links = links_;
    for (const auto& weak : links) {
        if (const auto link = weak.lock(); link && link->isValid() && !link->isPaused()) {
            link->fire(now, nextFrameMs());
        }
    }
}

double AnimationDriver::advanceLayers(double now) {
    double nextEnd = std::numeric_limits<double>::infinity();
    std::vector<std::function<void()>> stopCalls;
    const auto layers = layers_;
    for (const auto& weak : layers) {
        if (const auto layer = weak.lock()) nextEnd = std::min(nextEnd, layer->advanceAnimations(now, stopCalls));
    }
    std::erase_if(layers_, [](const auto& weak) {
        const auto layer = weak.lock();
        return !layer || !layer->hasRunningAnimations();
    });
    // Stop calls run last: they may add animations, which track their layers again.
    for (auto& call : stopCalls) call();
    return nextEnd;
}

}  // namespace ui

#include "host/StartupSettler.h"

#include "core/StartupTrace.h"
#include "host/HostSurface.h"
#include "net/HttpTask.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/view/View.h"

#include <glib.h>

namespace host {

namespace {

bool anyNeedsLayout(const ui::View& view) {
    if (view.needsLayout()) return true;
    for (const auto& subview : view.subviews()) {
        if (anyNeedsLayout(*subview)) return true;
    }
    return false;
}

GSource* attach(GSource* source, int (*callback)(void* self), void* self) {
    g_source_set_callback(source, callback, self, nullptr);
    g_source_attach(source, g_main_context_default());
    return source;
}

void removeSource(GSource*& source) {
    if (!source) return;
    g_source_destroy(source);
    g_source_unref(source);
    source = nullptr;
}

}  // namespace

struct StartupSettler::Sources {
    GSource* look = nullptr;
    GSource* deadline = nullptr;
};

StartupSettler::StartupSettler(HostSurface& surface, int64_t timeoutMs, std::function<void(bool settled)> done)
    : surface_(surface), done_(std::move(done)), sources_(std::make_unique<Sources>()) {
    sources_->deadline = attach(g_timeout_source_new(static_cast<guint>(timeoutMs)), [](void* self) {
        static_cast<StartupSettler*>(self)->finish(false);
        return int{G_SOURCE_REMOVE};
    }, this);
    lookWhenIdle();
}

StartupSettler::~StartupSettler() {
    removeSource(sources_->look);
    removeSource(sources_->deadline);
}

bool StartupSettler::isSettled(HostSurface& surface) {
    surface.layoutIfNeeded();
    // Nothing shown yet: the application has not put up its window (it may
    // still be reading the keychain), which is no screen at rest.
    if (surface.trees().empty()) return false;
    for (const auto& tree : surface.trees()) {
        if (anyNeedsLayout(*tree.root)) return false;
    }
    // An ornament that runs as long as its screen shows never lets a screen
    // come to rest; what a person waits for (a push, a scroll, a fade) does.
    if (ui::AnimationDriver::shared().isAnimatingContent(surface.rootLayers())) return false;
    if (surface.isGestureDeciding()) return false;
    // A screen waiting on an answer (a sign-in, a first page) is about to change.
    return net::HttpTask::runningCount() == 0;
}

void StartupSettler::lookWhenIdle() {
    removeSource(sources_->look);
    // Below the priority of the run loop's queue and timers: the look comes
    // only once the loop has drained what was queued.
    GSource* idle = g_idle_source_new();
    g_source_set_priority(idle, G_PRIORITY_LOW);
    sources_->look = attach(idle, [](void* self) {
        static_cast<StartupSettler*>(self)->look();
        return int{G_SOURCE_REMOVE};
    }, this);
}

void StartupSettler::look() {
    if (isSettled(surface_)) {
        finish(true);
    } else {
        recheckSoon();
    }
}

void StartupSettler::recheckSoon() {
    removeSource(sources_->look);
    sources_->look = attach(g_timeout_source_new(static_cast<guint>(kRecheckIntervalMs)), [](void* self) {
        static_cast<StartupSettler*>(self)->lookWhenIdle();
        return int{G_SOURCE_REMOVE};
    }, this);
}

void StartupSettler::finish(bool settled) {
    removeSource(sources_->look);
    removeSource(sources_->deadline);
    if (!done_) return;
    if (settled) core::StartupTrace::reached(core::StartupTrace::Step::settled);
    auto done = std::move(done_);
    done_ = nullptr;
    done(settled);
}

}  // namespace host

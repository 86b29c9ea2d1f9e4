#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace host {

class HostSurface;

// Waits, on the main loop, for start-up to settle: nothing left to lay out,
// no animation running, no gesture still being decided, no HTTP request
// waiting for its answer and no work queued on the main loop. Screenshots
// are taken then. A screen that never settles (a spinner, a marquee) is
// taken as it is once the time limit passes.
class StartupSettler {
public:
    // Between two looks at a screen that is still busy, about a frame.
    static constexpr int64_t kRecheckIntervalMs = 16;

    // done runs once, from the main loop, with whether the screen settled.
    StartupSettler(HostSurface& surface, int64_t timeoutMs, std::function<void(bool settled)> done);
    ~StartupSettler();
    StartupSettler(const StartupSettler&) = delete;
    StartupSettler& operator=(const StartupSettler&) = delete;

    // Lays out what is marked, then answers whether the screen is at rest.
    static bool isSettled(HostSurface& surface);

private:
    // Looks once the loop has nothing more urgent to do.
    void lookWhenIdle();
    void look();
    void recheckSoon();
    void finish(bool settled);

    HostSurface& surface_;
    std::function<void(bool)> done_;
    // The main loop's sources for the next look and for the time limit.
    struct Sources;
    std::unique_ptr<Sources> sources_;
};

}  // namespace host

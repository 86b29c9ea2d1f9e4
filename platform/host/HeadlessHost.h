#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace host {

class HostSurface;

// The application without a display: the same start-up on the same main
// loop. Once it has settled (see StartupSettler) it writes a screenshot if
// one was asked for and ends; without one it runs on until it is signalled
// (SIGINT, SIGTERM), as soak and load runs need, unless asked to end there.
// A traced start-up also draws frames at a window's rate into a kept
// picture until it settles, so that the first frame is timed.
// This is how tests and newcomers look at a screen:
// vexlin --headless --screenshot screen.png
class HeadlessHost {
public:
    // Start-up that has not settled by then is taken as it is. A settled
    // screen is taken at once; the limit only bounds screens that never rest.
    // The sanitized client on two busy processors settles the Home tab with its
    // start-up pop-ups after more than five seconds.
    static constexpr int64_t kSettleTimeoutMs = 15000;
    // Between two frames, as at 60 frames a second.
    static constexpr int64_t kFrameIntervalMs = 16;

    enum class End { whenSettled, whenSignalled };

    explicit HeadlessHost(HostSurface& surface) : surface_(surface) {}

    // Answers the exit status: 0, or 1 when the screenshot could not be
    // written. A screenshot always ends the run once it is written.
    int run(const std::optional<std::filesystem::path>& screenshot, End end = End::whenSettled,
            int64_t settleTimeoutMs = kSettleTimeoutMs);

private:
    int runUntilSignalled(int64_t settleTimeoutMs);

    HostSurface& surface_;
};

}  // namespace host

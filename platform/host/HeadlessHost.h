#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace host {

class HostSurface;

// The application without a display: the same start-up on the same main
// loop (traced, with frames drawn at a window's rate into a kept picture,
// so that the first is timed), run until
// it has settled (see StartupSettler), then a screenshot if one was asked
// for, and the end. This is how tests and newcomers look at
// a screen: vexlin --headless --screenshot screen.png
class HeadlessHost {
public:
    // Start-up that has not settled by then is taken as it is.
    static constexpr int64_t kSettleTimeoutMs = 5000;
    // Between two frames, as at 60 frames a second.
    static constexpr int64_t kFrameIntervalMs = 16;

    explicit HeadlessHost(HostSurface& surface) : surface_(surface) {}

    // Answers the exit status: 0, or 1 when the screenshot could not be written.
    int run(const std::optional<std::filesystem::path>& screenshot, int64_t settleTimeoutMs = kSettleTimeoutMs);

private:
    HostSurface& surface_;
};

}  // namespace host

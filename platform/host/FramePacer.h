#pragma once

#include <cstdint>
#include <optional>

namespace host {

// Decides, tick by tick of a window's frame clock, whether a frame is drawn.
//
// A frame is drawn on every tick while the screen changes or content
// animates (a sheet sliding, a list decelerating, a spinner turning). While
// only ornaments animate and nothing else changed (hearts rising from a
// live tile, which may go on for as long as the screen shows), frames are
// drawn about kOrnamentFramesPerSecond times a second: the hearts still move
// smoothly to the eye, and a screen at rest costs half the drawing it would
// at the display's 60 frames a second. A tick that posts a change draws at
// once, so nothing a person waits for is held back.
class FramePacer {
public:
    static constexpr int kOrnamentFramesPerSecond = 30;

    // What the tick at frameTimeUs (the frame clock's time, microseconds)
    // found: whether anything posted a change since the last drawn frame,
    // and whether an animation runs that is not an ornament.
    bool shouldDraw(std::int64_t frameTimeUs, bool changed, bool animatingContent) const;
    // A frame was drawn on the tick at frameTimeUs.
    void drew(std::int64_t frameTimeUs) { lastDrawnUs_ = frameTimeUs; }

private:
    // Ticks closer than this to the last drawn frame are left out while
    // only ornaments move: three quarters of the ornaments' frame interval,
    // so that a 60 Hz clock draws every other tick and a 30 Hz one every tick.
    static constexpr std::int64_t kOrnamentSpacingUs = 1'000'000 * 3 / (4 * kOrnamentFramesPerSecond);

    std::optional<std::int64_t> lastDrawnUs_;
};

}  // namespace host

#pragma once

#include <functional>
#include <memory>

namespace ui {

// A callback once per screen frame (60 Hz), for per-frame work such as
// counting numbers up or moving a marquee. It runs from creation until it
// is invalidated or the last reference to it goes; pausing skips frames.
class DisplayLink : public std::enable_shared_from_this<DisplayLink> {
    struct Key {};

public:
    using Callback = std::function<void(DisplayLink&)>;

    static std::shared_ptr<DisplayLink> create(Callback callback);
    DisplayLink(Key, Callback callback);

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    // An ornament that may run for as long as its screen shows (a pulsing
    // mark): a screen counts as at rest while only such links run.
    bool isDecorative() const { return decorative_; }
    void setDecorative(bool decorative) { decorative_ = decorative; }
    // Stops the link for good; safe from inside its own callback.
    void invalidate();
    bool isValid() const { return valid_; }

    // Seconds on the run loop's clock: the frame being shown, the next one,
    // and the time between them.
    double timestamp() const { return timestampMs_ / 1000; }
    double targetTimestamp() const { return targetTimestampMs_ / 1000; }
    double duration() const;

private:
    friend class AnimationDriver;
    void fire(double frameMs, double nextFrameMs);

    Callback callback_;
    bool paused_ = false;
    bool decorative_ = false;
    bool valid_ = true;
    double timestampMs_ = 0;
    double targetTimestampMs_ = 0;
};

}  // namespace ui

#pragma once

namespace ui {

// How one axis of a scroll view moves after the finger lifts, worked out
// once from the release so that each frame only reads it off the clock.
//
// Inside the limits the content glides: its speed falls by the rate every
// millisecond (0.998: a long coast, 0.99: a short one), which brings a flick
// to rest at projectedOffset. A flick that would coast past a limit runs
// into it and, when the axis bounces, overshoots and springs back onto it;
// one released beyond a limit springs back at once. A target other than the
// natural one (a page, or where the delegate asked to go) is reached by a
// glide at least as fast as the release. Offsets are in points, times in
// milliseconds, speeds in points per millisecond.
class ScrollDeceleration {
public:
    // Speed of the glide's fall for a rate, per millisecond.
    static double decay(double rate);
    // Where a flick comes to rest with no limits in the way.
    static double projectedOffset(double offset, double velocity, double rate);

    struct Release {
        double offset = 0;
        double velocity = 0;
        // Where the axis comes to rest; clamped to the limits.
        double target = 0;
        double minOffset = 0;
        double maxOffset = 0;
        double rate = 0.998;
        bool bounces = true;
    };

    ScrollDeceleration() = default;
    explicit ScrollDeceleration(const Release& release);

    double offsetAt(double elapsedMs) const;
    bool isFinishedAt(double elapsedMs) const { return elapsedMs >= durationMs_; }
    double durationMs() const { return durationMs_; }
    double restingOffset() const { return rest_; }
    // The content above changed size: the whole motion moves by delta.
    void shift(double delta);

private:
    // The glide from start_ towards start_ + distance_ with decay k_.
    double glideAt(double elapsedMs) const;
    // The critically damped spring onto rest_, from springOffset_ moving at
    // springVelocity_ at springStartMs_.
    double springAt(double elapsedMs) const;
    void glideTo(double target, double velocity, double decay);
    void glideIntoLimit(double limit, double velocity, double decay, bool bounces);
    void springFrom(double offset, double velocity, double startMs);
    // When the spring has settled within kRestDistance of rest_.
    double springSettleMs() const;

    double start_ = 0;
    double distance_ = 0;
    double k_ = 0;
    double glideEndMs_ = 0;
    bool springs_ = false;
    double springStartMs_ = 0;
    double springOffset_ = 0;
    double springVelocity_ = 0;
    double rest_ = 0;
    double durationMs_ = 0;
};

}  // namespace ui

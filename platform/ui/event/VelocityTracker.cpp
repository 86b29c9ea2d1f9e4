#include "ui/event/VelocityTracker.h"

namespace ui {

void VelocityTracker::add(int64_t timeMs, Point value) {
    samples_.push_back({timeMs, value});
    update();
}

void VelocityTracker::update() {
    const Sample& newest = samples_.back();
    // Keep one sample from before the window, so that a value that rested
    // through the whole window still has something to compare with.
    while (samples_.size() > 2 && samples_[1].timeMs <= newest.timeMs - kWindowMs) samples_.pop_front();
    const Sample* oldest = &samples_.front();
    for (const auto& sample : samples_) {
        if (sample.timeMs >= newest.timeMs - kWindowMs && &sample != &newest) {
            oldest = &sample;
            break;
        }
    }
    const int64_t elapsedMs = newest.timeMs - oldest->timeMs;
    if (elapsedMs <= 0) return;
    const double seconds = static_cast<double>(elapsedMs) / 1000.0;
    velocity_ = {(newest.value.x - oldest->value.x) / seconds, (newest.value.y - oldest->value.y) / seconds};
}

}  // namespace ui

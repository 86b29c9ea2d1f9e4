#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace core {
class Timer;
}
namespace ui {
class GestureRecognizer;
class View;
}  // namespace ui

// The repeat of the number inputs' plus and minus buttons while a finger
// holds one: a long press that begins on a button steps once at once and then
// every 100 ms until the press ends. A press that is cancelled or fails stops
// it too, so the value never goes on stepping without a finger down. The
// owning input holds the repeater; the timer goes with it.
class PXMStepRepeater : public std::enable_shared_from_this<PXMStepRepeater> {
public:
    static constexpr int64_t kRepeatIntervalMs = 100;
    // Called with the direction of the held button: true up, false down.
    using StepBlock = std::function<void(bool isAdd)>;

    explicit PXMStepRepeater(StepBlock step);
    ~PXMStepRepeater();

    // Gives the button a long press that repeats the step in that direction.
    void attachTo(const std::shared_ptr<ui::View>& button, bool isAdd);

    // The direction of the last press: true up, false down.
    bool isLongTapAdd() const { return isLongTapAdd_; }
    bool isRepeating() const;

private:
    void onLongPress(const ui::GestureRecognizer& recognizer, bool isAdd);
    void start(bool isAdd);
    void stop();

    StepBlock step_;
    std::shared_ptr<core::Timer> timer_;
    bool isLongTapAdd_ = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace core {

// A one-shot or repeating timer on the main run loop. The loop keeps a
// scheduled timer alive until it is invalidated or, for a one-shot, has fired.
// A timer scheduled with an owner stops, without firing, once the owner is gone.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    static std::shared_ptr<Timer> schedule(int64_t intervalMs, bool repeats, Callback callback);
    static std::shared_ptr<Timer> schedule(int64_t intervalMs, bool repeats,
                                           std::weak_ptr<const void> owner, Callback callback);

    // Stops the timer for good; safe from inside its own callback.
    void invalidate();
    bool isValid() const { return valid_; }
    bool repeats() const { return repeats_; }
    int64_t intervalMs() const { return intervalMs_; }
    // Fires now, out of turn; a one-shot timer is then done.
    void fire();

private:
    friend class RunLoop;
    Timer(int64_t intervalMs, bool repeats, std::optional<std::weak_ptr<const void>> owner,
          Callback callback);
    bool ownerGone() const;
    // Called by the loop when the timer falls due.
    void fireFromLoop(int64_t dueMs);

    int64_t intervalMs_;
    bool repeats_;
    std::optional<std::weak_ptr<const void>> owner_;
    Callback callback_;
    bool valid_ = true;
    bool scheduled_ = false;
    std::pair<int64_t, uint64_t> key_{};
};

}  // namespace core

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {
class Timer;
}
struct PXMCouponsDTO;

// The one-second expiry countdown of a coupon view (a list row, the detail
// header): the text it shows and the one timer that keeps it current.
//
// A view owns one countdown. show() stops any earlier timer first, so a
// reused row never counts on for the coupon it showed before; a coupon
// without an expiry instant gets no timer at all; and the timer goes with
// the countdown, so a released view is never ticked. The timer is on the
// main run loop, which keeps firing while a list scrolls.
class PXMCouponsCountdown {
public:
    using Tick = std::function<void()>;

    static constexpr int64_t kTickMs = 1000;
    // From this much time left the list row shows the expiry date instead.
    static constexpr int64_t kDateShownFromMs = 172'800'000;

    PXMCouponsCountdown() = default;
    PXMCouponsCountdown(const PXMCouponsCountdown&) = delete;
    PXMCouponsCountdown& operator=(const PXMCouponsCountdown&) = delete;
    ~PXMCouponsCountdown();

    // The expiry text of coupon at nowMs (milliseconds since 1970): ""
    // without a coupon, expireDesc without an expiry instant, the timeout text
    // from the expiry on, else "Expires_At" with the time left
    // ("1 day, 02:05:03" or "00:00:59"). With datesFromTwoDays, two days or
    // more left show "Expires_On" with the "dd MMM" date.
    static std::string textForExpire(const PXMCouponsDTO* coupon, double nowMs, bool datesFromTwoDays);
    // The time left written as the countdown: "%02d:%02d:%02d", with whole
    // days first as a count of days and ", ".
    static std::string countdownText(int64_t remainingMs);

    // Calls tick now and, for a coupon with an expiry instant, every second
    // while owner lives; any earlier timer stops.
    void show(const PXMCouponsDTO* coupon, std::weak_ptr<const void> owner, Tick tick);
    void stop();
    bool isRunning() const;

private:
    friend class PXMCouponsCountdownTestAccess;

    std::shared_ptr<core::Timer> timer_;
};

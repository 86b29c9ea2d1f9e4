/*
 * Turns an expiry instant into display text and repeats a caller's redraw once a second while
 * there is an instant to count to. The text functions are static and keep no state; an instance
 * holds just the timer, which show replaces and stop ends.
 */
#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"
#include "Util/PXMDateFormatter.h"
#include "core/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int64_t kCountdownDayMs = 86'400'000;
constexpr int64_t kCountdownHourMs = 3'600'000;
constexpr int64_t kCountdownMinuteMs = 60'000;
constexpr int64_t kCountdownSecondMs = 1'000;
// Far beyond any expiry a server sends; keeps the whole-millisecond count in range.
constexpr double kCountdownLongestMs = 1e15;

}  // namespace

PXMCouponsCountdown::~PXMCouponsCountdown() { stop(); }

std::string PXMCouponsCountdown::countdownText(int64_t remainingMs) {
    // Each unit is the remainder of the next larger one, and part seconds are dropped. For
    // 93,903,000 ms: 1 day, 7,503,000 left gives 2 hours, 303,000 gives 5 minutes, 3,000 gives 3
    // seconds, so "02:05:03" after the day count.
    const int64_t days = remainingMs / kCountdownDayMs;
    const int64_t hours = remainingMs % kCountdownDayMs / kCountdownHourMs;
    const int64_t minutes = remainingMs % kCountdownHourMs / kCountdownMinuteMs;
    const int64_t seconds = remainingMs % kCountdownMinuteMs / kCountdownSecondMs;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    if (days == 0) return clock;
    return dayCountText(days) + ", " + clock;
}

std::string PXMCouponsCountdown::textForExpire(const PXMCouponsDTO* coupon, double nowMs, bool datesFromTwoDays) {
    if (!coupon) return "";
    if (coupon->expireTime == 0) return coupon->expireDesc;
    // Written as a negated comparison so that a NaN instant also ends here and never reaches the
    // integer cast below.
    if (!(coupon->expireTime > nowMs)) return BundleEx::localized("Coupons_Status_Timeout");
    const double remaining = std::trunc(coupon->expireTime - nowMs);
    if (datesFromTwoDays && remaining >= static_cast<double>(kDateShownFromMs)) {
        const std::string date = PXMDateFormatter::stringFromTimeInteval(coupon->expireTime, "dd MMM", false);
        return stringWithFormat(BundleEx::localized("Expires_On"), {date});
    }
    // Capped before the cast, since converting a double outside the int64_t range is undefined.
    const auto wholeMs = static_cast<int64_t>(std::min(remaining, kCountdownLongestMs));
    return stringWithFormat(BundleEx::localized("Expires_At"), {countdownText(wholeMs)});
}

void PXMCouponsCountdown::show(const PXMCouponsDTO* coupon, std::weak_ptr<const void> owner, Tick tick) {
    stop();
    // Runs before the timer is made, so the text is right at once and not a second late; tick is
    // moved away below.
    tick();
    if (!coupon || coupon->expireTime <= 0) return;
    timer_ = core::Timer::schedule(kTickMs, true, std::move(owner), [tick = std::move(tick)](core::Timer&) { tick(); });
}

void PXMCouponsCountdown::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

bool PXMCouponsCountdown::isRunning() const { return timer_ && timer_->isValid(); }

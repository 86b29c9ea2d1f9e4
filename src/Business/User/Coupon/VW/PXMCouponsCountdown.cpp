#include "Business/User/Coupon/VW/PXMCouponsCountdown.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/PXMDateFormatter.h"
#include "core/Timer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

constexpr int64_t kCountdownDayMs = 86'400'000;
constexpr int64_t kCountdownHourMs = 3'600'000;
constexpr int64_t kCountdownMinuteMs = 60'000;
constexpr int64_t kCountdownSecondMs = 1'000;
// Far beyond any expiry a server sends; keeps the whole-millisecond count in range.
constexpr double kCountdownLongestMs = 1e15;

// Languages that write every noun with a capital, also after a number.
constexpr std::array<std::string_view, 1> kNounCapitalisingLanguages = {"de"};

bool capitalisesNouns() {
    const auto language = BundleEx::language();
    return language && std::find(kNounCapitalisingLanguages.begin(), kNounCapitalisingLanguages.end(), *language) !=
                           kNounCapitalisingLanguages.end();
}

// The word for so many days after their number: one day or several, without
// its padding, in lower case where the language writes it so.
std::string countdownDayWord(int64_t days) {
    std::string word = BundleEx::localized(days == 1 ? "Day" : "Days");
    const auto first = word.find_first_not_of(' ');
    word = first == std::string::npos ? std::string() : word.substr(first);
    if (capitalisesNouns()) return word;
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace

PXMCouponsCountdown::~PXMCouponsCountdown() { stop(); }

std::string PXMCouponsCountdown::countdownText(int64_t remainingMs) {
    const int64_t days = remainingMs / kCountdownDayMs;
    const int64_t hours = remainingMs % kCountdownDayMs / kCountdownHourMs;
    const int64_t minutes = remainingMs % kCountdownHourMs / kCountdownMinuteMs;
    const int64_t seconds = remainingMs % kCountdownMinuteMs / kCountdownSecondMs;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    if (days == 0) return clock;
    return std::to_string(days) + " " + countdownDayWord(days) + ", " + clock;
}

std::string PXMCouponsCountdown::textForExpire(const PXMCouponsDTO* coupon, double nowMs, bool datesFromTwoDays) {
    if (!coupon) return "";
    if (coupon->expireTime == 0) return coupon->expireDesc;
    if (!(coupon->expireTime > nowMs)) return BundleEx::localized("Coupons_Status_Timeout");
    const double remaining = std::trunc(coupon->expireTime - nowMs);
    if (datesFromTwoDays && remaining >= static_cast<double>(kDateShownFromMs)) {
        const std::string date = PXMDateFormatter::stringFromTimeInteval(coupon->expireTime, "dd MMM", false);
        return stringWithFormat(BundleEx::localized("Expires_On"), {date});
    }
    const auto wholeMs = static_cast<int64_t>(std::min(remaining, kCountdownLongestMs));
    return stringWithFormat(BundleEx::localized("Expires_At"), {countdownText(wholeMs)});
}

void PXMCouponsCountdown::show(const PXMCouponsDTO* coupon, std::weak_ptr<const void> owner, Tick tick) {
    stop();
    tick();
    if (!coupon || coupon->expireTime <= 0) return;
    timer_ = core::Timer::schedule(kTickMs, true, std::move(owner), [tick = std::move(tick)](core::Timer&) { tick(); });
}

void PXMCouponsCountdown::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

bool PXMCouponsCountdown::isRunning() const { return timer_ && timer_->isValid(); }

/*
 * Turns the statistics timestamp into a month text and names the fields exchanged as data.
 * u_yearMonth parses the text, then formats the moment in the broker's time zone; a failure at
 * either step gives no month.
 */
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Info/PXMDeploymentSettings.h"
#include "Util/DateFormatter.h"

#include <charconv>
#include <cstdint>

namespace {

constexpr const char* kStatisticsMonthFormat = "yyyy-MM";

// A text of milliseconds as a moment; none for any other text.
std::optional<Date> statisticsMoment(const std::optional<std::string>& text) {
    const auto value = text ? plainDecimalValue(*text) : std::nullopt;
    if (!value) return std::nullopt;
    // Fractions are cut off, so "1500.9" gives 1500 milliseconds. The plain form matters because
    // from_chars reads an integer only and would stop at an exponent.
    const std::string whole = value->rounded(0, Decimal::RoundingMode::Down).toPlainString();
    int64_t milliseconds = 0;
    const auto read = std::from_chars(whole.data(), whole.data() + whole.size(), milliseconds);
    // Rejects a number too large for 64 bits, and also a text that was read only in part.
    if (read.ec != std::errc() || read.ptr != whole.data() + whole.size()) return std::nullopt;
    return Date(std::chrono::milliseconds(milliseconds));
}

}  // namespace

std::optional<std::string> PXMEnticeCashHistoryDTO::u_yearMonth() const {
    const auto moment = statisticsMoment(statisticsDate);
    if (!moment) return std::nullopt;
    DateFormatter formatter(kStatisticsMonthFormat);
    formatter.setTimeZone(PXMDeploymentSettings::shared().brokerTimeZone());
    std::string text = formatter.stringFromDate(*moment);
    if (text.empty()) return std::nullopt;
    return text;
}

void PXMEnticeCashHistoryDTO::describeFields(Fields& fields) {
    // u_unfold and u_flows are left out here because they are device state.
    fields("statisticsDate", statisticsDate);
    fields("tradeUserCount", tradeUserCount);
    fields("volume", volume);
    fields("cash", cash);
}

/*
 * Turns the broker's tick objects into records for the minute chart, with the price text trimmed
 * and the clock text derived from the time. The query box's rows and colours are computed from the
 * current price and date on each request, so a later change to either appears in the next one.
 */
#include "StockChart/DTO/TimeModel.h"

#include "Extension/NSString+Decimal.h"
#include "Util/DateFormatter.h"

#include <cmath>
#include <ctime>

namespace {

constexpr const char* kPriceLabel = "价格";
constexpr const char* kTimeLabel = "成交时间";

// The platform's default text of an instant: its UTC time with the zone.
std::string utcDescription(Date date) {
    // Floor rather than truncation keeps instants before 1970 right: -500 ms becomes second -1,
    // not 0.
    const std::time_t seconds =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count());
    std::tm fields{};
    if (!gmtime_r(&seconds, &fields)) return {};
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &fields);
    return text;
}

}  // namespace

void TimeModel::describeFields(Fields& fields) {
    fields("price", "c", price);
    fields("time", "t", time);
}

std::shared_ptr<TimeModel> TimeModel::tickWithJSON(const nlohmann::ordered_json& json) {
    auto tick = std::make_shared<TimeModel>();
    if (!tick->setWithJSON(json)) return nullptr;
    // Text that is not a decimal number yields nothing and drops the tick; otherwise 1.50 is kept
    // as 1.5.
    const auto trimmed = trimmedDecimalText(tick->price);
    if (!trimmed) return nullptr;
    tick->price = *trimmed;
    // describeFields lists only price and time, so date and timeString get their values here.
    tick->setTime(tick->time);
    return tick;
}

TimeModel::List TimeModel::ticksWithJSON(const nlohmann::ordered_json& json) {
    List ticks;
    if (!json.is_array()) return ticks;
    for (const auto& element : json) {
        if (auto tick = tickWithJSON(element)) ticks.push_back(std::move(tick));
    }
    return ticks;
}

void TimeModel::setTime(double milliseconds) {
    time = milliseconds;
    date = Date(std::chrono::milliseconds(static_cast<int64_t>(std::llround(milliseconds))));
    timeString = DateFormatter("HH:mm").stringFromDate(date);
}

double TimeModel::ggTimePrice() const { return doubleValueOf(price); }

double TimeModel::ggTimeClosePrice() const {
    return preClosePrice.empty() ? ggTimePrice() : doubleValueOf(preClosePrice);
}

QueryViewAbstract::QueryRows TimeModel::valueForKeyArray() {
    return {{kPriceLabel, price}, {kTimeLabel, utcDescription(date)}};
}

QueryViewAbstract::ColorMap TimeModel::queryKeyForColor() {
    return {{kPriceLabel, ui::Color::black()}, {kTimeLabel, ui::Color::black()}};
}

// The keys are the value texts themselves, so both must be formed exactly as in valueForKeyArray.
QueryViewAbstract::ColorMap TimeModel::queryValueForColor() {
    return {{price, ui::Color::black()}, {utcDescription(date), ui::Color::black()}};
}

/*
 * Builds candles from JSON, derives their change texts with exact decimal arithmetic, and supplies
 * the rows and colours of the crosshair's query box. Decoding fills the prices and the time, while
 * the change rows stay blank until calcutePriceChange has run. The rows and both colour maps are
 * kept from their first request, so prices, time and change texts must be final by then.
 */
#include "StockChart/DTO/KLineDataDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Util/DateFormatter.h"
#include "Util/Decimal.h"

#include <array>
#include <cmath>

namespace {

// These labels are both the row texts and the keys of queryKeyForColor, so both must use the same
// constants for a label to match its colour.
constexpr const char* kTimeLabel = "时间";
constexpr const char* kOpenLabel = "开盘";
constexpr const char* kCloseLabel = "收盘";
constexpr const char* kHighLabel = "最高";
constexpr const char* kLowLabel = "最低";
constexpr const char* kChangeLabel = "涨跌额";
constexpr const char* kRateLabel = "涨跌幅";

const ui::Color kRowLabelColor = ui::Color::rgb255(182, 197, 211);
const ui::Color kTimeColor = ui::Color::rgb255(149, 149, 149);

float floatValueOf(const std::string& text) { return static_cast<float>(doubleValueOf(text)); }

// A price as the query box shows it: the server's digits without trailing zeros.
std::string shownPrice(const std::string& text) { return trimmedDecimalText(text).value_or(text); }

}  // namespace

const ui::Color KLineDataDTO::kRiseColor = ui::Color::rgb255(221, 41, 77);
const ui::Color KLineDataDTO::kFallColor = ui::Color::rgb255(33, 188, 65);
const ui::Color KLineDataDTO::kFlatColor = ui::Color::rgb255(170, 170, 170);

void KLineDataDTO::describeFields(Fields& fields) {
    fields("highestPrice", "h", highestPrice);
    fields("closePrice", "c", closePrice);
    fields("lowestPrice", "l", lowestPrice);
    fields("openPrice", "o", openPrice);
    fields("newvol", "f", newvol);
    fields("time", "t", time);
}

std::shared_ptr<KLineDataDTO> KLineDataDTO::candleWithJSON(const nlohmann::ordered_json& json) {
    auto candle = std::make_shared<KLineDataDTO>();
    if (!candle->setWithJSON(json)) return nullptr;
    // Decoding can succeed with unusable prices. The text test runs first, so Decimal parses only
    // plain numbers, and the numeric zero test also rejects forms such as 0.00.
    for (const std::string* price : {&candle->highestPrice, &candle->closePrice, &candle->lowestPrice,
                                     &candle->openPrice}) {
        if (!isPlainDecimalText(*price) || Decimal::fromString(*price).isZero()) return nullptr;
    }
    return candle;
}

std::vector<std::shared_ptr<KLineDataDTO>> KLineDataDTO::candlesWithJSON(const nlohmann::ordered_json& json) {
    std::vector<std::shared_ptr<KLineDataDTO>> candles;
    if (!json.is_array()) return candles;
    for (const auto& element : json) {
        if (auto candle = candleWithJSON(element)) candles.push_back(std::move(candle));
    }
    return candles;
}

// Keeps the three members in step; assigning time directly leaves date and pt at their old values.
// Fractions round to the nearest millisecond, so 1500.6 becomes 1501.
void KLineDataDTO::setTime(double milliseconds) {
    time = milliseconds;
    date = Date(std::chrono::milliseconds(static_cast<int64_t>(std::llround(milliseconds))));
    pt = DateFormatter("yyyy/MM/dd HH:mm").stringFromDate(date);
}

void KLineDataDTO::calcutePriceChange() {
    if (closePrice.empty() || openPrice.empty()) return;
    const Decimal open = Decimal::fromString(openPrice);
    const Decimal change = Decimal::fromString(closePrice).subtract(open);
    price_changeStr = change.toPlainString();
    // A zero open still has a difference but no ratio, so the change text stays and only the rate
    // is emptied.
    if (open.isZero() || open.isNaN()) {
        price_change_rateStr.clear();
        return;
    }
    // The ratio is rounded to four places before scaling, which limits the percentage to two: 3 to
    // 3.1 gives 0.0333, then 3.33%.
    const Decimal ratio = change.divide(open).rounded(4, Decimal::RoundingMode::Plain);
    const Decimal rate = ratio.multiply(Decimal::hundred()).rounded(4, Decimal::RoundingMode::Plain);
    price_change_rateStr = rate.toPlainString() + "%";
}

ui::Color KLineDataDTO::colorForPrice(double price, double basePrice) {
    if (price > basePrice) return kRiseColor;
    if (price < basePrice) return kFallColor;
    return kFlatColor;
}

ui::Color KLineDataDTO::colorForBase(double base) { return colorForPrice(base, 0); }

QueryViewAbstract::QueryRows KLineDataDTO::valueForKeyArray() {
    if (!valueForKeyArray_) {
        valueForKeyArray_ = QueryRows{
            {kTimeLabel, pt},
            {kOpenLabel, shownPrice(openPrice)},
            {kCloseLabel, shownPrice(closePrice)},
            {kHighLabel, shownPrice(highestPrice)},
            {kLowLabel, shownPrice(lowestPrice)},
            {kChangeLabel, price_changeStr},
            {kRateLabel, price_change_rateStr},
        };
    }
    return *valueForKeyArray_;
}

QueryViewAbstract::ColorMap KLineDataDTO::queryKeyForColor() {
    if (!queryKeyForColor_) {
        queryKeyForColor_.emplace();
        for (const char* label : {kTimeLabel, kOpenLabel, kCloseLabel, kHighLabel, kLowLabel, kChangeLabel, kRateLabel}) {
            (*queryKeyForColor_)[label] = kRowLabelColor;
        }
    }
    return *queryKeyForColor_;
}

QueryViewAbstract::ColorMap KLineDataDTO::queryValueForColor() {
    if (!queryValueForColor_) {
        // The close is the yardstick, so its own text comes out flat: with a close of 10, an open
        // of 9 gets the fall colour and a high of 11 the rise colour.
        const double base = floatValueOf(closePrice);
        ColorMap colors;
        colors[pt] = kTimeColor;
        for (const std::string* price : {&openPrice, &closePrice, &highestPrice, &lowestPrice}) {
            // The key must equal the value text in valueForKeyArray, hence shownPrice again.
            // Prices with the same text share one entry.
            colors[shownPrice(*price)] = colorForPrice(floatValueOf(*price), base);
        }
        // The sign of the change picks one colour for both texts; -0.5 gives the fall colour.
        const ui::Color changeColor = colorForBase(floatValueOf(price_changeStr));
        colors[price_changeStr] = changeColor;
        colors[price_change_rateStr] = changeColor;
        queryValueForColor_ = std::move(colors);
    }
    return *queryValueForColor_;
}

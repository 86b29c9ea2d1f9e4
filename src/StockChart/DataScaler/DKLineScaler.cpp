/*
 * Turns the price texts of candles into wick and body geometry, and a y position back into a price
 * text. Drawing uses single-precision values, while the way back adds an offset to the exact
 * decimal of min. Range, area, candles and shape sizes have to be set before an update, whose
 * mapping getPointYWithPrice then uses until the next one.
 */
#include "StockChart/DataScaler/DKLineScaler.h"

#include "Extension/NSString+Decimal.h"
#include "StockChart/DTO/KLineAbstract.h"
#include "core/Log.h"

#include <charconv>
#include <cmath>

namespace {

double singlePrecisionValueOf(const std::string& text) { return static_cast<float>(doubleValueOf(text)); }

// The shortest decimal text that reads back as the same double.
Decimal exactDecimalOf(double value) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

}  // namespace

void DKLineScaler::setMin(std::string min) {
    min_ = std::move(min);
    digitalNumber_ = decimalsOfText(min_);
    minDecimal_ = Decimal::fromString(min_);
}

void DKLineScaler::setObjArray(Candles candles, PriceGetter getOpen, PriceGetter getClose, PriceGetter getHigh,
                               PriceGetter getLow) {
    if (candles.empty()) return;
    candles_ = std::move(candles);
    getOpen_ = getOpen;
    getClose_ = getClose;
    getHigh_ = getHigh;
    getLow_ = getLow;
    kShapes_.assign(candles_.size(), GGKShape{});
}

void DKLineScaler::updateScalerWithRange(ChartRange range) {
    kFig_ = kLineScaler(singlePrecisionValueOf(max), singlePrecisionValueOf(min_), rect);
    const double lowest = doubleValueOf(min_);
    for (std::size_t i = range.location; i < range.end() && i < candles_.size(); ++i) {
        const KLineAbstract& candle = *candles_[i];
        // Half the gap falls on each side of a shape: with width 6 and gap 2 the centres are at 4,
        // 12, 20.
        const double x = (static_cast<double>(i) + 0.5) * (shapeInterval + shapeWidth);
        const double low = singlePrecisionValueOf((candle.*getLow_)());
        const ui::Point open{x, kFig_(singlePrecisionValueOf((candle.*getOpen_)()))};
        const ui::Point close{x, kFig_(singlePrecisionValueOf((candle.*getClose_)()))};
        // y grows downwards, so the smaller y is the higher price and the body starts there
        // whether the candle rose or fell.
        const ui::Point top = open.y > close.y ? close : open;
        kShapes_[i] = GGKShape{
            .high = {x, kFig_(singlePrecisionValueOf((candle.*getHigh_)()))},
            .body = ui::Rect(x - shapeWidth / 2, top.y, shapeWidth, std::fabs(open.y - close.y)),
            .low = {x, kFig_(low)},
        };
        // The shape is stored either way; this only reports a low more than one whole price unit
        // below min.
        if (lowest - low > 1) core::Log::warning("chart", "K线绘图，LowPoint超出范围");
    }
}

ui::Size DKLineScaler::contentSize() const {
    return {(shapeInterval + shapeWidth) * static_cast<double>(candles_.size()), rect.size.height};
}

double DKLineScaler::getPointYWithPrice(double price) const { return kFig_ ? kFig_(price) : 0; }

std::string DKLineScaler::getPriceWithPoint(ui::Point point) const {
    const double height = rect.size.height;
    const double ratio = (doubleValueOf(max) - doubleValueOf(min_)) / height;
    // With min "10.00", max "12.00", height 100 and origin 0, y 25 lies 75 above the bottom, which
    // is an offset of 1.5 and the text "11.50".
    const double offset = (rect.origin.y + height - point.y) * ratio;
    const int places = static_cast<int>(digitalNumber_);
    return minDecimal_.add(exactDecimalOf(offset)).rounded(places, Decimal::RoundingMode::Plain).toFixedString(places);
}

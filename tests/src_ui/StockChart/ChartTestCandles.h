/*
 * Builds candles and ticks with prices as decimal strings, the form the data objects hold. The
 * series is computed from the index alone, with no randomness, so a test gets the same bars on
 * every run.
 */
#pragma once

#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DTO/TimeModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Small fixtures of candles and ticks for the chart tests.
namespace chart_test {

inline std::shared_ptr<KLineDataDTO> candle(double timeMs, const std::string& open, const std::string& high,
                                            const std::string& low, const std::string& close, int64_t volume = 100) {
    auto bar = std::make_shared<KLineDataDTO>();
    bar->setTime(timeMs);
    bar->openPrice = open;
    bar->highestPrice = high;
    bar->lowestPrice = low;
    bar->closePrice = close;
    bar->newvol = volume;
    return bar;
}

// count bars a step apart from start, drifting gently around 1.10000.
inline std::vector<std::shared_ptr<KLineDataDTO>> candles(std::size_t count, double startMs = 1700000000000.0,
                                                          double stepMs = 60000) {
    std::vector<std::shared_ptr<KLineDataDTO>> bars;
    for (std::size_t i = 0; i < count; ++i) {
        // Prices are whole numbers of 0.00001. The open stays within 109975 to 110024 and the
        // close within 10 of it; bar 1 opens at 110012 and closes at 110015.
        const int base = 110000 + static_cast<int>((i * 37) % 50) - 25;
        const int close = base + static_cast<int>((i * 13) % 21) - 10;
        const auto text = [](int value) {
            // Adding 100000 and dropping the first digit keeps leading zeros: 109992 gives "1" and
            // "09992", so "1.09992".
            return std::to_string(value / 100000) + "." + std::to_string(100000 + value % 100000).substr(1);
        };
        // Measuring from the larger and the smaller of open and close keeps high and low outside
        // the body.
        bars.push_back(candle(startMs + static_cast<double>(i) * stepMs, text(base), text(std::max(base, close) + 20),
                              text(std::min(base, close) - 20), text(close), 100 + static_cast<int64_t>(i)));
    }
    return bars;
}

inline std::shared_ptr<TimeModel> tick(const std::string& price, double timeMs = 1700000000000.0) {
    auto point = std::make_shared<TimeModel>();
    point->price = price;
    point->setTime(timeMs);
    return point;
}

}  // namespace chart_test

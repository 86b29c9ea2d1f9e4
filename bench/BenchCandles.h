/*
 * Builds a repeatable run of candles by plain arithmetic, in whole ten-thousandths: each opens at
 * the last one's close, and prices turn into text only when stored.
 */
#pragma once

// Minute candles around 1.1 that wander up and down as a market does, for the
// benchmarks that fill a chart.
#include "Common/Chart/PXMChartContentVW.h"
#include "StockChart/DTO/KLineDataDTO.h"

#include <algorithm>
#include <memory>
#include <string>

inline std::string chartBenchPriceText(int tenThousandths) {
    // Adding 10000 and cutting off the leading 1 keeps the zeros: 10085 leaves 85, then "0085",
    // giving "1.0085".
    return std::to_string(tenThousandths / 10000) + "." + std::to_string(10000 + tenThousandths % 10000).substr(1);
}

inline PXMChartContentVW::Candles chartBenchCandles(int count) {
    PXMChartContentVW::Candles bars;
    int price = 11000;
    for (int i = 0; i < count; ++i) {
        // The steps stay within -20 to 20 and sum to zero over 41 candles, so the price returns to
        // 11000.
        const int close = price + (i * 7919 % 41) - 20;
        auto bar = std::make_shared<KLineDataDTO>();
        bar->setTime(1700000000000.0 + i * 60000.0);
        bar->openPrice = chartBenchPriceText(price);
        bar->closePrice = chartBenchPriceText(close);
        bar->highestPrice = chartBenchPriceText(std::max(price, close) + 8);
        bar->lowestPrice = chartBenchPriceText(std::min(price, close) - 8);
        bar->newvol = 100 + i % 50;
        bars.push_back(bar);
        price = close;
    }
    return bars;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The symbols and currencies the test broker quotes, in one place, so that
// the broker's market data can take them over. Prices are whole ticks: a
// price is ticks × 10^-digits, written as a decimal text.
struct TestMarketSymbol {
    std::string code;
    std::string category;
    int digits;
    int64_t startBidTicks;
    int64_t spreadTicks;
};

struct TestMarketRate {
    std::string currency;
    int digits;
    int64_t startBidTicks;
    int64_t spreadTicks;
};

const std::vector<TestMarketSymbol>& testMarketSymbols();
const std::vector<TestMarketRate>& testMarketRates();

// ticks × 10^-digits as a plain decimal text: 108523 with 5 digits gives "1.08523".
std::string testPriceText(int64_t ticks, int digits);

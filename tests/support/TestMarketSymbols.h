#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one table of the symbols the test broker trades: its market data, its
// live feed and its trading side all read it, so that a symbol's price,
// decimals and contract agree everywhere. Prices are whole points: a price is
// points × 10^-scale, written as a decimal text, so no price of the broker
// ever passes through binary floating point.
struct TestMarketSymbol {
    std::string code;
    std::string name;
    std::string category;
    std::string industry;  // shares only
    int scale = 0;          // decimals of the price
    int64_t bid = 0;        // the opening bid, in points of 10^-scale
    int64_t spread = 0;     // points
    int64_t tick = 1;       // points
    std::string contractSize;
    std::string profitCurrency;  // what a price move of one contract is counted in
    std::string type;             // margin rule
    int64_t leverage = 0;
    bool hasVolume = false;  // shares and crypto report turnover and volume
};

// What one unit of a currency is worth in US dollars, the accounts'
// currency: the rates topic sends it and the broker converts profits with it.
struct TestMarketRate {
    std::string currency;
    int digits;
    int64_t startBidTicks;
    int64_t spreadTicks;
};

const std::vector<TestMarketSymbol>& testMarketSymbols();
// The symbol of code; nullptr for a code the broker does not trade.
const TestMarketSymbol* testMarketSymbol(const std::string& code);
const std::vector<TestMarketRate>& testMarketRates();
// The previous close in points: a quarter to 1.75 percent under or over the
// opening bid (every second symbol falls).
int64_t testPreviousClose(const TestMarketSymbol& symbol);
// The rate of a currency as ask and bid texts: "1" both for US dollars;
// nothing for a currency the feed has no rate of.
struct TestMarketRateTexts {
    std::string ask;
    std::string bid;
};
std::optional<TestMarketRateTexts> testMarketRateOf(const std::string& currency);
// The currency a symbol's margin is held in: a currency pair's first
// currency, any other symbol's profit currency.
std::string testMarginCurrency(const TestMarketSymbol& symbol);
// The rates that turn a symbol's profit and its margin into US dollars, the
// same in every answer that carries them; "1" both where the feed has none.
TestMarketRateTexts testProfitRateOf(const TestMarketSymbol& symbol);
TestMarketRateTexts testMarginRateOf(const TestMarketSymbol& symbol);

// points × 10^-scale as a plain decimal text: 108523 at 5 gives "1.08523".
std::string testPriceText(int64_t points, int scale);
// The other way: "1.08523" or "1.0852" at 5 gives 108523 or 108520;
// nothing for a text that is no positive price of at most scale decimals
// and fifteen digits.
std::optional<int64_t> testPricePoints(const std::string& text, int scale);

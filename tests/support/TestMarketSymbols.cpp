/*
 * Builds the symbol and rate tables on first use and answers lookups, previous closes and currency
 * rates from them. Prices stay whole points until testPriceText writes them as decimals, and
 * testPricePoints turns such texts back into points. The lookups are linear searches that hand out
 * pointers into, or texts made from, tables that stay put until the program exits. The order of
 * the symbol table carries meaning too, because testPreviousClose works from a symbol's position
 * in it.
 */
#include "support/TestMarketSymbols.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A currency pair counts its profit in its second currency: EURJPY in yen.
TestMarketSymbol forex(const char* code, const char* name, int scale, int64_t bid, int64_t spread) {
    // The values follow the field order of TestMarketSymbol, so a field added in the middle of the
    // struct shifts them here and in the three builders below. The profit currency is cut from
    // letters four to six, which needs a code of two three-letter currencies.
    return {code, name, "FOREX", "", scale, bid, spread, 1, "100000", std::string(code).substr(3, 3), "FOREX", 100,
            false};
}
TestMarketSymbol cfd(const char* code, const char* name, const char* category, int scale, int64_t bid,
                     int64_t spread, const char* contractSize, const char* profitCurrency) {
    return {code, name, category, "", scale, bid, spread, 1, contractSize, profitCurrency, "CFD_LEVERAGE", 100, false};
}
TestMarketSymbol crypto(const char* code, const char* name, int scale, int64_t bid, int64_t spread) {
    return {code, name, "CRYPTO", "", scale, bid, spread, 1, "1", "USD", "CFD_LEVERAGE", 10, true};
}
// Shares of Hong Kong trade in Hong Kong dollars, the others in US dollars.
TestMarketSymbol share(const char* code, const char* name, const char* category, const char* industry, int64_t bid) {
    // Compared as a std::string, since == on two char pointers would compare addresses rather than
    // letters.
    const char* currency = std::string(category) == "SHARE_HK" ? "HKD" : "USD";
    return {code, name, category, industry, 2, bid, 2, 1, "1", currency, "CFD", 1, true};
}

}  // namespace

// Filled on the first call and never resized afterwards, so pointers to its elements remain valid.
// Inserting or moving a row changes the index of the rows behind it, and with that their previous
// closes.
const std::vector<TestMarketSymbol>& testMarketSymbols() {
    static const std::vector<TestMarketSymbol> symbols = {
        forex("EURUSD", "Euro / US Dollar", 5, 108456, 12),
        forex("GBPUSD", "British Pound / US Dollar", 5, 126731, 15),
        forex("USDJPY", "US Dollar / Japanese Yen", 3, 149532, 14),
        forex("AUDUSD", "Australian Dollar / US Dollar", 5, 65812, 13),
        forex("USDCAD", "US Dollar / Canadian Dollar", 5, 135214, 18),
        forex("USDCHF", "US Dollar / Swiss Franc", 5, 88123, 16),
        forex("NZDUSD", "New Zealand Dollar / US Dollar", 5, 60234, 19),
        forex("EURGBP", "Euro / British Pound", 5, 85567, 14),
        forex("EURJPY", "Euro / Japanese Yen", 3, 162115, 21),
        forex("GBPJPY", "British Pound / Japanese Yen", 3, 189456, 28),
        cfd("XAUUSD", "Gold / US Dollar", "METAL", 2, 203456, 30, "100", "USD"),
        cfd("XAGUSD", "Silver / US Dollar", "METAL", 3, 23105, 25, "5000", "USD"),
        cfd("XPTUSD", "Platinum / US Dollar", "METAL", 2, 91240, 120, "50", "USD"),
        cfd("XPDUSD", "Palladium / US Dollar", "METAL", 2, 101020, 180, "50", "USD"),
        cfd("USOIL", "WTI Crude Oil", "ENERGY", 2, 7245, 3, "1000", "USD"),
        cfd("UKOIL", "Brent Crude Oil", "ENERGY", 2, 7783, 3, "1000", "USD"),
        cfd("NGAS", "Natural Gas", "ENERGY", 3, 2512, 6, "10000", "USD"),
        cfd("US30", "Dow Jones 30", "INDEX", 1, 375623, 20, "1", "USD"),
        cfd("US500", "S&P 500", "INDEX", 2, 476825, 50, "1", "USD"),
        cfd("NAS100", "Nasdaq 100", "INDEX", 2, 1683250, 150, "1", "USD"),
        cfd("GER40", "DAX 40", "INDEX", 1, 167512, 12, "10", "EUR"),
        cfd("UK100", "FTSE 100", "INDEX", 1, 76834, 10, "10", "GBP"),
        cfd("JPN225", "Nikkei 225", "INDEX", 0, 33464, 8, "100", "JPY"),
        crypto("BTCUSD", "Bitcoin / US Dollar", 2, 4251135, 3500),
        crypto("ETHUSD", "Ethereum / US Dollar", 2, 223148, 250),
        crypto("LTCUSD", "Litecoin / US Dollar", 2, 7125, 12),
        crypto("XRPUSD", "Ripple / US Dollar", 4, 6123, 9),
        crypto("SOLUSD", "Solana / US Dollar", 2, 9876, 15),
        share("AAPL", "Apple", "SHARE", "TECH", 19358),
        share("MSFT", "Microsoft", "SHARE", "TECH", 37451),
        share("NVDA", "NVIDIA", "SHARE", "TECH", 49522),
        share("AMZN", "Amazon", "SHARE", "CONSUMER", 15342),
        share("TSLA", "Tesla", "SHARE", "AUTO", 25254),
        share("JPM", "JPMorgan Chase", "SHARE", "FINANCE", 16984),
        share("XOM", "Exxon Mobil", "SHARE", "ENERGY", 10025),
        share("KO", "Coca-Cola", "SHARE", "CONSUMER", 5931),
        share("00700", "Tencent", "SHARE_HK", "TECH", 28960),
        share("09988", "Alibaba", "SHARE_HK", "CONSUMER", 7235),
        share("00005", "HSBC", "SHARE_HK", "FINANCE", 6120),
        share("01211", "BYD", "SHARE_HK", "AUTO", 21840),
        share("00941", "China Mobile", "SHARE_HK", "TELECOM", 6615),
    };
    return symbols;
}

// Matches the whole code exactly, case and leading zeros included: "00700" is found, "700" is not.
// The table owns the symbol, so callers must not delete it.
const TestMarketSymbol* testMarketSymbol(const std::string& code) {
    for (const TestMarketSymbol& symbol : testMarketSymbols()) {
        if (symbol.code == code) return &symbol;
    }
    return nullptr;
}

// Digits differ by currency to keep small rates precise: 66875 at 7 digits is 0.0066875 for a yen,
// of which 5 digits would leave only 0.00669.
const std::vector<TestMarketRate>& testMarketRates() {
    static const std::vector<TestMarketRate> rates = {
        // As the symbols open: a yen, a Swiss franc and a Canadian dollar at
        // the inverse of their pairs' bids (1 / 149.532 for USDJPY), a
        // pound, a euro and the Australian and New Zealand dollars at their
        // pairs' bids and spreads; the feed moves them with their pairs.
        {"JPY", 7, 66875, 6},
        {"GBP", 5, 126731, 15},
        {"EUR", 5, 108456, 12},
        {"CHF", 5, 113478, 21},
        {"CAD", 5, 73957, 10},
        {"HKD", 5, 12811, 3},
        {"AUD", 5, 65812, 13},
        {"NZD", 5, 60234, 19},
    };
    return rates;
}

std::optional<TestMarketRateTexts> testMarketRateOf(const std::string& currency) {
    // US dollars are answered ahead of the search because the table has no row for them.
    if (currency == "USD") return TestMarketRateTexts{"1", "1"};
    for (const TestMarketRate& rate : testMarketRates()) {
        if (rate.currency != currency) continue;
        // The table holds only the bid, and the ask is the bid plus the spread: a euro gives
        // 108456 + 12, so "1.08468" and "1.08456".
        return TestMarketRateTexts{testPriceText(rate.startBidTicks + rate.spreadTicks, rate.digits),
                                   testPriceText(rate.startBidTicks, rate.digits)};
    }
    return std::nullopt;
}

// Decided by the margin rule in type, not by the category. EURJPY is held in EUR though its profit
// is in JPY, while GER40 uses EUR for both.
std::string testMarginCurrency(const TestMarketSymbol& symbol) {
    return symbol.type == "FOREX" ? symbol.code.substr(0, 3) : symbol.profitCurrency;
}

// For EURGBP this is the rate of a pound, for USDJPY that of a yen. These are the opening rates of
// the table and do not follow the live feed.
TestMarketRateTexts testProfitRateOf(const TestMarketSymbol& symbol) {
    return testMarketRateOf(symbol.profitCurrency).value_or(TestMarketRateTexts{"1", "1"});
}

TestMarketRateTexts testMarginRateOf(const TestMarketSymbol& symbol) {
    return testMarketRateOf(testMarginCurrency(symbol)).value_or(TestMarketRateTexts{"1", "1"});
}

int64_t testPreviousClose(const TestMarketSymbol& symbol) {
    // The index comes from pointer subtraction, so symbol must be a reference to an element of the
    // table itself. A copy of a symbol lies outside the array and has no valid index.
    const auto index = static_cast<int64_t>(&symbol - testMarketSymbols().data());
    const int64_t steps = 1 + index % 7;
    // One step is a quarter of a percent, and integer division drops the rest. EURUSD at index 0
    // takes 1 step: 108456 / 400 = 271, a close of 108185. GBPUSD at index 1 takes 2: 253462 / 400
    // = 633, a close of 127364. The minimum of one point keeps the close apart from the opening
    // bid even for tiny prices.
    const int64_t move = std::max<int64_t>(symbol.bid * steps / 400, 1);
    return index % 2 == 0 ? symbol.bid - move : symbol.bid + move;
}

std::string testPriceText(int64_t points, int scale) {
    const bool negative = points < 0;
    std::string digits = std::to_string(std::llabs(points));
    if (scale > 0) {
        if (static_cast<int>(digits.size()) <= scale) {
            // Pads to one digit more than the decimals, so that a zero stands before the point: 5
            // at scale 3 becomes "0005" and then "0.005". The sign is added last and so never
            // counts as a digit.
            digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
    }
    return (negative ? "-" : "") + digits;
}

std::optional<int64_t> testPricePoints(const std::string& text, int scale) {
    const std::size_t dot = text.find('.');
    // Without a dot, find gives npos and substr takes the whole text, so "150" is read as a price
    // without decimals.
    const std::string whole = text.substr(0, dot);
    std::string decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Must come before the padding, where a negative difference would wrap around to a huge
    // unsigned count.
    if (static_cast<int>(decimals.size()) > scale) return std::nullopt;
    decimals.append(static_cast<std::size_t>(scale) - decimals.size(), '0');
    const std::string digits = whole + decimals;
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A second dot or a sign fails the digit check, and ".5" fails for its empty whole part, while
    // "1." passes. The limit of fifteen counts the padded zeros as well and keeps stoll far from
    // overflowing.
    if (whole.empty() || !allDigits || digits.size() > 15) return std::nullopt;
    const int64_t points = std::stoll(digits);
    if (points <= 0) return std::nullopt;
    return points;
}

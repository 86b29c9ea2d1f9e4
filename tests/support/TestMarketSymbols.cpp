#include "support/TestMarketSymbols.h"

#include <cstdlib>

const std::vector<TestMarketSymbol>& testMarketSymbols() {
    static const std::vector<TestMarketSymbol> symbols = {
        {"EURUSD", "FOREX", 5, 108523, 12},   {"GBPUSD", "FOREX", 5, 126410, 15},
        {"USDJPY", "FOREX", 3, 151274, 14},   {"XAUUSD", "METALS", 2, 234150, 30},
        {"XAGUSD", "METALS", 3, 29412, 25},   {"USOIL", "ENERGY", 2, 7843, 4},
        {"US30", "INDICES", 1, 389250, 20},   {"BTCUSD", "CRYPTO", 2, 6512300, 2500},
        {"AAPL", "SHARE", 2, 18925, 4},       {"00700", "SHARE_HK", 1, 3684, 2},
    };
    return symbols;
}

const std::vector<TestMarketRate>& testMarketRates() {
    static const std::vector<TestMarketRate> rates = {
        {"JPY", 5, 661, 1},
        {"GBP", 5, 126410, 15},
        {"EUR", 5, 108523, 12},
        {"HKD", 5, 12811, 3},
    };
    return rates;
}

std::string testPriceText(int64_t ticks, int digits) {
    const bool negative = ticks < 0;
    std::string digitsText = std::to_string(std::llabs(ticks));
    if (digits > 0) {
        if (static_cast<int>(digitsText.size()) <= digits) {
            digitsText.insert(0, static_cast<std::size_t>(digits) + 1 - digitsText.size(), '0');
        }
        digitsText.insert(digitsText.size() - static_cast<std::size_t>(digits), ".");
    }
    return (negative ? "-" : "") + digitsText;
}

#pragma once

#include "support/TestMarketSymbols.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TestBroker;
class TestMarketFeed;

// The broker's market data: 41 symbols over forex, metals, energy, indices,
// crypto, US and Hong Kong shares, with prices, day ranges, trade
// parameters, industries, pages of symbols with filter and sort, details,
// candles by period and cursor, minute lines and watchlists (one per user,
// and the list a signed-out visitor sees). Prices are exact: each is a whole
// number of points written with the symbol's decimals, so no price of the
// broker ever passes through binary floating point.
class TestBrokerMarkets {
public:
    // One sample symbol, from the broker's one symbol table.
    using Symbol = TestMarketSymbol;

    // Candles in one K-line page.
    static constexpr int kCandlePageSize = 100;
    // The watchlist a signed-out visitor gets, and a new user's.
    static const std::vector<std::string>& defaultWatchList();

    // Registers the endpoints on broker and returns every watchlist to its
    // sample state; called by the broker at every reset.
    void serve(TestBroker& broker);

    static const std::vector<Symbol>& symbols();
    static const Symbol* symbol(const std::string& code);
    // The last half hour of minute points ("o", "h", "l", "c", "t") that a
    // list row draws its trend line from, ending at the feed's bid now.
    static nlohmann::ordered_json listMinuteLine(const TestMarketFeed& feed, const Symbol& symbol);

    // The user's stored watchlist (the default one when the user never saved one).
    std::vector<std::string> watchList(const std::string& userId) const;
    void setWatchList(const std::string& userId, std::vector<std::string> codes) {
        watchLists_[userId] = std::move(codes);
    }

private:
    std::map<std::string, std::vector<std::string>> watchLists_;
};

#pragma once

#include <nlohmann/json.hpp>

#include <string>

class TestBroker;

// The market tracking statistics over the broker's symbols:
// "/ai/statistics/categoryList" (the chips: forex, metals, crypto, US
// shares), "/ai/statistics/list" (the rising, falling, volume and
// consecutive tops per type, narrowed to a "category" when one is sent,
// each row with a 20-point "diagramList"; an unknown type has no rows) and
// "/ai/statistics/marketFluctuationList" (kFluctuationCount sharp moves,
// newest first, in pages, each with the signed-in user's
// "MARKET_FLUCTUATION" subscription of its symbol). Prices are the
// symbols' opening quotes, so the rows move with the broker's feed.
class TestBrokerTracking {
public:
    static constexpr int kFluctuationCount = 45;
    static constexpr int kDiagramPoints = 20;
    static constexpr int kRowsPerList = 10;

    TestBrokerTracking() = delete;

    static void serve(TestBroker& broker);
    // The sharp move at index (0 the newest) as the user (none: "") sees it.
    static nlohmann::ordered_json fluctuation(int index, const std::string& userId);
};

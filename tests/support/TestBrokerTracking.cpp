/*
 * Answers three market statistics requests with rows worked out from the broker's symbol table, so
 * the same table, index and clock give the same rows. The ranking request goes through
 * trackingList, which picks the symbols, rotates them and turns each into a row, while the
 * fluctuation request builds its page from the public fluctuation, one index at a time. Nothing is
 * stored here between requests: times count back from the run loop's clock, and the subscription
 * flag is asked of TestBrokerSymbolSwitches for each row.
 */
#include "support/TestBrokerTracking.h"

#include "support/TestBroker.h"
#include "support/TestBrokerMarkets.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerSymbolSwitches.h"
#include "support/TestBrokerUsers.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kTrackingMoveStepMs = 20 * 60'000;
constexpr int64_t kTrackingPointStepMs = 60'000;

const std::vector<std::pair<std::string, std::string>>& trackingCategories() {
    static const std::vector<std::pair<std::string, std::string>> all = {
        {"FOREX", "Forex"}, {"METAL", "Metals"}, {"CRYPTO", "Crypto"}, {"SHARE", "US shares"}};
    return all;
}

// The move of a row as a fraction, with four or five decimals: 0.0315, 0.00125.
std::string trackingFraction(int index, bool up) {
    // Each place down the list takes 37 off the last digits: index 0 gives 420, index 9 gives 87,
    // and from index 12 on the floor of 5 holds, so the move stays above zero.
    const int64_t tenThousandths = 420 - int64_t{index} * 37;
    // Adding 100000 and dropping the leading 1 pads with zeros: 420 becomes 100420, then "00420"
    // and in the end "0.00420".
    const std::string digits = std::to_string(std::max<int64_t>(tenThousandths, 5) + 100000).substr(1);
    return std::string(up ? "" : "-") + "0." + digits;
}

Json trackingDiagram(const TestMarketSymbol& symbol, bool up, int64_t nowMs) {
    Json points = Json::array();
    // A bid below 800 units divides to 0 here; the tick then keeps the line from going flat.
    const int64_t step = std::max<int64_t>(symbol.tick, symbol.bid / 800);
    for (int point = 0; point < TestBrokerTracking::kDiagramPoints; ++point) {
        // A zigzag of -2, 0, 2, -1, 1 that repeats every five points on top of the trend.
        const int64_t wave = (point * 7) % 5 - 2;
        // A rise starts 20 steps below the bid and a fall 20 steps above it, each point coming one
        // step closer. At the last point a rise has trend -1 and wave 1, so it ends exactly on the
        // bid.
        const int64_t trend = up ? point - TestBrokerTracking::kDiagramPoints : TestBrokerTracking::kDiagramPoints - point;
        const int64_t close = std::max<int64_t>(1, symbol.bid + (trend + wave) * step);
        points.push_back({{"c", testPriceText(close, symbol.scale)},
                          {"t", nowMs - (TestBrokerTracking::kDiagramPoints - 1 - point) * kTrackingPointStepMs}});
    }
    return points;
}

Json trackingRow(const std::string& type, const TestMarketSymbol& symbol, int index, int64_t nowMs) {
    // The two directional tops fix the direction for the whole list; the other types alternate,
    // rising at even indexes.
    const bool up = type == "RISE_TOP" || (type != "FALL_TOP" && index % 2 == 0);
    Json row = {{"id", type + "-" + symbol.code},
                {"askPrice", testPriceText(symbol.bid + symbol.spread, symbol.scale)},
                {"bidPrice", testPriceText(symbol.bid, symbol.scale)},
                {"direction", up ? "UP" : "DOWN"},
                {"preClose", testPriceText(symbol.bid - (up ? 1 : -1) * symbol.bid / 100, symbol.scale)},
                {"symbol", symbol.code},
                {"type", type},
                {"volatilityPercent", trackingFraction(index, up)},
                {"sort", index + 1}};
    if (type == "VOLUME_TOP") row["totalVolume"] = std::to_string(985'000 - index * 61'250);
    if (type == "CONTINUE_RISE_FALL") row["continueDays"] = 9 - index % 7;
    if (type != "CONTINUE_RISE_FALL" && type != "VOLUME_TOP") row["diagramList"] = trackingDiagram(symbol, up, nowMs);
    return row;
}

bool isTrackingType(const std::string& type) {
    return type == "RISE_TOP" || type == "FALL_TOP" || type == "VOLUME_TOP" || type == "CONTINUE_RISE_FALL";
}

Json trackingList(const std::string& type, const std::string& category) {
    Json rows = Json::array();
    if (!isTrackingType(type)) return rows;
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    std::vector<const TestMarketSymbol*> chosen;
    for (const TestMarketSymbol& symbol : TestBrokerMarkets::symbols()) {
        if (!category.empty() && symbol.category != category) continue;
        if (type == "VOLUME_TOP" && !symbol.hasVolume) continue;
        chosen.push_back(&symbol);
    }
    // Each type ranks the symbols in an order of its own.
    const std::size_t shift = type.size() % std::max<std::size_t>(1, chosen.size());
    std::rotate(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(shift), chosen.end());
    for (std::size_t index = 0; index < chosen.size() && index < TestBrokerTracking::kRowsPerList; ++index) {
        rows.push_back(trackingRow(type, *chosen[index], static_cast<int>(index), nowMs));
    }
    return rows;
}

}  // namespace

Json TestBrokerTracking::fluctuation(int index, const std::string& userId) {
    const auto& symbols = TestBrokerMarkets::symbols();
    // Steps of five through the table, wrapping at its end, so that neighbouring moves show
    // different symbols. It needs an index of 0 or more and a table that is not empty.
    const TestMarketSymbol& symbol = symbols[static_cast<std::size_t>(index * 5) % symbols.size()];
    const bool up = index % 3 != 2;
    const int64_t nowMs = core::RunLoop::main().clock().wallMs();
    // The fraction repeats every nine moves, between "0.00420" and "0.00124". Without a user the
    // subscription is false and the switches are not asked.
    return {{"id", "MOVE-" + std::to_string(index + 1)},
            {"askPrice", testPriceText(symbol.bid + symbol.spread, symbol.scale)},
            {"bidPrice", testPriceText(symbol.bid, symbol.scale)},
            {"direction", up ? "UP" : "DOWN"},
            {"symbol", symbol.code},
            {"type", "MARKET_FLUCTUATION"},
            {"volatilityPercent", trackingFraction(index % 9, up)},
            {"createTime", nowMs - index * kTrackingMoveStepMs},
            {"subscribeStatus",
             !userId.empty() && TestBrokerSymbolSwitches::isOn(userId, symbol.code, "MARKET_FLUCTUATION")}};
}

void TestBrokerTracking::serve(TestBroker& broker) {
    broker.on("GET", "/ai/statistics/categoryList", [](const TestBrokerRequest&) {
        Json categories = Json::array();
        for (const auto& category : trackingCategories()) {
            categories.push_back({{"categoryCode", category.first}, {"categoryName", category.second}});
        }
        return TestBroker::envelope(200, "success", std::move(categories));
    });
    broker.on("GET", "/ai/statistics/list", [](const TestBrokerRequest& request) {
        return TestBroker::envelope(
            200, "success", trackingList(request.parameter("type").value_or(""), request.parameter("category").value_or("")));
    });
    // The handler keeps a reference to the broker for the sign-in lookup, so the broker has to
    // outlive its handlers.
    broker.on("GET", "/ai/statistics/marketFluctuationList", [&broker](const TestBrokerRequest& request) {
        const int64_t pageNo = std::max<int64_t>(1, request.number("pageNo", 1));
        const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", 20));
        const std::string userId = broker.users().signedInUser(request);
        Json list = Json::array();
        // Page 3 of 20 covers 40 to 44, cut off by the count of 45, and reports no further page
        // because 60 is not below 45. A page past the end gives an empty list.
        for (int64_t at = (pageNo - 1) * pageSize; at < std::min<int64_t>(kFluctuationCount, pageNo * pageSize); ++at) {
            list.push_back(fluctuation(static_cast<int>(at), userId));
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(std::move(list), pageNo * pageSize < kFluctuationCount));
    });
}

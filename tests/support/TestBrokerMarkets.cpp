#include "support/TestBrokerMarkets.h"

#include "support/TestBroker.h"
#include "support/TestMarketFeed.h"

#include "core/RunLoop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

namespace {

using Json = nlohmann::ordered_json;
using Symbol = TestBrokerMarkets::Symbol;
using Feed = TestMarketFeed;

struct Category {
    const char* code;
    const char* name;
};

const Category kCategories[] = {{"FOREX", "Forex"},      {"METAL", "Metals"},     {"ENERGY", "Energy"},
                                {"INDEX", "Indices"},    {"CRYPTO", "Crypto"},    {"SHARE", "US shares"},
                                {"SHARE_HK", "HK shares"}};

struct Industry {
    const char* code;
    const char* name;
};

const Industry kIndustries[] = {{"TECH", "Technology"}, {"FINANCE", "Finance"},    {"CONSUMER", "Consumer"},
                                {"AUTO", "Automobiles"}, {"ENERGY", "Energy"},     {"TELECOM", "Telecom"}};

// K-line periods by code, in seconds.
const std::map<std::string, int64_t> kPeriods = {{"MINUTE1", 60},     {"MINUTE5", 300},   {"MINUTE15", 900},
                                                 {"MINUTE30", 1800},  {"MINUTE60", 3600}, {"HOUR4", 14400},
                                                 {"DAY", 86400},      {"WEEK", 604800},   {"MONTH", 2592000}};

const std::set<std::string> kSortKeys = {"RISE_FALL_DESC", "RISE_FALL_ASC", "VOLUME", "AMOUNT"};

constexpr int64_t kMinutesOfDay = 1440;
constexpr int64_t kMinutesOfShareDay = 390;
// Points of the minute line that come with each symbol of a list.
constexpr int kListMinutePoints = 30;

std::size_t indexOf(const Symbol& symbol) { return static_cast<std::size_t>(&symbol - testMarketSymbols().data()); }

// The day's figures, all in points: the previous close (testPreviousClose);
// the open and the range follow today's history (below).
int64_t previousClose(const Symbol& symbol) { return testPreviousClose(symbol); }
int64_t dayVolume(const Symbol& symbol) { return 250000 + static_cast<int64_t>(indexOf(symbol)) * 731113; }
int64_t dayAmount(const Symbol& symbol) {
    int64_t unit = 1;
    for (int i = 0; i < symbol.scale; ++i) unit *= 10;
    return dayVolume(symbol) * symbol.bid / unit;
}
// The feed's bid now: the last it traded, the opening bid before its first quote.
int64_t currentBid(const Feed& feed, const Symbol& symbol) {
    const auto& minutes = feed.tradedMinutes(symbol.code);
    return minutes.empty() ? symbol.bid : minutes.rbegin()->second.lastBid;
}
// The change since the previous close in ten-thousandths, for sorting.
int64_t changeOf(const Feed& feed, const Symbol& symbol) {
    return (currentBid(feed, symbol) - previousClose(symbol)) * 10000 / previousClose(symbol);
}

int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The minute the broker's history reaches the bids its feed starts from: its
// first use. Fixed for the broker's life, so that pages of candles and minute
// lines asked at different moments fit together.
int64_t historyEnd() {
    static const int64_t end = nowSeconds() / 60 * 60;
    return end;
}

// A wave that climbs and falls by one a step between -half and +half.
int64_t zigzag(int64_t step, int64_t period) {
    const int64_t half = period / 2;
    return std::abs(step % period - half) - half / 2;
}

// A wander of up to three quarters of a percent, the same for the same
// moment: a quick wave over a slow one, with a few points of noise.
int64_t wanderAt(const Symbol& symbol, int64_t seconds) {
    const int64_t span = std::max<int64_t>(symbol.bid / 100, 10);
    const int64_t seed = static_cast<int64_t>(indexOf(symbol)) * 7919;
    const int64_t minutes = seconds / 60 + seed;
    const int64_t quick = zigzag(minutes, 90) * span / 180;
    const int64_t slow = zigzag(minutes / 7, 120) * span / 120;
    const int64_t noise = (minutes * 37) % 7 - 3;
    return quick + slow + noise;
}

// How far a candle's high and low reach beyond its open and close.
int64_t candleReach(const Symbol& symbol) { return std::max<int64_t>(symbol.spread, 1) * 3; }

// The day's figures before any trade: a band around the opening quote and
// the previous close.
int64_t figureHigh(const Symbol& symbol) {
    return std::max(symbol.bid + symbol.spread, previousClose(symbol)) + std::max<int64_t>(symbol.bid / 400, 1);
}
int64_t figureLow(const Symbol& symbol) {
    return std::min(symbol.bid, previousClose(symbol)) - std::max<int64_t>(symbol.bid / 400, 1);
}

// The history's price at a moment: a walk that ends at the opening bid,
// where the feed begins, and from then on the last bid the feed traded by
// that minute; the newest candle and minute point are the feed's bid now.
// Today's walk keeps inside the day's figures, candles' reach included, so
// the day's high and low read the same whatever hour the broker starts.
int64_t walkAt(const Feed& feed, const Symbol& symbol, int64_t seconds) {
    if (seconds < historyEnd()) {
        const int64_t walked = symbol.bid + wanderAt(symbol, seconds) - wanderAt(symbol, historyEnd());
        if (seconds < nowSeconds() / 86400 * 86400) return walked;
        return std::clamp(walked, figureLow(symbol) + candleReach(symbol), figureHigh(symbol) - candleReach(symbol));
    }
    const auto& minutes = feed.tradedMinutes(symbol.code);
    const auto after = minutes.upper_bound(seconds / 60);
    return after == minutes.begin() ? symbol.bid : std::prev(after)->second.lastBid;
}

// The lowest and highest price of today's history so far, in points.
std::pair<int64_t, int64_t> todaysWalkRange(const Feed& feed, const Symbol& symbol) {
    const int64_t now = nowSeconds();
    int64_t low = symbol.bid;
    int64_t high = symbol.bid;
    for (int64_t t = now / 86400 * 86400; t <= now; t += 60) {
        const int64_t at = walkAt(feed, symbol, t);
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return {low, high};
}

// The lowest bid and the highest ask the feed traded today by the
// broker's clock, between the minute points too; the opening quote's
// before it traded.
std::pair<int64_t, int64_t> todaysTradedRange(const Feed& feed, const Symbol& symbol) {
    int64_t low = symbol.bid;
    int64_t high = symbol.bid + symbol.spread;
    const int64_t midnight = core::RunLoop::main().clock().wallMs() / 86400000 * kMinutesOfDay;
    const auto& minutes = feed.tradedMinutes(symbol.code);
    for (auto each = minutes.lower_bound(midnight); each != minutes.end(); ++each) {
        low = std::min(low, each->second.lowestBid);
        high = std::max(high, each->second.highestAsk);
    }
    return {low, high};
}

// Today's history starts at the open; the day's range holds all of it,
// candles' reach included, so no candle or minute point leaves it, and
// every price the feed traded today.
int64_t dayOpen(const Feed& feed, const Symbol& symbol) { return walkAt(feed, symbol, nowSeconds() / 86400 * 86400); }
int64_t dayHigh(const Feed& feed, const Symbol& symbol) {
    const int64_t history = todaysWalkRange(feed, symbol).second + candleReach(symbol);
    return std::max({figureHigh(symbol), history, todaysTradedRange(feed, symbol).second});
}
int64_t dayLow(const Feed& feed, const Symbol& symbol) {
    const int64_t history = todaysWalkRange(feed, symbol).first - candleReach(symbol);
    return std::max<int64_t>(1, std::min({figureLow(symbol), history, todaysTradedRange(feed, symbol).first}));
}
std::string price(const Symbol& symbol, int64_t points) { return testPriceText(points, symbol.scale); }

Json minuteLine(const Feed& feed, const Symbol& symbol, int points, bool full) {
    Json line = Json::array();
    const int64_t now = nowSeconds() / 60 * 60;
    for (int64_t i = points - 1; i >= 0; --i) {
        const int64_t t = now - i * 60;
        const int64_t close = walkAt(feed, symbol, t);
        Json point = {{"c", price(symbol, close)}, {"t", t * 1000}};
        if (full) {
            point["h"] = price(symbol, close + symbol.spread);
            point["l"] = price(symbol, close - symbol.spread);
            point["o"] = price(symbol, walkAt(feed, symbol, t - 60));
        }
        line.push_back(std::move(point));
    }
    return line;
}

// At the feed's current quote, which the day's figures hold.
Json symbolJson(const Feed& feed, const Symbol& symbol, bool withMinuteLine) {
    const Feed::Quote quote = *feed.quote(symbol.code);
    Json json = {{"symbolCode", symbol.code},
                 {"desc", symbol.name},
                 {"categoryCode", symbol.category},
                 {"ask", quote.ask},
                 {"bid", quote.bid},
                 {"tickSize", price(symbol, symbol.tick)},
                 {"priceScale", symbol.scale},
                 {"tradeOpen", true},
                 {"t", nowSeconds() * 1000},
                 {"yc", price(symbol, previousClose(symbol))},
                 {"o", price(symbol, dayOpen(feed, symbol))},
                 {"h", price(symbol, dayHigh(feed, symbol))},
                 {"l", price(symbol, dayLow(feed, symbol))}};
    if (symbol.hasVolume) {
        json["amount"] = std::to_string(dayAmount(symbol));
        json["volume"] = std::to_string(dayVolume(symbol));
    }
    if (withMinuteLine) json["selectKlineCache"] = TestBrokerMarkets::listMinuteLine(feed, symbol);
    return json;
}

// The trading conditions as the quote detail sends them: the same contract,
// margin terms and exchange rates as the trading answers, so that a ticket
// prices the margin the broker takes.
Json tradeInfoJson(const Feed& feed, const Symbol& symbol, const TestBrokerTrading::MarginTerms& terms) {
    const TestMarketRateTexts& margin = terms.rate;
    const TestMarketRateTexts profit = feed.rate(symbol.profitCurrency).value_or(TestMarketRateTexts{"1", "1"});
    return {{"symbolCode", symbol.code},
            {"commission", "0"},
            {"contractSize", symbol.contractSize},
            {"initialMarginRate", "1"},
            {"leverage", terms.leverage},
            {"limitLevel", TestBrokerTrading::kLimitLevel},
            {"maintenanceMarginRate", 0.5},
            {"marginAskExchangeRate", margin.ask},
            {"marginBidExchangeRate", margin.bid},
            {"marginCurrency", testMarginCurrency(symbol)},
            {"maxVolume", TestBrokerTrading::kMaxVolume},
            {"minVolume", "0.01"},
            {"nextCloseTime", 0},
            {"nextOpenTime", 0},
            {"priceScale", symbol.scale},
            {"profitAskExchangeRate", profit.ask},
            {"profitBidExchangeRate", profit.bid},
            {"profitCurrency", symbol.profitCurrency},
            {"tickSize", price(symbol, symbol.tick)},
            {"tradeOpen", true},
            {"type", symbol.type},
            {"volumeScale", 2},
            {"volumeInterval", "0.01,0.1,0.5,1"},
            {"demoVolumeInterval", "0.1,0.5,1,5"},
            {"volumeSize", "0.01"},
            {"demoVolumeSize", "0.1"}};
}

// The contract specification as the summary lists it: label, value lines
// and a note, from the symbol's trade figures.
Json specificationRows(const Feed& feed, const Symbol& symbol) {
    const Json info = tradeInfoJson(feed, symbol, {testMarginRateOf(symbol), symbol.leverage});
    const auto text = [&info](const char* name) {
        const Json& value = info[name];
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    const auto row = [](const char* key, Json lines, const char* footer) {
        return Json{{"key", key}, {"value", std::move(lines)}, {"footer", footer}, {"help", ""}};
    };
    return Json::array({
        row("Symbol", Json::array({symbol.code}), ""),
        row("Contract size", Json::array({text("contractSize")}), "Units per lot"),
        row("Volume", Json::array({"Min " + text("minVolume"), "Max " + text("maxVolume"), "Step " + text("volumeSize")}),
            "Lots per order"),
        row("Trading hours", Json::array({"Mon-Fri 00:05-23:55"}), "Server time"),
    });
}

// Each row's change runs to the feed's bid now.
Json riseFallRows(const Feed& feed, const Symbol& symbol) {
    Json rows = Json::array();
    const int64_t now = nowSeconds();
    const int64_t bid = currentBid(feed, symbol);
    for (const int64_t minutes : {5, 60, 1440}) {
        // The day's row agrees with the detail's day figures: its change runs
        // from the previous close and its range is the day's low and high.
        const bool day = minutes == 1440;
        const int64_t open = day ? previousClose(symbol) : walkAt(feed, symbol, now - minutes * 60);
        const int64_t spread = std::max<int64_t>(symbol.bid / 1000, 1);
        // In ten-thousandths, a tie away from zero, as the client rounds the
        // day panel's percentage, so that both show the same change.
        const int64_t moved = (bid - open) * 10000;
        const int64_t halves = (2 * (moved < 0 ? -moved : moved) + open) / (2 * open);
        const int64_t change = moved < 0 ? -halves : halves;
        rows.push_back({{"c", price(symbol, bid)},
                        {"currentPrice", price(symbol, bid)},
                        {"maxPrice", price(symbol, day ? dayHigh(feed, symbol) : std::max(bid, open) + spread)},
                        {"minPrice", price(symbol, day ? dayLow(feed, symbol) : std::min(bid, open) - spread)},
                        {"minute", std::to_string(minutes)},
                        {"openPrice", price(symbol, open)},
                        {"volatility", testPriceText(change, 4)},
                        {"t", now * 1000}});
    }
    return rows;
}

Json detailJson(const Feed& feed, const Symbol& symbol, const TestBrokerTrading::MarginTerms& terms) {
    Json details = {{"buy", std::to_string(40 + indexOf(symbol) % 25)},
                    {"sell", std::to_string(60 - indexOf(symbol) % 25)},
                    {"c", price(symbol, previousClose(symbol))},
                    {"h", price(symbol, dayHigh(feed, symbol))},
                    {"o", price(symbol, dayOpen(feed, symbol))},
                    {"l", price(symbol, dayLow(feed, symbol))}};
    if (symbol.hasVolume) {
        details["amount"] = std::to_string(dayAmount(symbol));
        details["volume"] = std::to_string(dayVolume(symbol));
    }
    return {{"symbolCode", symbol.code},
            // What a VIP's spread is narrower by, in ticks as the spread is shown.
            {"priceDiff", std::to_string(symbol.spread / std::max<int64_t>(symbol.tick, 1) / 2)},
            {"priceRiseFallList", riseFallRows(feed, symbol)},
            {"symbolPriceList", Json::array({{{"description", symbol.name + " (" + symbol.code + ")"}}})},
            {"symbolTradeDetailsDTO", std::move(details)},
            {"symbolTradeInfoDTO", tradeInfoJson(feed, symbol, terms)}};
}

Json candlePage(const Feed& feed, const Symbol& symbol, int64_t period, int64_t cursorMs) {
    // The newest page ends at the current bar; an older one just before the cursor.
    const int64_t end = cursorMs > 0 ? (cursorMs / 1000 - 1) / period * period : nowSeconds() / period * period;
    Json candles = Json::array();
    for (int64_t i = TestBrokerMarkets::kCandlePageSize - 1; i >= 0; --i) {
        const int64_t t = end - i * period;
        const int64_t open = walkAt(feed, symbol, t);
        const int64_t close = walkAt(feed, symbol, t + period - 60);
        const int64_t reach = candleReach(symbol);
        candles.push_back({{"o", price(symbol, open)},
                           {"c", price(symbol, close)},
                           {"h", price(symbol, std::max(open, close) + reach)},
                           {"l", price(symbol, std::min(open, close) - reach)},
                           {"f", std::to_string(100 + (t / period) % 900)},
                           {"t", t * 1000}});
    }
    return candles;
}

bool wantsMinuteLine(const TestBrokerRequest& request) { return request.parameter("openTimeSharingDiagram") == "1"; }

// A page number, page size or time cursor: digits only, within limits.
std::optional<int64_t> whole(const std::optional<std::string>& text, int64_t low, int64_t high) {
    if (!text || text->empty() || text->size() > 15) return std::nullopt;
    if (!std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const int64_t value = std::stoll(*text);
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool contains(const std::string& text, const std::string& part) {
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

std::vector<std::string> splitCodes(const std::string& text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', start);
        codes.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return codes;
}

TestAnswer symbolPage(const Feed& feed, const TestBrokerRequest& request) {
    const auto category = request.parameter("categoryCode");
    const auto pageNo = whole(request.parameter("pageNo"), 1, 100000);
    const auto pageSize = whole(request.parameter("pageSize"), 1, 100);
    const auto sort = request.parameter("orderByFiled");
    if (!category || category->empty()) return TestBroker::envelope(400, "categoryCode is required");
    if (!pageNo || !pageSize) return TestBroker::envelope(400, "Bad page");
    if (sort && !kSortKeys.contains(*sort)) return TestBroker::envelope(400, "Unknown sort " + *sort);
    const auto industry = request.parameter("industryCode");
    const auto search = request.parameter("symbolCode");
    std::vector<const Symbol*> found;
    for (const Symbol& symbol : testMarketSymbols()) {
        if (symbol.category != *category) continue;
        if (industry && symbol.industry != *industry) continue;
        if (search && !contains(symbol.code, *search) && !contains(symbol.name, *search)) continue;
        found.push_back(&symbol);
    }
    if (sort) {
        std::stable_sort(found.begin(), found.end(), [&sort, &feed](const Symbol* a, const Symbol* b) {
            if (*sort == "RISE_FALL_DESC") return changeOf(feed, *a) > changeOf(feed, *b);
            if (*sort == "RISE_FALL_ASC") return changeOf(feed, *a) < changeOf(feed, *b);
            if (*sort == "VOLUME") return dayVolume(*a) > dayVolume(*b);
            return dayAmount(*a) > dayAmount(*b);
        });
    }
    const auto first = static_cast<std::size_t>((*pageNo - 1) * *pageSize);
    Json list = Json::array();
    for (std::size_t i = first; i < found.size() && i < first + static_cast<std::size_t>(*pageSize); ++i) {
        list.push_back(symbolJson(feed, *found[i], wantsMinuteLine(request)));
    }
    const bool haveNext = first + static_cast<std::size_t>(*pageSize) < found.size();
    return TestBroker::envelope(200, "success", TestBroker::paged(std::move(list), haveNext));
}

// How the common list reads each symbol's leverage, as the trading side
// books it: pairs and the contracts other than crypto by the account's own,
// crypto and shares fixed.
Json commonSymbolJson(const Symbol& symbol) {
    static const std::map<std::string, std::string> tags = {
        {"EURUSD", "Hot"}, {"XAUUSD", "Hot"}, {"BTCUSD", "Hot"}, {"NAS100", "Hot"}, {"SOLUSD", "New"}};
    const auto tag = tags.find(symbol.code);
    Json json = {{"symbolCode", symbol.code},
                 {"categoryCode", symbol.category},
                 {"groupCode", symbol.category == "FOREX" ? "FX" : "CFD"},
                 {"tag", tag == tags.end() ? "" : tag->second}};
    if (symbol.category == "CRYPTO" || symbol.type == "CFD") {
        json["leverageType"] = "FIXED";
        json["leverage"] = std::to_string(symbol.leverage);
    } else {
        json["leverageType"] = "ACCOUNT";
        json["leverage"] = "1";
    }
    return json;
}

// The symbol the request names in key, or the error answer.
const Symbol* namedSymbol(const TestBrokerRequest& request, const char* key, TestAnswer& error) {
    const auto code = request.parameter(key);
    const Symbol* symbol = code ? TestBrokerMarkets::symbol(*code) : nullptr;
    if (!symbol) error = TestBroker::envelope(400, "Unknown symbol");
    return symbol;
}

}  // namespace

const std::vector<Symbol>& TestBrokerMarkets::symbols() { return testMarketSymbols(); }

const Symbol* TestBrokerMarkets::symbol(const std::string& code) { return testMarketSymbol(code); }

Json TestBrokerMarkets::listMinuteLine(const TestMarketFeed& feed, const Symbol& symbol) {
    return minuteLine(feed, symbol, kListMinutePoints, true);
}

const std::vector<std::string>& TestBrokerMarkets::defaultWatchList() {
    static const std::vector<std::string> codes = {"XAUUSD", "EURUSD", "BTCUSD", "US500"};
    return codes;
}

std::vector<std::string> TestBrokerMarkets::watchList(const std::string& userId) const {
    const auto found = watchLists_.find(userId);
    return found == watchLists_.end() ? defaultWatchList() : found->second;
}

void TestBrokerMarkets::serve(TestBroker& broker) {
    watchLists_ = {{TestBrokerUsers::kSampleUserId, {"XAUUSD", "EURUSD", "GBPUSD", "BTCUSD", "AAPL"}},
                   {TestBrokerUsers::kOtherUserId, {"USOIL", "NAS100"}}};

    const Feed& feed = broker.marketFeed();
    broker.on("GET", "/symbol/category/list", [&feed](const TestBrokerRequest&) {
        Json categories = Json::array();
        for (const Category& category : kCategories) {
            Json symbols = Json::array();
            for (const Symbol& symbol : testMarketSymbols()) {
                if (symbol.category == category.code) symbols.push_back(symbolJson(feed, symbol, false));
            }
            categories.push_back(
                {{"categoryCode", category.code}, {"categoryName", category.name}, {"symbolList", std::move(symbols)}});
        }
        return TestBroker::envelope(200, "success", std::move(categories));
    });
    broker.on("GET", "/market/common/symbol/list", [](const TestBrokerRequest&) {
        Json list = Json::array();
        for (const Symbol& symbol : testMarketSymbols()) list.push_back(commonSymbolJson(symbol));
        return TestBroker::envelope(200, "success", std::move(list));
    });
    broker.on("GET", "/market/symbol/industry", [](const TestBrokerRequest&) {
        Json industries = Json::array();
        for (const Industry& industry : kIndustries) {
            industries.push_back({{"industryCode", industry.code}, {"industryName", industry.name}});
        }
        return TestBroker::envelope(200, "success", std::move(industries));
    });
    broker.on("GET", "/market/symbol/page", [&feed](const TestBrokerRequest& request) { return symbolPage(feed, request); });
    broker.on("GET", "/market/symbol/newDetail", [&broker](const TestBrokerRequest& request) {
        TestAnswer error;
        const Symbol* symbol = namedSymbol(request, "symbolCode", error);
        if (!symbol) return error;
        // The margin terms of the account the detail is asked for.
        const auto terms = broker.trading().marginTermsOf(broker.users().signedInUser(request), request);
        return TestBroker::envelope(200, "success", detailJson(broker.marketFeed(), *symbol, *terms));
    });
    broker.on("GET", "/symbol/symbol/info", [&feed](const TestBrokerRequest& request) {
        TestAnswer error;
        const Symbol* symbol = namedSymbol(request, "symbolCode", error);
        return symbol ? TestBroker::envelope(200, "success", specificationRows(feed, *symbol)) : error;
    });
    broker.on("GET", "/market/symbol/price", [&broker](const TestBrokerRequest& request) {
        const std::vector<std::string> codes = splitCodes(request.parameter("symbolCodeList").value_or(""));
        // A list naming only symbols the broker does not know is refused, as
        // the detail of such a symbol is; a list with known ones among them
        // gets their prices.
        const bool anyKnown = std::any_of(codes.begin(), codes.end(),
                                          [](const std::string& code) { return TestBrokerMarkets::symbol(code); });
        if (!codes.empty() && !anyKnown) return TestBroker::envelope(400, "Unknown symbol");
        Json prices = Json::array();
        for (const std::string& code : codes) {
            const Symbol* symbol = TestBrokerMarkets::symbol(code);
            if (!symbol) continue;
            // The latest price is the feed's current quote, as orders fill.
            prices.push_back(symbolJson(broker.marketFeed(), *symbol, false));
        }
        return TestBroker::envelope(200, "success", std::move(prices));
    });
    broker.on("GET", "/market/symbol/riseFallList", [&feed](const TestBrokerRequest& request) {
        TestAnswer error;
        const Symbol* symbol = namedSymbol(request, "symbolCode", error);
        return symbol ? TestBroker::envelope(200, "success", riseFallRows(feed, *symbol)) : error;
    });
    broker.on("GET", "/market/kLine", [&feed](const TestBrokerRequest& request) {
        TestAnswer error;
        const Symbol* symbol = namedSymbol(request, "symbolCode", error);
        if (!symbol) return error;
        const auto period = kPeriods.find(request.parameter("type").value_or(""));
        if (period == kPeriods.end()) return TestBroker::envelope(400, "Unknown period");
        const auto cursor = request.parameter("cursor");
        const auto cursorMs = cursor ? whole(cursor, 1, 999999999999999) : std::optional<int64_t>(0);
        if (!cursorMs) return TestBroker::envelope(400, "Bad cursor");
        return TestBroker::envelope(200, "success", candlePage(feed, *symbol, period->second, *cursorMs));
    });
    broker.on("GET", "/market/timeSharingDiagram", [&feed](const TestBrokerRequest& request) {
        TestAnswer error;
        const Symbol* symbol = namedSymbol(request, "symbolCode", error);
        if (!symbol) return error;
        const bool shares = symbol->category == "SHARE" || symbol->category == "SHARE_HK";
        const int64_t total = shares ? kMinutesOfShareDay : kMinutesOfDay;
        const int64_t sinceMidnight = nowSeconds() % 86400 / 60 + 1;
        const int points = static_cast<int>(std::min(total, sinceMidnight));
        return TestBroker::envelope(
            200, "success",
            Json{{"minute1Count", total}, {"selectKlineCacheSubList", minuteLine(feed, *symbol, points, false)}});
    });
    broker.on("GET", "/market/watchlist", [this, &broker](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        Json list = Json::array();
        for (const std::string& code : user.empty() ? defaultWatchList() : watchList(user)) {
            if (const Symbol* symbol = TestBrokerMarkets::symbol(code)) {
                list.push_back(symbolJson(broker.marketFeed(), *symbol, wantsMinuteLine(request)));
            }
        }
        return TestBroker::envelope(200, "success", std::move(list));
    });
    broker.on("PUT", "/market/watchlist/update", [this, &broker](const TestBrokerRequest& request) {
        const std::string user = broker.users().signedInUser(request);
        if (user.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto text = request.parameter("watchlist");
        if (!text) return TestBroker::envelope(400, "watchlist is required");
        std::vector<std::string> codes;
        for (const std::string& code : splitCodes(*text)) {
            if (!symbol(code)) return TestBroker::envelope(400, "Unknown symbol " + code);
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
        watchLists_[user] = std::move(codes);
        return TestBroker::envelope(200, "success");
    });
}

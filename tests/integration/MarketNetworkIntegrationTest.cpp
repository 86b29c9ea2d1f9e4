/*
 * Checks PXMMarketNetwork against the test broker from both ends: the method, path and parameters
 * each call sends, and the records made from the answers. Calls go through send(), which runs the
 * loop until the completion fires and returns the result. A default ModelClass is passed where the
 * records do not matter, and a DTO's model class where they are read. The current trading account
 * and the list preferences are process-wide and change what is sent, so the fixture fixes them
 * before a test and puts them back after it.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Model/PXMSymbolInfoItem.h"
#include "Business/Quotation/Model/PXMTimeDTO.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DTO/TimeModel.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using MarketAccountsAccess = PXMMetaTraderACTManagerTestAccess;

// Shared by the plain tests and the parameterized one below, which set an account or other
// preferences on top of what SetUp() leaves.
class MarketNetworkIntegrationTest : public IntegrationBrokerTest {
protected:
    // The endpoint table expects lists that need no minute lines.
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // With the update time off and the column style, list requests carry
        // openTimeSharingDiagram "0", the value written in the endpoint table.
        PXMMarketPreferencesManager::shared().showUpdateTime = false;
        PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleColumns;
    }
    void TearDown() override {
        // An account left set would add accountId to the requests of later tests.
        MarketAccountsAccess::setAccounts(std::nullopt, std::nullopt);
        PXMMarketPreferencesManager::shared().restore();
        IntegrationBrokerTest::TearDown();
    }

    // Sends one request and waits for its answer.
    static PXMResponseResult send(const std::function<void(PXMMarketNetwork::Completion)>& request) {
        std::optional<PXMResponseResult> answer;
        // Keeps a copy, as the result is passed by reference and is read after the callback has
        // returned. The callback writes to a local variable, which is why the function waits here
        // and does not return early.
        request([&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&answer] { return answer.has_value(); });
        return *answer;
    }
};

// One call of PXMMarketNetwork and the request it must produce. The call takes its completion as
// an argument, so send() can supply its own.
struct EndpointCase {
    const char* name;
    std::function<void(PXMMarketNetwork::Completion)> request;
    const char* method;
    const char* path;
    Json parameters;  // without the account
    // Whether accountId is expected when a trading account is current. With no account set, it is
    // expected nowhere.
    bool carriesAccount;
};

// The endpoint table looks at what was sent and not at the answer, so no record type is named.
const PXMMarketNetwork::ModelClass kRaw;

// Lists the expected requests, including how absent values travel. A missing symbol code is left
// out of a category page but sent as "" by the symbol info and the holdings calls. A cursor of 0
// asks for the newest candles and is not sent, while 1700000000000 is sent as text. Page numbers
// and sizes are text as well. Comparison is exact, so a parameter added to a call has to be added
// to its row.
std::vector<EndpointCase> endpointCases() {
    using N = PXMMarketNetwork;
    return {
        {"Industries", [](auto done) { N::getMarketSymbolIndustryWithModelClass(kRaw, done); }, "GET",
         "/market/symbol/industry", Json::object(), false},
        {"Detail", [](auto done) { N::getMarketSymbolNewDetailWithModelClass(kRaw, "XAUUSD", done); }, "GET",
         "/market/symbol/newDetail", {{"symbolCode", "XAUUSD"}}, true},
        {"Categories", [](auto done) { N::getAllCategorySymbolListWithModelClass(kRaw, done); }, "GET",
         "/symbol/category/list", Json::object(), true},
        {"PageWithFilterAndSort",
         [](auto done) { N::getSymbolListWithCategoryCode("SHARE", "AA", "TECH", "VOLUME", 2, 20, kRaw, done); },
         "GET", "/market/symbol/page",
         {{"categoryCode", "SHARE"},
          {"openTimeSharingDiagram", "0"},
          {"pageNo", "2"},
          {"pageSize", "20"},
          {"symbolCode", "AA"},
          {"industryCode", "TECH"},
          {"orderByFiled", "VOLUME"}},
         true},
        // Empty filters and sort are not sent, nor a missing symbol code.
        {"PageWithoutFilters",
         [](auto done) { N::getSymbolListWithCategoryCode("FOREX", std::nullopt, "", "", 1, 20, kRaw, done); },
         "GET", "/market/symbol/page",
         {{"categoryCode", "FOREX"}, {"openTimeSharingDiagram", "0"}, {"pageNo", "1"}, {"pageSize", "20"}}, true},
        {"InfoWithoutCode", [](auto done) { N::getSymbolInfoWithSymbolCode(std::nullopt, kRaw, done); }, "GET",
         "/symbol/symbol/info", {{"symbolCode", ""}}, true},
        {"Prices", [](auto done) { N::getSymbolsPriceWithSymbolsString("EURUSD,AAPL", kRaw, done); }, "GET",
         "/market/symbol/price", {{"symbolCodeList", "EURUSD,AAPL"}}, true},
        {"WatchList", [](auto done) { N::getWatchListWithModelClass(kRaw, done); }, "GET", "/market/watchlist",
         {{"openTimeSharingDiagram", "0"}}, true},
        {"WatchListUpdate", [](auto done) { N::updateWatchList("EURUSD,XAUUSD", kRaw, done); }, "PUT",
         "/market/watchlist/update", {{"watchlist", "EURUSD,XAUUSD"}}, false},
        {"RiseFall", [](auto done) { N::getRiseFallListWithModelClass(kRaw, "EURUSD", done); }, "GET",
         "/market/symbol/riseFallList", {{"symbolCode", "EURUSD"}}, false},
        {"HoldingAndPending", [](auto done) { N::getHoldingAndPendingListWithModelClass(kRaw, std::nullopt, done); },
         "GET", "/trade/query/holdingAndPending", {{"symbol", ""}}, true},
        {"KLineNewest", [](auto done) { N::getKLineWithSymbolCode("EURUSD", "MINUTE5", 0, kRaw, done); }, "GET",
         "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "MINUTE5"}}, true},
        {"KLineOlder",
         [](auto done) { N::getKLineWithSymbolCode("EURUSD", "MINUTE5", 1700000000000, kRaw, done); }, "GET",
         "/market/kLine", {{"symbolCode", "EURUSD"}, {"type", "MINUTE5"}, {"cursor", "1700000000000"}}, true},
        {"MinuteLine", [](auto done) { N::getTimeSharingDiagramWithSymbolCode("EURUSD", kRaw, done); }, "GET",
         "/market/timeSharingDiagram", {{"symbolCode", "EURUSD"}}, true},
    };
}

// The parameters each endpoint sends, with and without a current trading account.
TEST_F(MarketNetworkIntegrationTest, EndpointsSendTheirParametersAndTheAccountWhereBound) {
    // Signed in, so that the signed-in endpoints answer rather than end the session.
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken());
    // The same rows run twice; only the rows that carry the account may differ between the runs.
    for (const bool withAccount : {false, true}) {
        for (const EndpointCase& c : endpointCases()) {
            SCOPED_TRACE(std::string(c.name) + (withAccount ? " with account" : " without account"));
            // Set before every request: the sign-in may be loading the broker's own
            // accounts meanwhile, and their answer must not choose the account sent.
            std::optional<MarketAccountsAccess::Account> live;
            // Only the first of the two account slots is filled, and its id "L-7" is what must
            // turn up as accountId.
            if (withAccount) live = MarketAccountsAccess::account("L-7", "live-group");
            MarketAccountsAccess::setAccounts(live, std::nullopt);
            send(c.request);
            // Several rows share a path, such as the two category pages and the two candle calls.
            // The latest request belongs to this row because send() has already waited for its
            // answer.
            const TestBrokerRequest* sent = broker().lastRequest(c.path);
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->recorded.method, c.method);
            // Starts from the account, if one is due, and merges the row's own parameters into it.
            // For Detail with an account this gives accountId "L-7" and symbolCode "XAUUSD";
            // WatchListUpdate has no accountId in either run.
            Json expected = withAccount && c.carriesAccount ? Json{{"accountId", "L-7"}} : Json::object();
            expected.update(c.parameters);
            // Compared without regard to key order.
            EXPECT_EQ(nlohmann::json::parse(sent->parameters.dump()), nlohmann::json::parse(expected.dump()));
            // "PUT" bodies travel enciphered; the broker read them through its key table.
            EXPECT_EQ(sent->plainText.has_value(), std::string(c.method) == "PUT");
        }
    }
}

// A symbol the broker does not know is refused with its reason wherever it
// is named alone, never answered as if it had no data.
TEST_F(MarketNetworkIntegrationTest, AnUnknownSymbolIsRefusedWithTheBrokersReason) {
    using N = PXMMarketNetwork;
    // The four calls that name a single symbol. Each must end with the broker's code and message
    // in the result, so that a screen can tell a wrong symbol from one without data.
    const std::pair<const char*, std::function<void(PXMMarketNetwork::Completion)>> requests[] = {
        {"price", [](auto done) { N::getSymbolsPriceWithSymbolsString("NOSUCH", kRaw, done); }},
        {"detail", [](auto done) { N::getMarketSymbolNewDetailWithModelClass(kRaw, "NOSUCH", done); }},
        {"candles", [](auto done) { N::getKLineWithSymbolCode("NOSUCH", "MINUTE5", 0, kRaw, done); }},
        {"minute line", [](auto done) { N::getTimeSharingDiagramWithSymbolCode("NOSUCH", kRaw, done); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        const PXMResponseResult answer = send(request);
        EXPECT_EQ(answer.responseCode(), 400);
        EXPECT_EQ(answer.responseMessage(), "Unknown symbol");
    }
    // In a list of prices an unknown code does not spoil the rest: the request is refused when
    // NOSUCH stands alone, but succeeds when EURUSD is beside it.
    const PXMResponseResult mixed =
        send([](auto done) { N::getSymbolsPriceWithSymbolsString("NOSUCH,EURUSD", kRaw, done); });
    EXPECT_TRUE(mixed.isSuccess()) << "a list with a known symbol gets its price";
}

// Two preferences and the openTimeSharingDiagram value they must lead to.
struct MinuteLineCase {
    bool showUpdateTime;
    int64_t listStyle;
    const char* expected;
};

// Takes SetUp() and TearDown() from the network fixture, so the preferences a case sets are put
// back after it.
class MarketMinuteLineFlagTest : public MarketNetworkIntegrationTest,
                                 public ::testing::WithParamInterface<MinuteLineCase> {};

TEST_P(MarketMinuteLineFlagTest, ListsAskForMinuteLinesWhenRowsDrawThem) {
    auto& preferences = PXMMarketPreferencesManager::shared();
    // Replaces the values from SetUp(). The network call reads the preferences when the request is
    // made, so they must be set before send().
    preferences.showUpdateTime = GetParam().showUpdateTime;
    preferences.listStyle = GetParam().listStyle;
    const auto result = send([](auto done) {
        PXMMarketNetwork::getWatchListWithModelClass(PXMResponseResult::modelClass<PXMSymbolDTO>(), done);
    });
    EXPECT_EQ(broker().lastRequest("/market/watchlist")->parameter("openTimeSharingDiagram"), GetParam().expected);
    // The broker sends the minute line exactly when asked.
    const auto symbols = result.records<PXMSymbolDTO>();
    // Guards front() below; the broker has symbols to return here even though no user was signed
    // in by the test.
    ASSERT_FALSE(symbols.empty());
    // Checks the answer as well as the request: the first symbol has an array of minute data when
    // "1" was sent, and no array when "0" was.
    EXPECT_EQ(symbols.front()->selectKlineCache.is_array(), std::string(GetParam().expected) == "1");
}

// Styles 0 and 1 ask for minute lines only when the update time is shown, styles 2 and 3 ask
// without it, and a style outside that range, here 7, is treated as one that does not ask.
INSTANTIATE_TEST_SUITE_P(Styles, MarketMinuteLineFlagTest,
                         ::testing::Values(MinuteLineCase{false, 0, "0"}, MinuteLineCase{false, 1, "0"},
                                           MinuteLineCase{false, 2, "1"}, MinuteLineCase{false, 3, "1"},
                                           MinuteLineCase{true, 0, "1"}, MinuteLineCase{true, 1, "1"},
                                           MinuteLineCase{false, 7, "0"}));

// Covers the category page call as the lists use it: paging with haveNext(), the industry filter,
// the sort orders, and the refusal of a sort the broker does not know.
TEST_F(MarketNetworkIntegrationTest, CategoryPagesFilterSortAndPage) {
    // Leaves the symbol code filter out in every call. Arguments are captured by reference, which
    // holds because send() does not return before the request is answered.
    const auto page = [](const std::string& category, const std::optional<std::string>& industry,
                         const std::optional<std::string>& sort, int64_t pageNo, int64_t pageSize) {
        return send([&](auto done) {
            PXMMarketNetwork::getSymbolListWithCategoryCode(category, std::nullopt, industry, sort, pageNo, pageSize,
                                                            PXMResponseResult::modelClass<PXMSymbolDTO>(), done);
        });
    };
    // Keeps the order of the answer, which is what the sort checks compare.
    const auto codes = [](const PXMResponseResult& result) {
        std::vector<std::string> list;
        for (const auto& symbol : result.records<PXMSymbolDTO>()) list.push_back(symbol->symbolCode.value_or(""));
        return list;
    };

    const auto forex = page("FOREX", std::nullopt, std::nullopt, 1, 20);
    EXPECT_TRUE(forex.isSuccess());
    EXPECT_EQ(codes(forex).size(), 10u);
    EXPECT_FALSE(forex.haveNext());
    for (const auto& symbol : forex.records<PXMSymbolDTO>()) {
        EXPECT_EQ(symbol->categoryCode, "FOREX");
        // Both price attributes and the spread must be present on every record of a list answer,
        // with no further price request.
        EXPECT_TRUE(symbol->askAttr && symbol->bidAttr);
        EXPECT_FALSE(symbol->u_spread().empty());
    }

    // Ten symbols at four to a page make pages of 4, 4 and 2. The first therefore has a next page,
    // while the third holds the last two symbols and has none.
    const auto firstOfThree = page("FOREX", std::nullopt, std::nullopt, 1, 4);
    EXPECT_TRUE(firstOfThree.haveNext());
    const auto lastOfThree = page("FOREX", std::nullopt, std::nullopt, 3, 4);
    EXPECT_EQ(codes(lastOfThree), (std::vector<std::string>{"EURJPY", "GBPJPY"}));
    EXPECT_FALSE(lastOfThree.haveNext());

    // Filter and sort apply together: only the TECH shares come back, ordered by volume.
    EXPECT_EQ(codes(page("SHARE", "TECH", "VOLUME", 1, 20)), (std::vector<std::string>{"NVDA", "MSFT", "AAPL"}));
    // The descending order is written out once, and the ascending answer must be its exact
    // reverse. That needs shares with distinct changes; two equal ones could come in the same
    // order both ways.
    const std::vector<std::string> rising = {"XOM", "TSLA", "NVDA", "AAPL", "KO", "MSFT", "AMZN", "JPM"};
    EXPECT_EQ(codes(page("SHARE", std::nullopt, "RISE_FALL_DESC", 1, 20)), rising);
    EXPECT_EQ(codes(page("SHARE", std::nullopt, "RISE_FALL_ASC", 1, 20)),
              std::vector<std::string>(rising.rbegin(), rising.rend()));

    // An unknown sort name is refused and not silently ignored.
    EXPECT_EQ(page("SHARE", std::nullopt, "SIDEWAYS", 1, 20).responseCode(), 400);
}

// Reads the answers behind the symbol page through their DTOs: the info rows, the detail record,
// two adjoining pages of candles and the minute line.
TEST_F(MarketNetworkIntegrationTest, DetailAndChartsOfASymbol) {
    const auto info = send([](auto done) {
        PXMMarketNetwork::getSymbolInfoWithSymbolCode("XAUUSD", PXMResponseResult::modelClass<PXMSymbolInfoItem>(),
                                                      done);
    });
    const auto rows = info.records<PXMSymbolInfoItem>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->key, "Symbol");
    // A row's value is a list of strings, even when it holds a single entry.
    EXPECT_EQ(rows.front()->value, std::vector<std::string>{"XAUUSD"});

    const auto detailAnswer = send([](auto done) {
        PXMMarketNetwork::getMarketSymbolNewDetailWithModelClass(
            PXMResponseResult::modelClass<PXMSymbolDetailNewDTO>(), "AAPL", done);
    });
    const auto detail = detailAnswer.record<PXMSymbolDetailNewDTO>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->priceRiseFallList.size(), 3u);
    // Both nested records are optional in the detail, so they are checked before the lines below
    // follow them.
    ASSERT_TRUE(detail->symbolTradeDetailsDTO && detail->symbolTradeInfoDTO);
    EXPECT_TRUE(detail->symbolTradeDetailsDTO->u_share());
    EXPECT_EQ(detail->symbolTradeInfoDTO->symbolCode, "AAPL");
    for (const auto& row : detail->priceRiseFallList) {
        // Compared as numbers, because text order goes wrong once lengths differ: "99.5" sorts
        // after "100.2".
        EXPECT_LE(doubleValueOf(*row.minPrice()), doubleValueOf(*row.maxPrice()));
    }

    const auto newest = send([](auto done) {
        PXMMarketNetwork::getKLineWithSymbolCode("EURUSD", "MINUTE5", 0, PXMResponseResult::modelClass<KLineDataDTO>(),
                                                 done);
    });
    const auto candles = newest.records<KLineDataDTO>();
    // The newest page must be a full one.
    ASSERT_EQ(candles.size(), static_cast<std::size_t>(TestBrokerMarkets::kCandlePageSize));
    // The page before the oldest candle ends one period before it, with no gap.
    const int64_t oldest = static_cast<int64_t>(candles.front()->time);
    const auto older = send([oldest](auto done) {
        PXMMarketNetwork::getKLineWithSymbolCode("EURUSD", "MINUTE5", oldest,
                                                 PXMResponseResult::modelClass<KLineDataDTO>(), done);
    });
    const auto earlier = older.records<KLineDataDTO>();
    ASSERT_FALSE(earlier.empty());
    // One MINUTE5 period is 5 * 60 * 1000 = 300000 ms. The cursor is exclusive: were the candle at
    // that time sent again, the difference would be 0 and the chart would hold it twice.
    EXPECT_EQ(static_cast<int64_t>(earlier.back()->time), oldest - 300000);

    const auto minuteLine = send([](auto done) {
        PXMMarketNetwork::getTimeSharingDiagramWithSymbolCode("AAPL", PXMResponseResult::modelClass<PXMTimeDTO>(),
                                                              done);
    });
    const auto line = minuteLine.record<PXMTimeDTO>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->minute1Count, 390);
    EXPECT_FALSE(line->selectKlineCacheSubList.empty());

    // A period the broker does not know is refused with 400, not answered with an empty page.
    const auto unknown = send([](auto done) {
        PXMMarketNetwork::getKLineWithSymbolCode("EURUSD", "MINUTE7", 0, PXMMarketNetwork::ModelClass(), done);
    });
    EXPECT_EQ(unknown.responseCode(), 400);
}

// The broker's history and day figures agree with the price it serves: the
// newest candle and minute point close at the latest price (where the feed
// starts), today's candles and minute points lie inside the day's low and
// high, the day's change reads as the day panel works it out, and the VIP's
// spread reduction is a whole number of the spread's ticks, below the spread.
TEST_F(MarketNetworkIntegrationTest, HistoryEndsAtTheServedPriceInsideTheDaysRange) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    // Integer division cuts the time down to midnight UTC before it is turned into milliseconds.
    // For 1700000000 seconds, 1700000000 / 86400 gives 19675, which times 86400 is 1699920000, so
    // the day starts at 1699920000000 ms. It is a double, like the times it is compared with.
    const double dayStartMs = static_cast<double>(seconds / 86400 * 86400) * 1000;
    // Symbols of different kinds and price sizes, so that rounding to each one's own digits is
    // covered too.
    for (const char* code : {"EURUSD", "USDJPY", "XAUUSD", "BTCUSD", "AAPL"}) {
        SCOPED_TRACE(code);
        const auto prices = send([code](auto done) {
            PXMMarketNetwork::getSymbolsPriceWithSymbolsString(code, PXMResponseResult::modelClass<PXMSymbolDTO>(), done);
        }).records<PXMSymbolDTO>();
        // Exactly one record must answer a request for one code; front() below relies on it.
        ASSERT_EQ(prices.size(), 1u);
        const PXMSymbolDTO& latest = *prices.front();
        // The price is kept as the text the broker sent. Later checks compare closing prices with
        // it character by character, so a difference in trailing zeros fails as well.
        const std::string bid = latest.bid.value_or("");

        const auto detail = send([code](auto done) {
            PXMMarketNetwork::getMarketSymbolNewDetailWithModelClass(
                PXMResponseResult::modelClass<PXMSymbolDetailNewDTO>(), code, done);
        }).record<PXMSymbolDetailNewDTO>();
        ASSERT_TRUE(detail && detail->symbolTradeDetailsDTO && detail->symbolTradeInfoDTO);
        const auto& day = *detail->symbolTradeDetailsDTO;
        // Both ends belong to the range, so a price that is itself the day's low or high passes.
        // The lambda refers to the detail record, which lives until the end of the iteration.
        const auto inDay = [&day](const std::string& price) {
            return PXMMarketUtil::compare(day.l, price) <= 0 && PXMMarketUtil::compare(price, day.h) <= 0;
        };
        EXPECT_TRUE(inDay(bid)) << bid << " outside " << day.l.value_or("") << " to " << day.h.value_or("");
        // The day's change the server sends reads as the one a quote at that bid shows.
        ASSERT_EQ(detail->priceRiseFallList.size(), 3u);
        // Compares the texts the panel would show, not the raw figures, so a difference that
        // disappears in the display is accepted. Entry 2 of the list is the one set against the
        // day's change, which is why the size is asserted first.
        EXPECT_EQ(PXMQuotationDetailPriceChgView::volatilityFigure(detail->priceRiseFallList[2].volatility).text,
                  PXMQuotationDetailPriceChgView::dayFigure(bid, day.c).text);

        const auto candles = send([code](auto done) {
            PXMMarketNetwork::getKLineWithSymbolCode(code, "MINUTE5", 0, PXMResponseResult::modelClass<KLineDataDTO>(),
                                                     done);
        }).records<KLineDataDTO>();
        ASSERT_FALSE(candles.empty());
        // Were this to differ, the chart would jump when the first live quote arrived.
        EXPECT_EQ(candles.back()->closePrice, bid) << "the newest candle closes at the served price";
        for (const auto& candle : candles) {
            // A page can reach back before midnight, and those candles belong to earlier days,
            // whose prices may lie outside today's range.
            if (candle->time < dayStartMs) continue;
            // Checking the two extremes is enough to place the whole candle inside the range.
            EXPECT_TRUE(inDay(candle->highestPrice) && inDay(candle->lowestPrice))
                << "candle at " << candle->time << ": " << candle->lowestPrice << " to " << candle->highestPrice;
        }

        const auto line = send([code](auto done) {
            PXMMarketNetwork::getTimeSharingDiagramWithSymbolCode(code, PXMResponseResult::modelClass<PXMTimeDTO>(),
                                                                  done);
        }).record<PXMTimeDTO>();
        // The list must have an entry before back() is read below.
        ASSERT_TRUE(line && !line->selectKlineCacheSubList.empty());
        EXPECT_EQ(line->selectKlineCacheSubList.back()->price, bid) << "the newest minute point is the served price";
        for (const auto& tick : line->selectKlineCacheSubList) {
            // Points from before midnight are passed over for the same reason as the earlier
            // candles.
            if (tick->time >= dayStartMs) EXPECT_TRUE(inDay(tick->price)) << tick->price << " at " << tick->time;
        }

        const std::string spread = latest.u_spread();
        // An absent reduction becomes "", which the next check reports as a failure.
        const std::string diff = detail->priceDiff.value_or("");
        EXPECT_FALSE(spread.empty());
        // The test for an empty string is needed because all_of is true for an empty range.
        // Allowing digits alone also rules out a sign, a decimal point and an exponent.
        EXPECT_TRUE(!diff.empty() && std::all_of(diff.begin(), diff.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << "whole ticks: " << diff;
        // Strictly below: a reduction equal to the spread would leave a VIP with no spread at all.
        EXPECT_LT(PXMMarketUtil::compare(diff, spread), 0) << diff << " against a spread of " << spread;
    }
}

}  // namespace

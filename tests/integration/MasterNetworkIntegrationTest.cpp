/*
 * Sends the master requests to the test broker and checks both ends: what the broker recorded and
 * what the completion received. The helper send makes one request blocking, and feed builds on it
 * for answers that hold lists of orders. A table of cases covers methods, paths and parameters,
 * while the other tests cover requests refused locally, paging, sorting, filters and a single
 * master's orders. The signed-in user and the accounts sit in shared managers, so the fixture sets
 * the one and clears the other around each test.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBrokerFollow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using MasterRequests = PXMMasterNetwork;
using FollowAccountsAccess = PXMMetaTraderACTManagerTestAccess;

// Passed where a test looks only at the request sent or at the response code, and not at typed
// records.
const MasterRequests::ModelClass kMasterRaw;

class MasterNetworkIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken());
    }
    void TearDown() override {
        // One test puts an account into the shared manager. It is cleared here, also when that
        // test stops at a failed assertion, so that the case that publishes without an account
        // really finds none.
        FollowAccountsAccess::setAccounts(std::nullopt, std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    // Runs the request and waits until its completion has stored a result, which is then returned
    // by value. The request has to call its completion on a local failure too, as there would be
    // nothing to return otherwise.
    static PXMResponseResult send(const std::function<void(MasterRequests::Completion)>& request) {
        std::optional<PXMResponseResult> answer;
        request([&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&answer] { return answer.has_value(); });
        return *answer;
    }

    // The feed's records of one request.
    static std::vector<std::shared_ptr<const PXMMasterFollowListDTO>> feed(
        const std::function<void(const MasterRequests::ModelClass&, MasterRequests::Completion)>& request, bool* haveNext = nullptr) {
        // The caller's function gets the model class as well as the completion, so it picks the
        // endpoint while the records are always read as one type. A failed answer fails the test
        // with the server's message but does not end it, so callers that need records check for an
        // empty list.
        const PXMResponseResult result =
            send([&request](MasterRequests::Completion done) { request(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(), done); });
        EXPECT_TRUE(result.isSuccess()) << result.responseMessage().value_or("");
        // Written only for callers that passed a pointer; the others do not care whether more
        // pages follow.
        if (haveNext) *haveNext = result.haveNext();
        return result.records<PXMMasterFollowListDTO>();
    }
};

// One request and all that the broker should receive for it. The parameters are the complete set:
// they are compared for equality, so a key that is sent but not listed fails the case.
struct MasterEndpointCase {
    const char* name;
    std::function<void(MasterRequests::Completion)> request;
    const char* method;
    const char* path;
    Json parameters;
};

// The cases with empty values pin down which keys are left out and which are sent empty. A profile
// without id or title sends masterUserId as an empty text and drops masterType; an empty category
// or sort is dropped, but an empty symbol is sent. The title "null" counts as none. The two feed
// overloads differ in their texts before the page number: two mean category and sort, one means a
// symbol.
std::vector<MasterEndpointCase> masterEndpointCases() {
    return {
        {"ProfitDays", [](auto done) { MasterRequests::getProfitTimeWithModelClass(kMasterRaw, done); }, "GET",
         "/follow/master/profitRankingDate", Json::object()},
        {"ProfitRanking", [](auto done) { MasterRequests::profitRankingList(kMasterRaw, 2, 3, 20, done); }, "GET",
         "/follow/master/profitRankingList", {{"pageNum", "3"}, {"pageSize", "20"}, {"daysAgo", "2"}}},
        {"MasterRanking", [](auto done) { MasterRequests::geniusRankingList(kMasterRaw, "WEEK", done); }, "GET",
         "/follow/master/masterRankingList", {{"rankingRequest", "WEEK"}}},
        {"MasterInfoWithoutIdOrTitle", [](auto done) { MasterRequests::geniusGeniusInfo(kMasterRaw, std::nullopt, "", done); }, "GET",
         "/follow/master/masterInfo", {{"masterUserId", ""}}},
        {"MasterInfo", [](auto done) { MasterRequests::geniusGeniusInfo(kMasterRaw, "M-101", "MONTH", done); }, "GET",
         "/follow/master/masterInfo", {{"masterUserId", "M-101"}, {"masterType", "MONTH"}}},
        {"FeedWithoutCategoryOrSort", [](auto done) { MasterRequests::followListWithModelClass(kMasterRaw, "", "", 1, 20, done); },
         "GET", "/follow/order/orderList", {{"pageNum", "1"}, {"pageSize", "20"}}},
        {"FeedOfCategorySorted", [](auto done) { MasterRequests::followListWithModelClass(kMasterRaw, "FOREX", "PEOPLE", 2, 20, done); },
         "GET", "/follow/order/orderList",
         {{"pageNum", "2"}, {"pageSize", "20"}, {"category", "FOREX"}, {"orderCondition", "PEOPLE"}}},
        {"FeedOfSymbol", [](auto done) { MasterRequests::followListWithModelClass(kMasterRaw, "XAUUSD", 1, 20, done); }, "GET",
         "/follow/order/orderListBySymbolCode", {{"pageNum", "1"}, {"pageSize", "20"}, {"symbolCode", "XAUUSD"}}},
        {"FeedOfAnEmptySymbol", [](auto done) { MasterRequests::followListWithModelClass(kMasterRaw, "", 1, 20, done); }, "GET",
         "/follow/order/orderListBySymbolCode", {{"pageNum", "1"}, {"pageSize", "20"}, {"symbolCode", ""}}},
        {"LikedMasters", [](auto done) { MasterRequests::focusListWithModelClass(kMasterRaw, 1, 20, done); }, "GET",
         "/follow/likeMaster/followList", {{"pageNum", "1"}, {"pageSize", "20"}}},
        {"Like", [](auto done) { MasterRequests::focusGeniusWithfollowFlag(true, "M-102", done); }, "GET",
         "/follow/likeMaster/follow", {{"followFlag", "1"}, {"masterUserId", "M-102"}}},
        {"LatestOrders", [](auto done) { MasterRequests::geniusLatestOrderListWithModelClass(kMasterRaw, 1, 20, "M-103", done); },
         "GET", "/follow/order/masterOrderList",
         {{"pageNum", "1"}, {"pageSize", "20"}, {"masterUserId", "M-103"}, {"type", "NEW"}}},
        {"PastOrders", [](auto done) { MasterRequests::geniusHistoryOrderListWithModelClass(kMasterRaw, 2, 20, "M-103", done); }, "GET",
         "/follow/order/masterOrderList",
         {{"pageNum", "2"}, {"pageSize", "20"}, {"masterUserId", "M-103"}, {"type", "HISTORY"}}},
        {"PublishWithoutAccount", [](auto done) { MasterRequests::geniusPushOrderWithId("90017", done); }, "POST",
         "/follow/order/publishOrder", {{"openOrderId", "90017"}, {"accountId", ""}}},
        {"Detail", [](auto done) { MasterRequests::geniusOrderDetailWithModelClass(kMasterRaw, "FO-1001", done); }, "GET",
         "/follow/order/orderDetail", {{"followOrderId", "FO-1001"}}},
        {"MyPublishedOrders", [](auto done) { MasterRequests::geniusMyOrderListWithModelClass(kMasterRaw, true, 1, 20, done); }, "POST",
         "/follow/order/mineOrder", {{"mineOrderType", "PUBLISH"}, {"pageNum", "1"}, {"pageSize", "20"}}},
        {"MyCopiedOrders", [](auto done) { MasterRequests::geniusMyOrderListWithModelClass(kMasterRaw, false, 2, 20, done); }, "POST",
         "/follow/order/mineOrder", {{"mineOrderType", "FOLLOW"}, {"pageNum", "2"}, {"pageSize", "20"}}},
        {"AwardPopUp", [](auto done) { MasterRequests::geniusEjectWithModelClass(kMasterRaw, done); }, "GET",
         "/follow/master/masterEject", Json::object()},
        {"ProfitPopUp", [](auto done) { MasterRequests::getProfitRankingPopupWithModelClass(kMasterRaw, done); }, "GET",
         "/follow/master/profitRankingPopup", Json::object()},
        {"TitleHistory", [](auto done) { MasterRequests::beGeniusHistoryWithModelClass(kMasterRaw, true, 1, 20, done); }, "GET",
         "/follow/master/beMasterHistory", {{"masterType", "MONTH"}, {"pageNum", "1"}, {"pageSize", "20"}}},
        {"Progress", [](auto done) { MasterRequests::geniusAlternativeProgressWithModelClass(kMasterRaw, done); }, "GET",
         "/follow/master/masterAlternativeProgress", Json::object()},
        {"Mine", [](auto done) { MasterRequests::geniusInfoMineWithModelClass(kMasterRaw, done); }, "GET", "/follow/master/mine",
         Json::object()},
        {"DailyFiguresWithAPlaceholderTitle",
         [](auto done) { MasterRequests::geniusDailyTradeDataWithModelClass(kMasterRaw, "null", "M-104", done); }, "GET",
         "/follow/master/dailyTradeData", {{"masterUserId", "M-104"}}},
        {"DailyFigures", [](auto done) { MasterRequests::geniusDailyTradeDataWithModelClass(kMasterRaw, "WEEK", "M-104", done); }, "GET",
         "/follow/master/dailyTradeData", {{"masterUserId", "M-104"}, {"masterType", "WEEK"}}},
        {"PortfolioWithAnEmptyTitle", [](auto done) { MasterRequests::geniusportfolioWithModelClass(kMasterRaw, "", "M-105", done); },
         "GET", "/follow/master/portfolio", {{"masterUserId", "M-105"}}},
    };
}

// What each request sends, as the broker reads it (numbers and the like
// flag arrive as texts, the flag as "1").
TEST_F(MasterNetworkIntegrationTest, EachRequestSendsItsMethodAndParameters) {
    // Endpoints whose screens come later answer with nothing, so that the
    // broker records what reached it.
    for (const MasterEndpointCase& c : masterEndpointCases()) {
        // Only these paths get the bare success answer. The order lists, the order detail and the
        // user's own orders keep the handlers the broker already has.
        if (std::string(c.path).starts_with("/follow/master/") || std::string(c.path).starts_with("/follow/like") ||
            std::string(c.path) == "/follow/order/publishOrder") {
            broker().on(c.method, c.path, [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success"); });
        }
    }
    std::set<std::string> paths;
    for (const MasterEndpointCase& c : masterEndpointCases()) {
        SCOPED_TRACE(c.name);
        // The result is dropped, as only what the broker recorded matters here. Since send waits
        // for the answer, the last request on a path belongs to this case even when two cases
        // share the path.
        send(c.request);
        const TestBrokerRequest* sent = broker().lastRequest(c.path);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->recorded.method, c.method);
        // An ordered_json object compares its keys in the order they were added, a plain json
        // object sorts them. Passing both sides through text into the plain type makes the order
        // of sending irrelevant, so daysAgo before or after pageNum is equal.
        EXPECT_EQ(nlohmann::json::parse(sent->parameters.dump()), nlohmann::json::parse(c.parameters.dump()));
        paths.insert(std::string(c.method) + " " + c.path);
    }
    // The set keeps one entry for each method and path: six of the paths are used by two cases, so
    // the 25 cases come down to 19.
    EXPECT_EQ(paths.size(), 19u) << "every endpoint but the two of a master's orders, which share one path";

    // The account is no argument of the publish call but comes from the shared account manager.
    // The table sent an empty accountId because none was set; with L-7 in place the same call has
    // to send that.
    FollowAccountsAccess::setAccounts(FollowAccountsAccess::account("L-7"), std::nullopt);
    send([](auto done) { MasterRequests::geniusPushOrderWithId("90018", done); });
    EXPECT_EQ(broker().lastRequest("/follow/order/publishOrder")->parameter("accountId"), "L-7");
}

// A request that names no order or master is not sent: it fails locally,
// which its screen shows as the network-error state.
TEST_F(MasterNetworkIntegrationTest, ARequestWithoutItsIdentifierIsNotSent) {
    // An absent identifier and an empty one are refused alike, so the detail request is tried with
    // both.
    const std::vector<std::function<void(MasterRequests::Completion)>> requests = {
        [](auto done) { MasterRequests::geniusOrderDetailWithModelClass(kMasterRaw, std::nullopt, done); },
        [](auto done) { MasterRequests::geniusOrderDetailWithModelClass(kMasterRaw, "", done); },
        [](auto done) { MasterRequests::geniusPushOrderWithId(std::nullopt, done); },
        [](auto done) { MasterRequests::focusGeniusWithfollowFlag(false, "", done); },
        [](auto done) { MasterRequests::geniusLatestOrderListWithModelClass(kMasterRaw, 1, 20, std::nullopt, done); },
        [](auto done) { MasterRequests::geniusRankingList(kMasterRaw, "", done); },
    };
    for (const auto& request : requests) {
        // The completion still runs, with the local failure code in place of a server status, so a
        // waiting screen gets its answer.
        EXPECT_EQ(send(request).responseCode(), PXMResponseResult::kCodeLocalFailure);
    }
    // The session's own refresh may ask for the user's copy-trading state meanwhile.
    for (const TestBrokerRequest& sent : broker().requests()) {
        // Requests outside the follow paths pass, and so does the one path of the session's
        // refresh; any other follow request means that an identifier was not checked.
        EXPECT_TRUE(!sent.recorded.path.starts_with("/follow/") || sent.recorded.path == "/follow/master/mine")
            << sent.recorded.path;
    }
}

// The 45 orders come as pages of 20, 20 and 5, and only the first two report that more follow. The
// pages are asked for without a category, so together they have to hold every order.
TEST_F(MasterNetworkIntegrationTest, TheFeedPagesSortsAndFiltersTheBrokersOrders) {
    bool haveNext = false;
    std::set<std::string> seen;
    std::vector<std::string> byTime;
    for (int64_t page = 1; page <= 3; ++page) {
        const auto records = feed(
            [page](const MasterRequests::ModelClass& model, MasterRequests::Completion done) {
                MasterRequests::followListWithModelClass(model, std::nullopt, "TIME", page, 20, done);
            },
            &haveNext);
        EXPECT_EQ(records.size(), page < 3 ? 20u : 5u) << "page " << page;
        EXPECT_EQ(haveNext, page < 3) << "page " << page;
        for (const auto& record : records) {
            // A set, so that an order handed out on two pages counts once and leaves the total
            // short of the broker's number.
            seen.insert(record->followOrderId);
            byTime.push_back(record->openTime);
        }
    }
    EXPECT_EQ(seen.size(), TestBrokerFollow::kOrderCount);
    // Read from the back the times must rise, which means that they fall from the front. They are
    // compared as texts across all three pages, so the order has to hold over the page breaks too;
    // equal times are allowed.
    EXPECT_TRUE(std::is_sorted(byTime.rbegin(), byTime.rend())) << "newest first";

    const auto people = feed([](const MasterRequests::ModelClass& model, MasterRequests::Completion done) {
        MasterRequests::followListWithModelClass(model, "", "PEOPLE", 1, 20, done);
    });
    ASSERT_EQ(people.size(), 20u);
    // Starts at 1 because each record is compared with the one before it. Equal counts may follow
    // each other in any order.
    for (std::size_t at = 1; at < people.size(); ++at) {
        EXPECT_GE(people[at - 1]->followPeopleCount, people[at]->followPeopleCount);
    }

    const auto metals = feed([](const MasterRequests::ModelClass& model, MasterRequests::Completion done) {
        MasterRequests::followListWithModelClass(model, "METAL", "PROFIT", 1, 20, done);
    });
    // The loop below would pass on an empty list without checking anything, so an empty answer
    // ends the test here.
    ASSERT_FALSE(metals.empty());
    // Category and sort go out in one request, but only the filter is checked here; the order by
    // profit is not.
    for (const auto& record : metals) EXPECT_TRUE(record->symbol == "XAUUSD" || record->symbol == "XAGUSD");

    // Re-priced on arrival from the prices the broker sent, near its feed's.
    const auto gold = feed([](const MasterRequests::ModelClass& model, MasterRequests::Completion done) {
        MasterRequests::followListWithModelClass(model, "XAUUSD", 1, 20, done);
    });
    ASSERT_FALSE(gold.empty());
    for (const auto& record : gold) {
        EXPECT_EQ(record->symbol, "XAUUSD");
        EXPECT_FALSE(record->alreadyCloseAll);
        // Each order is priced at the side where it would be closed, so a buy shows the lower
        // price of 2034.56 and a sell the higher one of 2034.86, 0.30 apart.
        EXPECT_EQ(record->currentPrice, record->isBuy() ? "2034.56" : "2034.86");
        EXPECT_FALSE(record->u_priceChangeRate.empty());
    }

    // An unknown sort is not stopped before sending, unlike an empty identifier: the broker itself
    // turns it down, hence the 400 instead of the local failure code.
    EXPECT_EQ(send([](auto done) {
                  MasterRequests::followListWithModelClass(kMasterRaw, "", "SIDEWAYS", 1, 20, done);
              }).responseCode(),
              400);
}

// A master's orders are split by state over two requests: those still open and those wholly
// closed. Both must bring some, or the loops over them would prove nothing.
TEST_F(MasterNetworkIntegrationTest, AMastersOrdersAndOneOrdersDetail) {
    const auto current = feed([](const MasterRequests::ModelClass& model, MasterRequests::Completion done) {
        MasterRequests::geniusLatestOrderListWithModelClass(model, 1, 20, "M-101", done);
    });
    const auto past = feed([](const MasterRequests::ModelClass& model, MasterRequests::Completion done) {
        MasterRequests::geniusHistoryOrderListWithModelClass(model, 1, 20, "M-101", done);
    });
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(past.empty());
    for (const auto& record : current) EXPECT_FALSE(record->alreadyCloseAll);
    for (const auto& record : past) {
        EXPECT_TRUE(record->alreadyCloseAll);
        // For an order closed in full the volume shown is the one it was opened with, not a
        // remainder of zero.
        EXPECT_EQ(record->volume(), record->openVolume);
    }
    // Each list fits in its one page of 20, so the sum is complete. Taking every sixth of 45 gives
    // 8 when the count begins at one of the first three, as in 1, 7, 13, 19, 25, 31, 37, 43.
    EXPECT_EQ(current.size() + past.size(), 8u) << "every sixth of the 45 orders";

    // Read with the same record type as the lists, but as a single record, so the detail answer
    // has to be one object and not a page.
    const PXMResponseResult detail = send([](auto done) {
        MasterRequests::geniusOrderDetailWithModelClass(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(), "FO-1007", done);
    });
    ASSERT_NE(detail.record<PXMMasterFollowListDTO>(), nullptr);
    EXPECT_EQ(detail.record<PXMMasterFollowListDTO>()->nickname, "Aurora Trades");
    // The id is not empty, so the request does go out, and the 404 is the broker's own answer to
    // an order it does not know.
    EXPECT_EQ(send([](auto done) { MasterRequests::geniusOrderDetailWithModelClass(kMasterRaw, "FO-9999", done); }).responseCode(), 404);
}

}  // namespace

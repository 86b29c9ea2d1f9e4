#include "IntegrationBrokerTest.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "core/RunLoop.h"
#include "net/HttpTask.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Completion = PXMMetaTraderNetwork::Completion;
using Network = PXMMetaTraderNetwork;
using std::nullopt;

class TradeEndpointsIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        const auto ok = [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success"); };
        for (const char* path : {"/trade/order/open", "/trade/pending/add", "/trade/order/close"}) {
            broker().on("POST", path, ok);
        }
        for (const char* path : {"/trade/order/update", "/trade/pending/cancel", "/trade/pending/update"}) {
            broker().on("PUT", path, ok);
        }
        for (const char* path :
             {"/trade/query/closePosition/profit", "/trade/query/holdPositionRealtime/list", "/trade/symbol/info",
              "/trade/query/holdPosition/detail", "/trade/query/closePosition/list", "/trade/query/closePosition/detail",
              "/trade/query/pendingRealtime/list", "/trade/query/capitalFlow/list",
              "/trade/query/closePosition/unread"}) {
            broker().on("GET", path, ok);
        }
    }
    void TearDown() override {
        PXMMetaTraderACTManager::shardManager().reset();
        IntegrationBrokerTest::TearDown();
    }

    const TestBrokerRequest& send(const std::function<void(Completion)>& request) {
        const std::size_t before = broker().requests().size();
        bool answered = false;
        request([&answered](const PXMResponseResult&) { answered = true; });
        waitFor([&] { return answered; });
        EXPECT_EQ(broker().requests().size(), before + 1);
        return broker().requests().back();
    }
};

struct TradeEndpointCase {
    const char* label;
    std::function<void(Completion)> request;
    const char* method;
    const char* path;
    Json parameters;
};

TEST_F(TradeEndpointsIntegrationTest, EachCallSendsItsMethodPathAndParameters) {
    const Network::ModelClass none;
    const std::vector<TradeEndpointCase> cases = {
        {"market order with everything",
         [&](Completion done) {
             Network::openOrderWithSymbolCode("EURUSD", 1, "0.10", "1.1050", "1.2", "1.0", "m-9", "rp-3", none, done);
         },
         "POST", "/trade/order/open",
         {{"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "0.10"}, {"price", "1.1050"}, {"sl", "1.2"},
          {"tp", "1.0"}, {"copyId", "m-9"}, {"userRedpackageId", "rp-3"}}},
        {"market order leaves out empty levels, copy and coupon",
         [&](Completion done) {
             Network::openOrderWithSymbolCode("XAUUSD", 0, "1", "2000", "", "", "", "", none, done);
         },
         "POST", "/trade/order/open",
         {{"symbol", "XAUUSD"}, {"direction", "BUY"}, {"volume", "1"}, {"price", "2000"}}},
        {"market order of an unknown side buys, absent texts left out",
         [&](Completion done) {
             Network::openOrderWithSymbolCode(nullopt, 7, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt, none,
                                              done);
         },
         "POST", "/trade/order/open", {{"direction", "BUY"}}},
        {"pending order sends an empty level as it is",
         [&](Completion done) {
             Network::addPendingOrderWithSymbolCode("EURUSD", 1, "0.5", "1.2000", "", nullopt, none, done);
         },
         "POST", "/trade/pending/add",
         {{"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "0.5"}, {"pendingPrice", "1.2000"}, {"sl", ""}}},
        {"close of part of a position",
         [&](Completion done) { Network::closePositionOrderWithOrderId("7001", "0.3", "1.1050", none, done); },
         "POST", "/trade/order/close", {{"orderId", "7001"}, {"volume", "0.3"}, {"price", "1.1050"}}},
        {"close with nothing given", [&](Completion done) {
             Network::closePositionOrderWithOrderId(nullopt, nullopt, nullopt, none, done);
         },
         "POST", "/trade/order/close", Json::object()},
        {"realised profit of a closing deal",
         [&](Completion done) { Network::getClosePositionProfitWithOrderId("88001", none, done); },
         "GET", "/trade/query/closePosition/profit", {{"orderId", "88001"}}},
        {"realised profit without a deal still names the key",
         [&](Completion done) { Network::getClosePositionProfitWithOrderId(nullopt, none, done); },
         "GET", "/trade/query/closePosition/profit", {{"orderId", ""}}},
        {"open positions",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass(none, done); },
         "GET", "/trade/query/holdPositionRealtime/list", Json::object()},
        {"levels left out mean none",
         [&](Completion done) { Network::updateOrderWithOrderID("7001", nullopt, "1.2", none, done); },
         "PUT", "/trade/order/update", {{"orderId", "7001"}, {"sl", "0"}, {"tp", "1.2"}}},
        {"empty levels travel as they are",
         [&](Completion done) { Network::updateOrderWithOrderID("7001", "", "0", none, done); },
         "PUT", "/trade/order/update", {{"orderId", "7001"}, {"sl", ""}, {"tp", "0"}}},
        {"cancel of a pending order",
         [&](Completion done) { Network::cancelPendingOrderWithOrderId("7003", none, done); },
         "PUT", "/trade/pending/cancel", {{"orderId", "7003"}}},
        {"change of a pending order keeps an empty level",
         [&](Completion done) { Network::updatePendingOrderWithOrderId("7003", "1.0800", "", nullopt, none, done); },
         "PUT", "/trade/pending/update", {{"orderId", "7003"}, {"pendingPrice", "1.0800"}, {"sl", ""}}},
        {"trading conditions of a symbol",
         [&](Completion done) { Network::getMTSymbolInfo("XAUUSD", none, done); },
         "GET", "/trade/symbol/info", {{"symbolCode", "XAUUSD"}}},
        {"one position without an order still names the key",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getHoldPositionDetail(nullopt, none, done); },
         "GET", "/trade/query/holdPosition/detail", {{"orderId", ""}}},
        {"first page of closed deals: zeros left out",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getClosePositionListFrom(0, 0, 20, 0, none, done); },
         "GET", "/trade/query/closePosition/list", {{"pageSize", "20"}}},
        {"closed deals of a time range",
         [&](Completion done) {
             PXMMetaTraderQueryNetwork::getClosePositionListFrom(1765000000000.0, 3, 20, 1765086400000.0, none, done);
         },
         "GET", "/trade/query/closePosition/list",
         {{"from", "1765000000000"}, {"page", "3"}, {"pageSize", "20"}, {"to", "1765086400000"}}},
        {"one closed deal",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getClosePositionDetail(8800001, none, done); },
         "GET", "/trade/query/closePosition/detail", {{"dealId", "8800001"}}},
        {"pending orders",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getPendingListWithModelClass(none, done); },
         "GET", "/trade/query/pendingRealtime/list", Json::object()},
        {"fund flow with nothing given",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getCapitalListFrom(0, 0, 0, 0, none, done); },
         "GET", "/trade/query/capitalFlow/list", Json::object()},
        {"fund flow page 2",
         [&](Completion done) { PXMMetaTraderQueryNetwork::getCapitalListFrom(0, 2, 20, 0, none, done); },
         "GET", "/trade/query/capitalFlow/list", {{"page", "2"}, {"pageSize", "20"}}},
        {"unread state", [&](Completion done) { PXMMetaTraderQueryNetwork::getUnreadClosePosition(done); },
         "GET", "/trade/query/closePosition/unread", Json::object()},
    };
    for (const TradeEndpointCase& c : cases) {
        SCOPED_TRACE(c.label);
        const TestBrokerRequest& request = send(c.request);
        EXPECT_EQ(request.recorded.method, c.method);
        EXPECT_EQ(request.recorded.path, c.path);
        EXPECT_EQ(nlohmann::json(request.parameters), nlohmann::json(c.parameters));
        if (std::string(c.method) != "GET") {
            EXPECT_TRUE(request.plainText.has_value()) << "bodies travel enciphered";
        }
    }
}

TEST_F(TradeEndpointsIntegrationTest, EveryCallCarriesTheCurrentAccount) {
    PXMMetaTraderACTManagerTestAccess::setAccounts(nullopt, PXMMetaTraderACTManagerTestAccess::account("D-77"));
    // The change of account is told to the service's listeners, which a
    // started application leaves behind for the process (one of them asks
    // for the welcome bonus): the calls are counted once those have been
    // told and what they asked for has answered.
    core::RunLoop::main().drain();
    waitFor([] { return net::HttpTask::runningCount() == 0; });
    const Network::ModelClass none;
    const std::vector<std::function<void(Completion)>> requests = {
        [&](Completion done) { Network::openOrderWithSymbolCode("EURUSD", 0, "1", "1", "", "", "", "", none, done); },
        [&](Completion done) { Network::updateOrderWithOrderID("1", "1", "2", none, done); },
        [&](Completion done) { Network::cancelPendingOrderWithOrderId("1", none, done); },
        [&](Completion done) { Network::updatePendingOrderWithOrderId("1", "1", "", "", none, done); },
        [&](Completion done) { Network::getMTSymbolInfo("EURUSD", none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getHoldPositionDetail("1", none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getClosePositionListFrom(1, 1, 20, 2, none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getClosePositionDetail(1, none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getPendingListWithModelClass(none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getCapitalListFrom(1, 1, 20, 2, none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getUnreadClosePosition(done); },
        [&](Completion done) { Network::addPendingOrderWithSymbolCode("EURUSD", 0, "1", "1", "", "", none, done); },
        [&](Completion done) { Network::closePositionOrderWithOrderId("1", "1", "1", none, done); },
        [&](Completion done) { Network::getClosePositionProfitWithOrderId("1", none, done); },
        [&](Completion done) { PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass(none, done); },
    };
    for (const auto& request : requests) {
        const TestBrokerRequest& sent = send(request);
        SCOPED_TRACE(sent.recorded.path);
        EXPECT_EQ(sent.parameter("accountId"), std::optional<std::string>("D-77"));
        ASSERT_FALSE(sent.parameters.empty());
        EXPECT_EQ(sent.parameters.begin().key(), "accountId") << "the account comes first";
    }
}

}  // namespace

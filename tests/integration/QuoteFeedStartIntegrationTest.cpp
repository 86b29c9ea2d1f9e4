/*
 * Launches the application against the test broker and checks which market topics its quote feed
 * listens to as the trading accounts change. Each step sets the accounts, runs the work that is
 * due, and compares the broker's list of subscriptions with the expected one. Without an account
 * the topics carry no group; otherwise they carry the group of the current account.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FeedAccountsAccess = PXMMetaTraderACTManagerTestAccess;

// The application launched against the broker: its start opens the quote
// feed, and the feed's topics follow the trading account's group.
class QuoteFeedStartIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        AppDelegate::setRouteOpener([](const std::string&, bool) { return true; });
    }
    void TearDown() override {
        // The socket and the account store are shared by the whole process, so both are emptied
        // here; otherwise a later test would begin with this one's accounts.
        PXMMarketSocketTestAccess::forgetConnection(PXMMarketSocket::sharedInstance());
        FeedAccountsAccess::setAccounts(std::nullopt, std::nullopt);
        LaunchedAppTest::TearDown();
    }

    std::vector<std::string> destinations() {
        std::vector<std::string> topics;
        for (const auto& subscription : broker().market().subscriptions()) topics.push_back(subscription.destination);
        return topics;
    }
    void waitForTopics(const std::vector<std::string>& topics) {
        // The match is exact and in order, so a topic left over from the former group keeps the
        // wait going. The second comparison prints both lists when they differ.
        waitFor([&] { return destinations() == topics; });
        EXPECT_EQ(destinations(), topics);
    }
};

TEST_F(QuoteFeedStartIntegrationTest, TheStartOpensTheFeedAndItsTopicsFollowTheCurrentAccount) {
    launch();
    waitForTopics({"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"});

    FeedAccountsAccess::setAccounts(std::nullopt, FeedAccountsAccess::account("8002", "demo-2"));
    advance(0);
    waitForTopics({"/topic/latest_quotation/group/demo-2/*.*", "/topic/exchange_rate/group/demo-2/*"});

    // Both kinds of account are set now, live first and demo second, and the topics name live-7:
    // the live account's group goes before demo-2.
    FeedAccountsAccess::setAccounts(FeedAccountsAccess::account("8001", "live-7"),
                                    FeedAccountsAccess::account("8002", "demo-2"));
    advance(0);
    waitForTopics({"/topic/latest_quotation/group/live-7/*.*", "/topic/exchange_rate/group/live-7/*"});

    FeedAccountsAccess::setAccounts(std::nullopt, std::nullopt);
    advance(0);
    waitForTopics({"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"});
}

}  // namespace

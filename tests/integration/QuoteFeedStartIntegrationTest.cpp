#include "IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "SceneDelegate.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"

#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "sdk/FacebookEvents.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "sdk/SocialShare.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FeedAccountsAccess = PXMMetaTraderACTManagerTestAccess;

// The application launched against the broker: its start opens the quote
// feed, and the feed's topics follow the trading account's group.
class QuoteFeedStartIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        liveChat_ = sdk::LiveChatStandIn::install();
        push_ = sdk::PushMessagingStandIn::install();
        facebook_ = sdk::FacebookEventsStandIn::install();
        social_ = sdk::SocialShareStandIn::install();
        AppDelegate::setRouteOpener([](const std::string&, bool) { return true; });
    }
    void TearDown() override {
        PXMMarketSocketTestAccess::forgetConnection(PXMMarketSocket::sharedInstance());
        AppDelegate::setRouteOpener({});
        ui::Application::shared().setDelegate(nullptr);
        FeedAccountsAccess::setAccounts(std::nullopt, std::nullopt);
        core::RunLoop::main().drain();
        appDelegate_.reset();
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    void launch() {
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        scene_.sceneWillConnect();
    }

    std::vector<std::string> destinations() {
        std::vector<std::string> topics;
        for (const auto& subscription : broker().market().subscriptions()) topics.push_back(subscription.destination);
        return topics;
    }
    void waitForTopics(const std::vector<std::string>& topics) {
        waitFor([&] { return destinations() == topics; });
        EXPECT_EQ(destinations(), topics);
    }


    std::shared_ptr<sdk::LiveChatStandIn> liveChat_;
    std::shared_ptr<sdk::PushMessagingStandIn> push_;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook_;
    std::shared_ptr<sdk::SocialShareStandIn> social_;
    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
};

TEST_F(QuoteFeedStartIntegrationTest, TheStartOpensTheFeedAndItsTopicsFollowTheCurrentAccount) {
    launch();
    waitForTopics({"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"});

    FeedAccountsAccess::setAccounts(std::nullopt, FeedAccountsAccess::account("8002", "demo-2"));
    advance(0);
    waitForTopics({"/topic/latest_quotation/group/demo-2/*.*", "/topic/exchange_rate/group/demo-2/*"});

    FeedAccountsAccess::setAccounts(FeedAccountsAccess::account("8001", "live-7"),
                                    FeedAccountsAccess::account("8002", "demo-2"));
    advance(0);
    waitForTopics({"/topic/latest_quotation/group/live-7/*.*", "/topic/exchange_rate/group/live-7/*"});

    FeedAccountsAccess::setAccounts(std::nullopt, std::nullopt);
    advance(0);
    waitForTopics({"/topic/latest_quotation/*.*", "/topic/exchange_rate/*"});
}

}  // namespace

/*
 * Installs the app delegate against the test broker, connects a scene and checks which symbol
 * lists the market manager ends up holding. The single test runs a start, a sign-in by token and a
 * sign-out, and after each step polls the manager until the expected list is in place. The
 * managers, the user defaults and the application are shared by the whole process, so set-up and
 * tear-down both clear what a launch leaves in them.
 */
#include "IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "SceneDelegate.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/UserNotificationCenter.h"
#include "sdk/CallLog.h"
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

// The application launched against the broker: its start loads the
// category list and the watchlist, and a sign-in brings the user's own list.
class MarketStartIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // Removed here and again in tear-down, so that a stored list found after the launch was
        // written by this launch and not by an earlier test.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
        sdk::CallLog::shared().clear();
        liveChat_ = sdk::LiveChatStandIn::install();
        push_ = sdk::PushMessagingStandIn::install();
        facebook_ = sdk::FacebookEventsStandIn::install();
        social_ = sdk::SocialShareStandIn::install();
        core::UserNotificationCenter::current().reset();
        // Every route is reported as opened while nothing is shown for it.
        AppDelegate::setRouteOpener([](const std::string&, bool) { return true; });
    }
    void TearDown() override {
        AppDelegate::setRouteOpener({});
        ui::Application::shared().setDelegate(nullptr);
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().updateAccounts(std::nullopt, std::nullopt);
        // What the sign-out and the account reset queued runs here, while the delegate member
        // still holds its object.
        core::RunLoop::main().drain();
        appDelegate_.reset();
        core::UserNotificationCenter::current().reset();
        core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
        IntegrationBrokerTest::TearDown();
    }

    void launch() {
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        scene_.sceneWillConnect();
    }

    // An absent list and an empty one both give an empty vector, so a caller that must tell them
    // apart asks isWatchListLoaded too. A symbol without a code stays in the result as an empty
    // text and so still spoils a comparison.
    static std::vector<std::string> watchedCodes() {
        std::vector<std::string> codes;
        if (const auto& list = PXMMarketManager::sharedInstance().watchList()) {
            for (const auto& symbol : *list) codes.push_back(symbol->symbolCode.value_or(""));
        }
        return codes;
    }

    std::shared_ptr<sdk::LiveChatStandIn> liveChat_;
    std::shared_ptr<sdk::PushMessagingStandIn> push_;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook_;
    std::shared_ptr<sdk::SocialShareStandIn> social_;
    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
};

TEST_F(MarketStartIntegrationTest, TheStartLoadsTheListsAndASignInTheUsersWatchList) {
    launch();
    auto& markets = PXMMarketManager::sharedInstance();
    // The two lists load independently, so the wait asks for both before either is read.
    waitFor([&markets] { return markets.categorySymbolList().has_value() && markets.isWatchListLoaded(); });
    EXPECT_EQ(markets.categorySymbolList()->size(), 7u);
    EXPECT_EQ(watchedCodes(), TestBrokerMarkets::defaultWatchList());
    EXPECT_TRUE(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey));

    // The token is all the test hands over; the reload of the watchlist has to follow from it.
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kOtherUserId));
    waitFor([] { return watchedCodes() == std::vector<std::string>{"USOIL", "NAS100"}; });

    PXMUserManager::sharedManager().logout();
    waitFor([] { return watchedCodes() == TestBrokerMarkets::defaultWatchList(); });
}

}  // namespace

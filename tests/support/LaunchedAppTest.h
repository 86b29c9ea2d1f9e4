#pragma once

#include "integration/IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/KeyChainManager.h"
#include "SceneDelegate.h"
#include "support/PXMUserManagerTestAccess.h"

#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "sdk/CallLog.h"
#include "sdk/FacebookEvents.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "sdk/SocialShare.h"
#include "ui/window/Application.h"

#include <memory>
#include <optional>
#include <string_view>

// The application launched against the local test broker as the client
// starts on a device: the outside services' stand-ins installed, deep links
// going to the app's own router, the application delegate's launch and the
// scene's connection. Afterwards the user is signed out, the trading-account
// service forgets its accounts, pop-ups on show or waiting are dropped and the
// application delegate goes, so that no test sees the last one's session.
// Only the integration suites include it: it is built on their broker fixture.
class LaunchedAppTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        sdk::CallLog::shared().clear();
        liveChat_ = sdk::LiveChatStandIn::install();
        push_ = sdk::PushMessagingStandIn::install();
        facebook_ = sdk::FacebookEventsStandIn::install();
        social_ = sdk::SocialShareStandIn::install();
        AppDelegate::setRouteOpener({});
    }
    void TearDown() override {
        removeAlerts();
        AppDelegate::setRouteOpener({});
        ui::Application::shared().setDelegate(nullptr);
        if (session().isLogin()) session().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
        appDelegate_.reset();
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    // Starts the client with whatever session the keychain holds.
    void launch() {
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        scene_.sceneWillConnect();
    }
    // Starts the client as a user who is signed out starts it: no stored token.
    void launchSignedOut() {
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        PXMUserManagerTestAccess::relaunch();
        launch();
    }
    // The network reported reachable through Wi-Fi until the test ends.
    static void reachableViaWiFi() {
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }
    // How many requests the broker has recorded to the path.
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
    // Drops the pop-ups on show and those waiting their turn.
    static void removeAlerts() {
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
    }

    std::shared_ptr<sdk::LiveChatStandIn> liveChat_;
    std::shared_ptr<sdk::PushMessagingStandIn> push_;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook_;
    std::shared_ptr<sdk::SocialShareStandIn> social_;
    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
};

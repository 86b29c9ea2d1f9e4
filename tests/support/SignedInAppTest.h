#pragma once

#include "integration/IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/KeyChainManager.h"
#include "SceneDelegate.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "src_ui/ShownTexts.h"

#include "core/RunLoop.h"
#include "host/flow/FlowSelector.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Application.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The client started signed out against the local test broker (the
// application delegate's launch and the scene's connection), in which a test
// signs a broker user in as the session does after sign-in: the token, then
// the user's trading accounts, capital and positions loaded. Afterwards the
// pop-ups on show or waiting are dropped, the user is signed out and the
// trading-account service forgets its accounts, so that no test sees the last
// one's session. Only the integration suites include it: it is built on their
// broker fixture.
class SignedInAppTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        PXMUserManagerTestAccess::relaunch();
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        scene_.sceneWillConnect();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        ui::Application::shared().setDelegate(nullptr);
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
        appDelegate_.reset();
        IntegrationBrokerTest::TearDown();
    }

    // Signs the broker's user in and waits until the account service has
    // loaded the user's accounts and everything that follows from them.
    static void signIn(const std::string& userId) {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
        bool listed = false;
        PXMMetaTraderACTManager::shardManager().getMTAccountList(
            [&listed](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed; });
        waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
    // The signed-in sample user's VIP trial notice, told once on the Me tab's
    // first showing, is closed as a person closes it; a later showing of the
    // tab has none to wait for.
    void closeVipTrialNotice() {
        constexpr const char* kClose = "Got it";
        constexpr int kSteps = 12;
        constexpr int64_t kStepMs = 250;
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        for (int step = 0; step < kSteps && !isShown(kClose); ++step) {
            advance(kStepMs);
            core::runUntil([] { return isShown(kClose); }, kStepMs);
        }
        const auto close = shownElements(host::FlowSelector(kClose));
        if (!close.empty()) {
            ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()).tapAt(close.front().frame.center());
        }
    }
    // How many requests the broker has recorded to the path.
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }

    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
};

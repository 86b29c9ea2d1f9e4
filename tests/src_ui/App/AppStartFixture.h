#pragma once

#include "AppDelegate.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMScreenBrightManager.h"
#include "Request/PXMBaseNetwork.h"
#include "core/AdvertisingIdentifier.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"
#include "sdk/CallLog.h"
#include "sdk/FacebookEvents.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "sdk/SocialShare.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/scroll/ScrollView.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"

#include <memory>
#include <string>
#include <vector>

// A launched application on the manual clock with fresh outside-service
// stand-ins, its own user defaults and a recording route opener; the
// session, the trading accounts, the platform stand-ins and the scroll
// views' process-wide rule go back to their first state afterwards.
class AppStartFixture : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        ui::Screen::main().restoreDefaults();
        sdk::CallLog::shared().clear();
        liveChat = sdk::LiveChatStandIn::install();
        push = sdk::PushMessagingStandIn::install();
        facebook = sdk::FacebookEventsStandIn::install();
        social = sdk::SocialShareStandIn::install();
        core::UserNotificationCenter::current().reset();
        core::AdvertisingIdentifier::shared().reset();
        // The opener captures this fixture, so TearDown has to replace it before the fixture is
        // gone. It answers true for every address, and the flag passed with it is not recorded.
        AppDelegate::setRouteOpener([this](const std::string& url, bool) {
            opened.push_back(url);
            return true;
        });
        appDelegate = AppDelegate::install();
    }

    void TearDown() override {
        sdk::CallLog::shared().setObserver({});
        AppDelegate::setRouteOpener({});
        PXMBaseNetwork::setAccountRestrictedHandler(nullptr);
        // Takes the front task afresh on each pass, because removing one changes the list being
        // walked.
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        ui::Application::shared().setDelegate(nullptr);
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        PXMUserManager::sharedManager().updateCounters({});
        PXMMetaTraderACTManager::shardManager().reset();
        PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
        // Runs what the steps above may have queued while the delegate still exists; the fixture
        // lets go of it only on the next line.
        core::RunLoop::main().drain();
        appDelegate.reset();
        core::UserNotificationCenter::current().reset();
        core::AdvertisingIdentifier::shared().reset();
        PXMScreenBrightManager::sharedManager().endNotifing();
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Screen::main().restoreDefaults();
        // The launch gives every scroll view of the process the app's
        // pan-back rule; tests of other screens start without it.
        ui::ScrollView::setSimultaneousRecognitionRule({});
        ManualClockTest::TearDown();
    }

    static const std::vector<std::string>& calls() { return sdk::CallLog::shared().calls(); }

    TemporaryFolder folder;
    std::shared_ptr<sdk::LiveChatStandIn> liveChat;
    std::shared_ptr<sdk::PushMessagingStandIn> push;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook;
    std::shared_ptr<sdk::SocialShareStandIn> social;
    std::shared_ptr<AppDelegate> appDelegate;
    // Addresses handed to the route opener, in order of arrival.
    std::vector<std::string> opened;
};

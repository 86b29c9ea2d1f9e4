/*
 * Opens the settings' notification pages by tapping through the app's window and checks their
 * switches against PXMCommonSwitchManager's store and the broker's requests. meTab,
 * openNotificationMenu and openPushSwitches build on each other to reach a page; switchRow then
 * finds a row on it. A changed switch goes out to the broker and comes back into the store, so
 * tests wait for the store, a message or the request first and call settle before they look at the
 * screen again. Permission, opened links and language are shared and are reset around each test.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/User/Me/VC/PXMEmailEditVC.h"
#include "Business/User/Setting/VC/PXMNotifyEmailPreferencesVC.h"
#include "Business/User/Setting/VC/PXMNotifyPreferencesVC.h"
#include "Business/User/Setting/VC/PXMNotifyPushPreferencesVC.h"
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "Business/User/Setting/VW/PXMNotifyPreferencesTipVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "core/UserNotificationCenter.h"
#include "src_ui/ShownTexts.h"
#include "support/PXMCommonSwitchManagerTestAccess.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"
#include "ui/controls/Switch.h"
#include "ui/event/EventDriver.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kDropPopupsMs = 1000;
using Status = core::NotificationAuthorizationStatus;
constexpr int64_t kPushTransitionMs = 1000;

// The settings' notification pages of a signed-in broker user, reached from
// the settings page on the Me tab as a person taps through them.
class NotificationSwitchesIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        // The refused state would put up the tip bar, so tests start from Authorized; TearDown
        // takes the shared centre back to NotDetermined.
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::Authorized);
        ui::Application::shared().clearOpenedURLs();
    }
    void TearDown() override {
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::NotDetermined);
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    // Also the way back: tests call it to pop the tab to its root from whatever page is open. The
    // trial notice is closed and time is let pass first, since tapRow sends touches through the
    // window and a pop-up on top would take them.
    std::shared_ptr<ui::NavigationController> meTab() {
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
        root->selectWithTabItemTag(PXMRTVC::kTagMe);
        closeVipTrialNotice();
        advance(kDropPopupsMs);
        core::RunLoop::main().drain();
        return root->navigationControllerWithTag(PXMRTVC::kTagMe);
    }
    // The order matters: the time ends the transition, the drain runs what it queued, and the
    // layout then places the cells that the next touch or visibleCells relies on.
    void settle() {
        advance(kPushTransitionMs);
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    // Made anew for each touch on the key window's dispatcher, so the touch goes by what is on
    // screen at that point. Tests check the result of tap where the touch has to land.
    static ui::EventDriver driver() { return ui::EventDriver(scene_window()->touchDispatcher()); }
    static std::shared_ptr<ui::Window> scene_window() { return ui::Application::shared().keyWindow(); }

    // Taps the visible row showing the text on the screen's table.
    void tapRow(PXMBaseTBVC& screen, const std::string& text) {
        auto& table = *screen.tableView();
        for (const auto& cell : table.visibleCells()) {
            if (cell->textLabel()->text() == text) {
                // Gathered before the tap, because a tap that works changes the very screen the
                // message describes.
                std::string texts;
                for (const auto& shown : shownTexts()) texts += "\"" + shown + "\" ";
                EXPECT_TRUE(driver().tap(*cell)) << "the screen shows " << texts;
                settle();
                return;
            }
        }
        ADD_FAILURE() << "no row shows " << text;
    }
    // The settings page, then its notification menu, as the Me tab's tools reach them.
    std::shared_ptr<PXMNotifyPreferencesVC> openNotificationMenu() {
        const auto navigation = meTab();
        const auto settings = std::make_shared<PXMPreferencesVC>();
        navigation->pushViewController(settings, false);
        settle();
        tapRow(*settings, "Notifications");
        return top<PXMNotifyPreferencesVC>();
    }
    std::shared_ptr<PXMNotifyPushPreferencesVC> openPushSwitches() {
        const auto menu = openNotificationMenu();
        // Handed on as null, so the caller's ASSERT_NE ends the test instead of tapRow going
        // through a null menu.
        if (!menu) return nullptr;
        tapRow(*menu, "Push notifications");
        return top<PXMNotifyPushPreferencesVC>();
    }
    // Searches only the visible rows and compares the whole title, so a row scrolled away or a
    // title in another language gives nullptr.
    static std::shared_ptr<PXMItemSwitchTVCL> switchRow(PXMBaseTBVC& screen, const std::string& title) {
        for (const auto& cell : screen.tableView()->visibleCells()) {
            const auto row = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(cell);
            if (row && row->textLabel()->text() == title) return row;
        }
        return nullptr;
    }
    // Sets a test's starting state by the manager's own update path. The callback writes to a
    // local, so the function has to wait for it before returning.
    static void setStoredSwitch(uint64_t type, bool on) {
        bool done = false;
        PXMCommonSwitchManager::updateSwitchForType(type, on, [&done] { done = true; });
        waitFor([&done] { return done; });
    }
};

TEST_F(NotificationSwitchesIntegrationTest, SevenPushSwitchesInFourSectionsShowTheStoredStates) {
    signIn(TestBrokerUsers::kSampleUserId);
    // A load still under way could bring the broker's states in over the two set below.
    waitFor([] { return PXMCommonSwitchManager::sharedManager().isSetted(); });
    // One on and one off, so a page that draws every switch alike fails.
    setStoredSwitch(PXMCommonSwitchTypeLivingPush, true);
    setStoredSwitch(PXMCommonSwitchTypeMarketAlarm, false);
    const auto page = openPushSwitches();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->sections().size(), 4u);
    const std::vector<std::string> headers{"Markets", "Subscribe", "Trade", "Cashback"};
    for (std::size_t at = 0; at < headers.size(); ++at) EXPECT_EQ(page->sections()[at].title, headers[at]);
    for (const char* title : {"Price alerts", "Big market moves", "Live", "Analysis", "Copied orders",
                              "Coupon reminders"}) {
        EXPECT_TRUE(showsWhole(title)) << title;
    }
    EXPECT_TRUE(switchRow(*page, "Live")->aSwitch()->isOn());
    EXPECT_FALSE(switchRow(*page, "Price alerts")->aSwitch()->isOn());
}

// A change goes out with the switch's server key; an accepted one stays, a
// refused one springs back to the stored state with the server's message.
TEST_F(NotificationSwitchesIntegrationTest, AnAcceptedChangeStaysARefusedOneSpringsBackWithTheMessage) {
    signIn(TestBrokerUsers::kSampleUserId);
    waitFor([] { return PXMCommonSwitchManager::sharedManager().isSetted(); });
    // Off to begin with, so the tap turns it on and ENABLE is the status to expect.
    setStoredSwitch(PXMCommonSwitchTypeMarketFluctuationPush, false);
    const auto page = openPushSwitches();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(driver().tap(*switchRow(*page, "Big market moves")->aSwitch()));
    // The control turns with the tap already, so it is the store that tells whether the change was
    // accepted.
    waitFor([] { return PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketFluctuationPush); });
    settle();
    const auto sent = broker().lastRequest("/common/switch/updateSwitch");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->parameter("type"), "MARKET_FLUCTUATION_PUSH_MESSAGE");
    EXPECT_EQ(sent->parameter("status"), "ENABLE");
    EXPECT_TRUE(switchRow(*page, "Big market moves")->aSwitch()->isOn());

    broker().on("PUT", "/common/switch/updateSwitch",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Switches are paused"); });
    // The switch is on now, so this tap asks for off. The refusal leaves the store at on, and the
    // control must return to it.
    EXPECT_TRUE(driver().tap(*switchRow(*page, "Big market moves")->aSwitch()));
    waitFor([] { return isShown("Switches are paused"); });
    settle();
    EXPECT_TRUE(PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketFluctuationPush));
    EXPECT_TRUE(switchRow(*page, "Big market moves")->aSwitch()->isOn()) << "back where the store has it";
}

// The tip bar shows exactly while the system refuses notifications; its
// close removes it at once, and Turn on opens the app's system settings
// only while they are still refused.
TEST_F(NotificationSwitchesIntegrationTest, TheTipBarFollowsThePermissionAndOpensTheSystemSettings) {
    signIn(TestBrokerUsers::kSampleUserId);
    struct Case {
        Status permission;
        bool tip;
    };
    // Denied alone brings the bar; NotDetermined, where the user has not been asked yet, does not
    // count as refused. The permission is set before the page opens in each pass.
    for (const Case c : {Case{Status::Denied, true}, Case{Status::Authorized, false}, Case{Status::NotDetermined, false}}) {
        SCOPED_TRACE(static_cast<int>(c.permission));
        core::UserNotificationCenter::current().setAuthorizationStatus(c.permission);
        const auto page = openPushSwitches();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tipView() != nullptr, c.tip);
        EXPECT_EQ(isShown(BundleEx::localized("Deal_Warning_Open")), c.tip);
        meTab()->popToRootViewController(false);
        settle();
    }

    core::UserNotificationCenter::current().setAuthorizationStatus(Status::Denied);
    const auto page = openPushSwitches();
    ASSERT_NE(page->tipView(), nullptr);
    EXPECT_TRUE(driver().tap(*page->tipView()->openB()));
    settle();
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{CommonKit::kOpenSettingsURLString});
    // The bar still stands after the permission has changed, so its button has to look the
    // permission up at the tap. The list keeps the one link from the first tap.
    core::UserNotificationCenter::current().setAuthorizationStatus(Status::Authorized);
    EXPECT_TRUE(driver().tap(*page->tipView()->openB()));
    settle();
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), 1u) << "allowed meanwhile: nothing opens";
    EXPECT_TRUE(driver().tap(*page->tipView()->closeB()));
    settle();
    EXPECT_EQ(page->tipView(), nullptr);
    EXPECT_FALSE(isShown(BundleEx::localized("Deal_Warning_Open")));
}

// The e-mail row leads to the five e-mail switches when the user has an
// address, and to adding one when not.
TEST_F(NotificationSwitchesIntegrationTest, TheEmailRowOpensTheSwitchesOrTheAddScreen) {
    signIn(TestBrokerUsers::kSampleUserId);
    auto menu = openNotificationMenu();
    ASSERT_NE(menu, nullptr);
    tapRow(*menu, "E-mail notifications");
    const auto email = top<PXMNotifyEmailPreferencesVC>();
    ASSERT_NE(email, nullptr);
    for (const char* title : {"Analysis", "Coupon reminders", "Referral progress", "Events and offers",
                              "System notices"}) {
        EXPECT_TRUE(showsWhole(title)) << title;
    }
    EXPECT_TRUE(driver().tap(*switchRow(*email, "Referral progress")->aSwitch()));
    // No switch was changed earlier in this test, so the first request on this path can only be
    // the tap's.
    waitFor([] { return broker().lastRequest("/common/switch/updateSwitch") != nullptr; });
    EXPECT_EQ(broker().lastRequest("/common/switch/updateSwitch")->parameter("type"), "INVITE_PROGRESS_REMIND_EMAIL");

    // The pages of the first session are left before the logout. The address is emptied while
    // signed out, so that the next sign-in reads the user without it.
    meTab()->popToRootViewController(false);
    PXMUserManager::sharedManager().logout();
    core::RunLoop::main().drain();
    broker().users().setEmailOf(TestBrokerUsers::kSampleUserId, "");
    signIn(TestBrokerUsers::kSampleUserId);
    // The row chooses its screen by the user held, so the new user with the empty address must be
    // in before the menu opens. A missing address and an empty one count alike.
    waitFor([] {
        const auto& user = PXMUserManager::sharedManager().user();
        return user && user->email.value_or("").empty();
    });
    menu = openNotificationMenu();
    tapRow(*menu, "E-mail notifications");
    EXPECT_NE(top<PXMEmailEditVC>(), nullptr);
}

// Switches read before the store has the user's show off; the page redraws
// once a load brings them.
TEST_F(NotificationSwitchesIntegrationTest, ThePageRedrawsWhenTheStoreHasLoaded) {
    // Shared with the broker, which still answers while the test tears down.
    const auto answering = std::make_shared<bool>(false);
    broker().on("GET", "/common/switch/getSwitchList", [answering](const TestBrokerRequest& request) {
        if (!*answering) return TestBroker::envelope(500, "Not yet");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        const std::string types = request.parameter("types").value_or("");
        // Splits the types asked for at the commas: for "A,B" the first pass takes "A" and moves
        // start to 2, the second finds no comma, takes the rest up to size 3 and moves start to 4,
        // which ends the loop. Each type asked for comes back as ENABLE.
        std::size_t start = 0;
        while (start <= types.size()) {
            const std::size_t comma = std::min(types.find(',', start), types.size());
            list.push_back({{"type", types.substr(start, comma - start)}, {"status", "ENABLE"}});
            start = comma + 1;
        }
        return TestBroker::envelope(200, "success", list);
    });
    signIn(TestBrokerUsers::kSampleUserId);
    // There is no wait for isSetted here as in other tests, because the loads are refused until
    // the flag turns.
    const auto page = openPushSwitches();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(switchRow(*page, "Live")->aSwitch()->isOn());
    *answering = true;
    // The page stays open through this load, so its switches can change only if the page itself
    // redraws.
    PXMCommonSwitchManagerTestAccess::load();
    waitFor([] { return PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeLivingPush); });
    settle();
    EXPECT_TRUE(switchRow(*page, "Live")->aSwitch()->isOn());
    EXPECT_TRUE(switchRow(*page, "Price alerts")->aSwitch()->isOn());
}

// While the user's switches could not be loaded none is drawn, as off would
// be a state the broker never gave, and a tap where one would be sends
// nothing; once they load the page draws them as the broker holds them.
TEST_F(NotificationSwitchesIntegrationTest, SwitchesNotLoadedAreNotDrawnAndATapSendsNothing) {
    // Taken before on() replaces it, as the new handler passes requests on to it once failing is
    // turned off. An empty handler could not be called then, hence the ASSERT.
    const auto sample = broker().handler("GET", "/common/switch/getSwitchList");
    ASSERT_TRUE(sample);
    const auto failing = std::make_shared<bool>(true);
    broker().on("GET", "/common/switch/getSwitchList", [failing, sample](const TestBrokerRequest& request) {
        return *failing ? TestAnswer::text(503, "unavailable") : sample(request);
    });
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = openPushSwitches();
    ASSERT_NE(page, nullptr);
    settle();
    const auto row = switchRow(*page, "Big market moves");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(showsWhole("Big market moves"));
    EXPECT_TRUE(row->aSwitch()->isHidden()) << "a switch not known is not drawn as off";
    // The results of these taps are left unchecked, since a hidden switch need not take a touch.
    // The second tap goes to the row around it, and what counts is that no request follows.
    driver().tap(*row->aSwitch());
    driver().tap(*row);
    settle();
    EXPECT_EQ(broker().lastRequest("/common/switch/updateSwitch"), nullptr) << "no change from a made-up state";
    EXPECT_FALSE(PXMCommonSwitchManager::switchesKnown());

    *failing = false;
    PXMCommonSwitchManagerTestAccess::load();
    waitFor([] { return PXMCommonSwitchManager::switchesKnown(); });
    settle();
    EXPECT_FALSE(switchRow(*page, "Big market moves")->aSwitch()->isHidden());
}

}  // namespace

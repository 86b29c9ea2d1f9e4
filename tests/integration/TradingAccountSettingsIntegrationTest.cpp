/*
 * Drives the trading account pages of the sample user by touch against a test broker, and checks
 * both the texts on screen and the requests that reach the broker. A test signs in, opens a page
 * by route or by tapping rows, then taps by visible text or on a button. The clock and the main
 * run loop are moved on by hand, so nearly every action is followed by settle() or a wait on a
 * condition. Broker handlers and account data are changed in the middle of a test to steer the
 * next answer, and request counts run through the whole test.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/User/Setting/DTO/PXMLeverageDTO.h"
#include "Business/User/Setting/VC/PXMMetaTrader5LeverageVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5ReceivepwdVC.h"
#include "Business/User/Setting/VC/PXMMetaTrader5VC.h"
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "Business/User/Setting/VW/PXMMetaTrader5ReceivePasswordTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Util/Router/PXMRouter.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerTrading.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int64_t kDropPopupsMs = 1000;
constexpr int64_t kSettingsTransitionMs = 1000;
constexpr const char* kAccountLeveragePath = "/trade/account/leverage";
constexpr const char* kLeverageListPath = "/trade/account/leverageList";
constexpr const char* kAccountPositionsPath = "/trade/query/holdPositionRealtime/list";

// The sample user's live trading account, whose leverage is 1:100 and which
// holds positions, reached through its routes and the settings page.
class TradingAccountSettingsIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        // Set before sign-in because the tests look for literal English texts such as "Save",
        // "Close" and "Confirm".
        BundleEx::setLanguage("en");
        signIn(TestBrokerUsers::kSampleUserId);
    }
    void TearDown() override {
        // The language is set through a static call and not held by the fixture, so it has to be
        // put back or it would carry over into the next test.
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }

    // The order matters: moving the clock makes timers due, draining runs the work they queued,
    // and the layout then gives the frames from which tapShown() takes its tap points.
    void settle() {
        advance(kSettingsTransitionMs);
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    }
    // Built anew on each call, so a tap goes to the window that is key at that moment.
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }
    // Returns a reference into the broker's own data: tests read the result of a request through
    // it and also change the account, as with positions.clear(). The user must have at least one
    // account.
    static TestBrokerTrading::Account& live() {
        return broker().trading().user(TestBrokerUsers::kSampleUserId).accounts.front();
    }
    std::shared_ptr<ui::NavigationController> meTab() {
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
        root->selectWithTabItemTag(PXMRTVC::kTagMe);
        closeVipTrialNotice();
        advance(kDropPopupsMs);
        core::RunLoop::main().drain();
        return root->navigationControllerWithTag(PXMRTVC::kTagMe);
    }
    // Starts from the Me tab, so it also works a second time in one test after the app has moved
    // to another tab. Returns null when the route did not bring the page to the top, which callers
    // assert on.
    std::shared_ptr<PXMMetaTrader5LeverageVC> openLeverage() {
        meTab();
        settle();
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/mt5/leverage")));
        settle();
        const auto page = top<PXMMetaTrader5LeverageVC>();
        if (page) waitFor([&page] { return page->leverages().size() == 4; });
        settle();
        return page;
    }
    // Taps what shows the text, as a person does.
    void tapShown(const std::string& shown) {
        const auto found = shownElements(host::FlowSelector(shown));
        // A failed assertion here leaves this helper but not the calling test, which goes on
        // without the tap.
        ASSERT_FALSE(found.empty()) << shown;
        EXPECT_TRUE(driver().tapAt(found.front().frame.center()));
        settle();
    }
    void choose(const std::string& shown) { tapShown(shown); }
    // The next Save comes after the last message has gone.
    void letTheMessageGo() { advance(static_cast<int64_t>(kPXMHudShowDuration * 1000) + 500); }
    // Taps Save and waits until the page has its answers: the positions
    // check when positionsAsked, then the loading indicator gone.
    void save(PXMMetaTrader5LeverageVC& page, bool positionsAsked) {
        // Counted before the tap, so a positions request made earlier in the test cannot satisfy
        // the wait below.
        const int asked = requestsTo(kAccountPositionsPath);
        EXPECT_TRUE(driver().tap(*page.saveButton()));
        if (positionsAsked) waitFor([asked] { return requestsTo(kAccountPositionsPath) > asked; });
        waitFor([&page] {
            const auto hud = ui::ProgressHUD::HUDForView(*page.view());
            // A HUD in another mode is a message and counts as finished, which lets the caller
            // still check its text.
            return !hud || hud->mode() != ui::ProgressHUD::Mode::indeterminate;
        });
        settle();
    }
};

TEST_F(TradingAccountSettingsIntegrationTest, TheListTicksThePresentLeverage) {
    const auto page = openLeverage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->oldPropertion(), "100");
    for (const char* shown : {"1: 50", "1: 100", "1: 200", "1: 500"}) EXPECT_TRUE(showsWhole(shown)) << shown;
    EXPECT_TRUE(showsWhole("Leverage"));
    EXPECT_TRUE(showsWhole("Save"));
}

// Choices that do not come are said with Retry, and Save, with nothing to
// send, is not offered; Retry with the broker answering brings both.
TEST_F(TradingAccountSettingsIntegrationTest, AFailedListSaysSoAndRetryBringsTheChoices) {
    // The broker's own handler is kept, because each round replaces it and then needs it back for
    // Retry.
    const auto own = broker().handler("GET", kLeverageListPath);
    // Three ways to fail: an HTTP error status, a connection dropped without an answer, and a
    // well-formed envelope whose own code, 1500, refuses.
    for (const TestAnswer& failed : {TestAnswer{.status = 503, .body = "Service Unavailable"}, TestAnswer::hungUp(),
                                     TestBroker::envelope(1500, "Server busy")}) {
        SCOPED_TRACE(failed.status);
        broker().on("GET", kLeverageListPath, [failed](const TestBrokerRequest&) { return failed; });
        meTab();
        settle();
        // openLeverage() does not fit here, since it waits for four choices and this list has to
        // stay empty.
        ASSERT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/mt5/leverage")));
        advanceUntil([] { return isShown(BundleEx::localized("Load_Btn_Retry")); });
        const auto page = top<PXMMetaTrader5LeverageVC>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->leverages().empty());
        EXPECT_FALSE(isShown("Save")) << "Save has nothing to send";

        broker().on("GET", kLeverageListPath, own);
        tapShown(BundleEx::localized("Load_Btn_Retry"));
        waitFor([&page] { return page->leverages().size() == 4; });
        settle();
        EXPECT_FALSE(isShown(BundleEx::localized("Load_Btn_Retry")));
        for (const char* shown : {"1: 50", "1: 100", "1: 200", "1: 500", "Save"}) EXPECT_TRUE(showsWhole(shown)) << shown;
        // Leaves the page so that the next round opens one that has no choices loaded yet.
        page->navigationController()->popViewController(false);
        settle();
    }
}

// Lowering while positions are open asks nothing of the server but the
// positions and offers the trade tab; raising is sent at once, the capital
// reloads and the page closes.
TEST_F(TradingAccountSettingsIntegrationTest, LoweringOverPositionsSendsNothingRaisingSendsAndCloses) {
    auto page = openLeverage();
    ASSERT_NE(page, nullptr);
    choose("1: 50");
    // The tap marks the choice on the page alone; the broker still holds 100 until a request is
    // accepted, as the end of this part checks.
    ASSERT_TRUE(page->leverages()[0]->current);
    save(*page, true);
    advanceUntil([] { return isShown(BundleEx::localized("Leverage_Adjust_Small_Tip")); });
    // At least one and not exactly one, because the count takes in requests made before Save as
    // well.
    EXPECT_GE(requestsTo(kAccountPositionsPath), 1);
    EXPECT_EQ(requestsTo(kAccountLeveragePath), 0);
    tapShown("Close");
    EXPECT_EQ(top<PXMMetaTrader5LeverageVC>(), nullptr) << "the trade tab is shown";
    EXPECT_EQ(live().leverage, 100);

    page = openLeverage();
    ASSERT_NE(page, nullptr);
    // An account request still running could reload the capital by itself and raise the count, so
    // the final wait would pass without the leverage change having caused it.
    waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
    const int capitalBefore = requestsTo("/trade/account/capital");
    choose("1: 200");
    // Tapped directly and not through save(), because success closes the page; the wait is for
    // another page to be on top.
    EXPECT_TRUE(driver().tap(*page->saveButton()));
    waitFor([&page] { return top<PXMMetaTrader5LeverageVC>() != page; });
    EXPECT_EQ(live().leverage, 200);
    EXPECT_EQ(broker().lastRequest(kAccountLeveragePath)->parameter("leverage"), "200");
    EXPECT_EQ(broker().lastRequest(kAccountLeveragePath)->parameter("accountId"), live().accountId);
    waitFor([capitalBefore] { return requestsTo("/trade/account/capital") > capitalBefore; });
}

// Without positions a lowering is sent; a failed or unreadable positions
// answer sends nothing; the server's 634 is an alert, other refusals a toast.
TEST_F(TradingAccountSettingsIntegrationTest, PositionAnswersAndRefusalsDecideWhatIsSentAndSaid) {
    // With no positions left, going from 100 to 50 depends on the positions answer alone. The
    // choice of 1: 50 stays on the page, so the later saves need no new tap on it.
    live().positions.clear();
    auto page = openLeverage();
    ASSERT_NE(page, nullptr);

    broker().trading().refuseNext(kAccountPositionsPath, 500, "Positions are unavailable");
    choose("1: 50");
    save(*page, true);
    EXPECT_EQ(requestsTo(kAccountLeveragePath), 0);
    EXPECT_TRUE(isShown("Positions are unavailable")) << "Save is not met with silence";
    letTheMessageGo();

    // The envelope reports success but its data is an object and not a list, so the count of 0
    // must not be read as having no positions. The general network text is expected, as the
    // envelope's own message is just "success".
    broker().on("GET", kAccountPositionsPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", {{"count", 0}}); });
    save(*page, true);
    EXPECT_EQ(requestsTo(kAccountLeveragePath), 0) << "data that is no list proves no empty book";
    EXPECT_TRUE(showsWhole(BundleEx::localized("Net_Error")));
    letTheMessageGo();

    broker().on("GET", kAccountPositionsPath,
                [](const TestBrokerRequest&) { return TestAnswer{.status = 503, .body = "Service Unavailable"}; });
    save(*page, true);
    EXPECT_EQ(requestsTo(kAccountLeveragePath), 0);
    EXPECT_TRUE(showsWhole(BundleEx::localized("Net_Error")));
    letTheMessageGo();

    // An empty list is the answer that lets the lowering through. This handler stays in place for
    // the last Save too.
    broker().on("GET", kAccountPositionsPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", nlohmann::ordered_json::array());
    });
    broker().trading().refuseNext(kAccountLeveragePath, PXMMetaTrader5LeverageVC::kCodeLoweringRefused, "Lowering is refused");
    save(*page, true);
    advanceUntil([] { return isShown("Lowering is refused"); });
    // Exactly one request also shows that none of the three saves before this one sent a leverage
    // change.
    EXPECT_EQ(requestsTo(kAccountLeveragePath), 1);
    // The alert has to go before the next Save, and before the check further down that no alert is
    // open.
    tapShown("Confirm");

    broker().trading().refuseNext(kAccountLeveragePath, 1500, "Try again later");
    EXPECT_TRUE(driver().tap(*page->saveButton()));
    waitFor([] { return isShown("Try again later"); });
    EXPECT_EQ(popup<PXMAlertVW>(), nullptr);
    EXPECT_EQ(top<PXMMetaTrader5LeverageVC>(), page) << "the page stays with the choice";
    // Two leverage requests were refused by now, and neither changed the broker's account.
    EXPECT_EQ(live().leverage, 100);
}

// The settings page leads to the live account's page; its password row
// sends the live account's password by SMS after a confirmation.
TEST_F(TradingAccountSettingsIntegrationTest, ThePasswordGoesBySmsAfterTheConfirmation) {
    const auto navigation = meTab();
    const auto settings = std::make_shared<PXMPreferencesVC>();
    navigation->pushViewController(settings, false);
    settle();
    const auto mt5Row = shownElements(host::FlowSelector(BundleEx::localized("Setting_MT5")));
    ASSERT_FALSE(mt5Row.empty());
    EXPECT_TRUE(driver().tapAt(mt5Row.front().frame.center()));
    settle();
    const auto account = top<PXMMetaTrader5VC>();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(showsWhole(live().mtId));
    const auto getRow = shownElements(host::FlowSelector("Get trading password"));
    ASSERT_FALSE(getRow.empty());
    EXPECT_TRUE(driver().tapAt(getRow.front().frame.center()));
    settle();
    const auto page = top<PXMMetaTrader5ReceivepwdVC>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(showsWhole("Sent to 44-7700900123"));
    EXPECT_TRUE(showsWhole("Sent to sample@vexlin.test"));
    // The first row is the one for SMS. The cast gives null if the cell is of another type or is
    // not there, which the assertion catches before the tap.
    const auto smsCell = std::dynamic_pointer_cast<PXMMetaTrader5ReceivePasswordTVCL>(
        page->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(0, 0)));
    ASSERT_NE(smsCell, nullptr);
    EXPECT_TRUE(driver().tap(*smsCell->getButton()));
    advanceUntil([] { return isShown(BundleEx::localized("MT5_Alert_SMS_Content")); });
    settle();
    // Checked after settle(), so a request sent too early would have had time to reach the broker
    // and be counted.
    EXPECT_EQ(requestsTo("/trade/account/password/sendSms"), 0) << "nothing before the confirmation";
    tapShown("Confirm");
    waitFor([] { return requestsTo("/trade/account/password/sendSms") == 1; });
    advanceUntil([] { return isShown("The password was sent to your phone by SMS"); });
    EXPECT_EQ(broker().lastRequest("/trade/account/password/sendSms")->parameter("accountId"), live().accountId);
    // The page offers email as well, so this shows that the tapped row alone decides which request
    // is sent.
    EXPECT_EQ(requestsTo("/trade/account/password/sendEmail"), 0);
}

}  // namespace

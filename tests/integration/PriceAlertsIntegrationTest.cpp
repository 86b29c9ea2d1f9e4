/*
 * Checks price alerts from the broker's firing rules up to the screens that list, add, change,
 * switch and delete them. The first fixture feeds quotes to the broker alone and reads the pushes
 * it makes; the second launches the client, signs in and waits for the user and the switches; the
 * third holds the switch list back. Client tests tap controls or call a screen's actions, wait for
 * the request or the new state, then compare the screen with what the broker received. A broker
 * handler replaced within a test makes the refusals. Time moves through advance and settle, so the
 * order of waiting and advancing decides which messages are still on show.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Quotation/DTO/PXMMarketWarningAllDTO.h"
#include "Business/Quotation/DTO/PXMMarketWarningDTO.h"
#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAddVC.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningAllVC.h"
#include "Business/Quotation/VC/warning/PXMMarketWarningVC.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAT.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningActionVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAddVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllActionVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningAllTopVW.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningFooter.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningHD.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningTVCL.h"
#include "Business/Quotation/VW/warning/PXMMarketWarningTipVW.h"
#include "Business/Quotation/VW/warning/PXMQuotationWarningAddGridView.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerAlarms.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Milliseconds that settle lets pass, meant to cover a screen or alert transition. Tests that
// watch a short message step in 50 ms instead.
constexpr int64_t kAlertsTransitionMs = 1000;
using Status = core::NotificationAuthorizationStatus;

// Keeps the broker's order, so comparing the result checks which alarms remain and also their
// sequence.
std::vector<std::string> alarmIdsOf(const std::vector<TestBrokerAlarms::Alarm>& alarms) {
    std::vector<std::string> ids;
    for (const auto& alarm : alarms) ids.push_back(alarm.id);
    return ids;
}

// The broker's own alerts, without the client.
class PriceAlertBrokerTest : public IntegrationBrokerTest {
protected:
    // Returns the broker's own list by reference: clearing it or adding to it changes what the
    // next quote is tested against.
    static std::vector<TestBrokerAlarms::Alarm>& sample() {
        return broker().alarms().alarmsOf(TestBrokerUsers::kSampleUserId);
    }
    static const std::vector<nlohmann::ordered_json>& pushes() {
        return broker().alarms().pushesOf(TestBrokerUsers::kSampleUserId);
    }
    // The ask comes before the bid. Both are strings, so swapped arguments would compile and
    // quietly test the wrong side.
    static void quote(const std::string& ask, const std::string& bid) {
        broker().marketFeed().publishQuote("EURUSD", ask, bid);
    }
};

TEST_F(PriceAlertBrokerTest, FiresBySideConditionAndRepetitionAsExactDecimals) {
    // The sample alarms are removed first, so that the push counts below come from these three
    // alarms alone.
    sample().clear();
    // The fields are id, symbol, direction, operator, price, repetition and switch. SELL is
    // compared with the bid and BUY with the ask, so this one fires when the bid is at or above
    // 1.10000.
    sample().push_back({"1", "EURUSD", "SELL", "GE", "1.10000", "ONLY_ONCE", true});
    sample().push_back({"2", "EURUSD", "BUY", "LE", "1.05", "DAY_ONCE", true});
    sample().push_back({"3", "EURUSD", "SELL", "LE", "1.0", "EVERY_ONCE", true});
    // The bid meets 1.10000 exactly; the ask stays above 1.05; the bid above 1.0.
    quote("1.10012", "1.1");
    // "1.1" against "1.10000" fires only if the two are compared as numbers; as text they differ.
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_FALSE(sample()[0].switchFlag) << "once: switched off after firing";
    // The bid of 1.10008 still meets the first alarm's condition, so it is the cleared switch that
    // keeps the count at 1.
    quote("1.10020", "1.10008");
    EXPECT_EQ(pushes().size(), 1u);
    // The ask reaches 1.05: fires once that day, however often it stays there.
    quote("1.05", "0.99990");
    // Both conditions were already true at the quote before, so this one adds nothing. The total
    // of 3 is one push from the first alarm, one from the daily alarm and one from the every-time
    // alarm.
    quote("1.04", "0.99980");
    // The bid came to 1.0 or below twice in a row: every time means each time it becomes true.
    EXPECT_EQ(pushes().size(), 3u);
    // A bid of 1.07 makes the third alarm's condition false again, so the 0.9 that follows is a
    // new crossing and gives the fourth push. The ask of 1.08 stays above 1.05, which keeps the
    // daily alarm out of it.
    quote("1.08", "1.07");
    quote("1.08", "0.9");
    EXPECT_EQ(pushes().size(), 4u);
    const auto& link = pushes().back()["aps"]["link"].get<std::string>();
    // rfind with position 0 can match only at the start, so this asks whether the link begins with
    // the alarm prefix.
    EXPECT_EQ(link.rfind(TestBrokerAlarms::kAlarmLink, 0), 0u);
    // What follows the prefix is percent-encoded JSON, so it is decoded first and parsed after.
    const auto fired = nlohmann::ordered_json::parse(
        *core::Url::percentDecode(link.substr(std::string(TestBrokerAlarms::kAlarmLink).size())));
    // The prices travel as the text they were given: 0.9 from the quote, and 1.0 from the alarm
    // without being rewritten as 1.
    EXPECT_EQ(fired["bidPrice"], "0.9");
    EXPECT_EQ(fired["price"], "1.0");
    EXPECT_EQ(fired["compareOperator"], "LE");
}

// The client launched against the broker and signed in as the sample user.
class PriceAlertsIntegrationTest : public LaunchedAppTest {
protected:
    // Order matters here. Permission is set before the launch, the token is given to a running
    // client, and the test body starts only when both the user and the push switches have loaded.
    // Alerts raised on the way in are cleared last, so that none covers the first screen under
    // test.
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::Authorized);
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return session().user() != nullptr; });
        // Without this wait the alert screens could meet switches that have not loaded, which is
        // the separate case of the last fixture.
        waitFor([] { return PXMCommonSwitchManager::sharedManager().isSetted(); });
        removeAlerts();
    }
    void TearDown() override {
        // The notification center is shared by the whole process, so a permission left here would
        // carry over into the next test.
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::NotDetermined);
        LaunchedAppTest::TearDown();
    }

    // Home's navigation, where a test pushes the alert screens as a person reaches them.
    static std::shared_ptr<ui::NavigationController> homeNavigation() {
        // Needs the launched client: the key window's root has to be the tab controller before its
        // Home stack can be looked up by tag.
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
        return root->navigationControllerWithTag(PXMRTVC::kTagHome);
    }
    // The standard alert on show or waiting whose text or title is the key's.
    static std::shared_ptr<PXMAlertVW> alertSaying(const char* key) {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(task);
            // Compares whole localized strings, so an alert that merely contains the key's text
            // does not match.
            if (alert && (alert->content() == BundleEx::localized(key) || alert->title() == BundleEx::localized(key))) {
                return alert;
            }
        }
        return nullptr;
    }
    // Built anew for each use, so that it sends touches to whichever window is key at that moment.
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }
    // Lets transitions run out, then runs the work they queued, and lays out last, so that the
    // frames used for taps and text checks are the final ones.
    void settle() {
        advance(kAlertsTransitionMs);
        core::RunLoop::main().drain();
        if (const auto window = ui::Application::shared().keyWindow()) window->layoutIfNeeded();
    }
    // Opens EURUSD's quote detail and taps its bell, as a person does.
    std::shared_ptr<PXMMarketWarningVC> openEurUsdAlerts() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/quotation/detail?symbolCode=EURUSD")));
        waitFor([] { return top<PXMMarketDetailPagerVC>() != nullptr; });
        settle();
        const auto page = top<PXMMarketDetailPagerVC>();
        // The page can be on top before a quote has come. Tests read the bid from the alert screen
        // afterwards, so the bell is tapped only once there is one.
        waitFor([&] { return page->symbolModel() && page->symbolModel()->bid.has_value(); });
        EXPECT_FALSE(page->bellButton()->isHidden());
        EXPECT_TRUE(driver().tap(*page->bellButton()));
        settle();
        // Two is the number of EURUSD alerts the sample user starts with. A test that adds or
        // removes one before this call would leave the wait unmet.
        waitFor([] { return top<PXMMarketWarningVC>() && top<PXMMarketWarningVC>()->warnings().size() == 2; });
        settle();
        return top<PXMMarketWarningVC>();
    }
    // Gives null when the row has no cell of this type. Ask again after a reload instead of
    // keeping the result, since the table may then show another cell for the row.
    static std::shared_ptr<PXMMarketWarningTVCL> rowAt(PXMMarketWarningVC& screen, int row) {
        return std::dynamic_pointer_cast<PXMMarketWarningTVCL>(
            screen.tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0)));
    }
};

TEST_F(PriceAlertsIntegrationTest, TheBellOpensTheSymbolsAlertsUnderItsLiveBidAndAsk) {
    const auto screen = openEurUsdAlerts();
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_Warning_All_Bid_Increase") + " 1.20000"));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_Warning_All_Ask_Decrease") + " 0.95000"));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_Warning_Frequency_Per_Day")));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_Warning_New")));
    // A quote that moves only the bid recolours only the bid.
    const auto& model = *screen->model();
    // Sent back unchanged with the new bid, so that the ask has no reason to change colour.
    const std::string ask = model.ask.value_or("");
    const auto before = screen->header()->priceL()->attributedText().runs();
    // The feed's socket subscribes on a thread of its own: a quote sent
    // before the subscription reaches the broker goes nowhere, so it is sent
    // once a session takes it.
    waitFor([&] { return broker().marketFeed().publishQuote("EURUSD", ask, "1.00001") > 0; });
    waitFor([&] { return screen->model()->bid == "1.00001"; });
    EXPECT_EQ(screen->model()->bidRiseType, 2);
    const auto after = screen->header()->priceL()->attributedText().runs();
    ASSERT_EQ(before.size(), after.size());
    // Run 1 holds the bid's price and the last run the ask's. The equal run counts asserted above
    // make the indexes comparable.
    EXPECT_NE(before[1].attributes.foregroundColor, after[1].attributes.foregroundColor);
    EXPECT_EQ(before.back().attributes.foregroundColor, after.back().attributes.foregroundColor);
    EXPECT_TRUE(isShown(BundleEx::localized("Market_Bid") + ": 1.00001 " + BundleEx::localized("Market_Ask") + ": " + ask));
}

TEST_F(PriceAlertsIntegrationTest, TheFirstSaveSendsTheBidAtOrAboveOnceAndTheLimitIsSaid) {
    const auto screen = openEurUsdAlerts();
    // Read before the form opens: the form is saved untouched, and the price it sends is expected
    // to be this bid.
    const std::string bid = screen->model()->bid.value_or("");
    const auto footer = std::dynamic_pointer_cast<PXMMarketWarningFooter>(screen->tableView()->tableFooterView());
    ASSERT_TRUE(footer);
    EXPECT_TRUE(driver().tap(*footer->addButton()));
    settle();
    waitFor([] { return top<PXMMarketWarningAddVC>() != nullptr; });
    settle();
    const auto form = top<PXMMarketWarningAddVC>();
    EXPECT_TRUE(driver().tap(*form->actionView()->mainButton()));
    // This is the first add of the test, so the total itself can be compared with 1.
    waitFor([] { return requestsTo("/market/alarm/add") == 1; });
    settle();
    waitFor([] { return top<PXMMarketWarningVC>() != nullptr; });
    settle();
    const auto* add = broker().lastRequest("/market/alarm/add");
    ASSERT_NE(add, nullptr);
    // The form's untouched choices are bid, at or above, and once, which travel as SELL, GE and
    // ONLY_ONCE.
    EXPECT_EQ(add->parameter("direction"), "SELL");
    EXPECT_EQ(add->parameter("compareOperator"), "GE");
    EXPECT_EQ(add->parameter("alarmType"), "ONLY_ONCE");
    EXPECT_EQ(add->parameter("price"), bid);
    EXPECT_EQ(add->parameter("symbolCode"), "EURUSD");
    // The list under the form is the same screen object as before. Its two alerts become three
    // once it has loaded again.
    waitFor([&] { return screen->warnings().size() == 3; });

    // At the broker's limit the form stays and says so.
    auto& alarms = broker().alarms().alarmsOf(TestBrokerUsers::kSampleUserId);
    while (alarms.size() < TestBrokerAlarms::kLimit) alarms.push_back(alarms.back());
    // The list was filled at the broker by copying its last alarm. The copies share an id, which
    // does no harm here because only the number of alarms counts. The client is not told, so it
    // still sends the add and has to deal with the refusal.
    settle();
    EXPECT_TRUE(driver().tap(*footer->addButton()));
    settle();
    waitFor([] { return top<PXMMarketWarningAddVC>() != nullptr; });
    settle();
    // The successful add above is already counted, so the refused one is recognised as one more
    // than this.
    const int before = requestsTo("/market/alarm/add");
    EXPECT_TRUE(driver().tap(*top<PXMMarketWarningAddVC>()->actionView()->mainButton()));
    waitFor([&] { return requestsTo("/market/alarm/add") == before + 1; });
    waitFor([] { return isShown(BundleEx::localized("Deal_Warning_Max")); });
    EXPECT_TRUE(top<PXMMarketWarningAddVC>() != nullptr);
}

// The messages on screen that say the text, HUDs on their way out aside.
int messagesSaying(const ui::View& view, const std::string& text) {
    int count = 0;
    if (const auto* hud = dynamic_cast<const ui::ProgressHUD*>(&view)) {
        // A HUD that has finished may still be in the view tree while it leaves, so being present
        // is not enough to count it.
        if (!hud->hasFinished() && !hud->isHidden() && hud->label()->text() == text) ++count;
    }
    // Covers the whole tree below the given view. Passing the window counts messages anywhere, and
    // passing a screen's view counts those inside that screen; the test below uses both.
    for (const auto& child : view.subviews()) count += messagesSaying(*child, text);
    return count;
}

// A saved alert says "Completed" over the list it returns to; an alert swiped
// away while that message still shows says it again in the same place,
// never in a second box beside or over the first.
TEST_F(PriceAlertsIntegrationTest, ASaveAndADeleteAtOnceShowOneMessageAtATime) {
    const auto screen = openEurUsdAlerts();
    const auto footer = std::dynamic_pointer_cast<PXMMarketWarningFooter>(screen->tableView()->tableFooterView());
    ASSERT_TRUE(footer);
    EXPECT_TRUE(driver().tap(*footer->addButton()));
    settle();
    waitFor([] { return top<PXMMarketWarningAddVC>() != nullptr; });
    settle();
    EXPECT_TRUE(driver().tap(*top<PXMMarketWarningAddVC>()->actionView()->mainButton()));
    waitFor([] { return requestsTo("/market/alarm/add") == 1; });
    // Back on the list, which loads again as it shows, in much less than the message's 2 s.
    waitFor([&] {
        // Small steps find the moment the list is back without using up the message. One settle
        // would spend 1000 of its 2000 ms, and the delete must come while it still shows.
        advance(50);
        return top<PXMMarketWarningVC>() != nullptr && screen->warnings().size() == 3;
    });
    const std::string completed = BundleEx::localized("Record_Status_SUCCESS");
    const ui::View& window = *ui::Application::shared().keyWindow()->view();
    ASSERT_EQ(messagesSaying(window, completed), 1) << "the save says so once";

    // Called as the table calls it when a swipe is confirmed, with no gesture that would take time
    // from the message.
    screen->commitEditingStyle(*screen->tableView(), ui::TableViewCellEditingStyle::remove,
                               ui::IndexPath::indexPathForRow(0, 0));
    waitFor([] { return requestsTo("/market/alarm/del") == 1; });
    // The delete's answer has come once the list's loading indicator has turned into its message.
    waitFor([&] { return messagesSaying(*screen->view(), completed) == 1; });
    // The wait above found one message inside the list's own view. If the save's message were
    // still up elsewhere in the window, this wider count would be 2.
    EXPECT_EQ(messagesSaying(window, completed), 1) << "the delete's message takes the save's place";
    // 2500 ms is more than the 2 s a message stays.
    advance(2'500);
    core::RunLoop::main().drain();
    EXPECT_EQ(messagesSaying(window, completed), 0) << "and goes like any message";
}

TEST_F(PriceAlertsIntegrationTest, AChangeKeepsTheSwitchARefusalKeepsTheFormAndDeleteSendsOneId) {
    const auto screen = openEurUsdAlerts();
    // Holding the alert itself keeps its id at hand for the checks below, even after the list has
    // loaded again.
    const auto second = screen->warnings()[1];
    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(1, 0));
    settle();
    const auto navigation = homeNavigation();
    auto form = std::dynamic_pointer_cast<PXMMarketWarningAddVC>(navigation->topViewController());
    ASSERT_TRUE(form);
    // The form opens with the alert's own repetition, once a day, so the tap on "once" that
    // follows is a real change.
    EXPECT_TRUE(form->addView()->remindPerDay()->selectFlag());
    EXPECT_TRUE(driver().tap(*form->addView()->remindOnce()));
    // Only the update path is replaced, so the delete later in this test still gets the broker's
    // usual answer.
    broker().on("POST", "/market/alarm/update",
                [](const TestBrokerRequest&) { return TestBroker::envelope(1501, "Changes are paused"); });
    EXPECT_TRUE(driver().tap(*form->actionView()->mainButton()));
    waitFor([] { return isShown("Changes are paused"); });
    EXPECT_EQ(navigation->topViewController(), form) << "a refused change keeps the form, 1501 included";
    const auto* update = broker().lastRequest("/market/alarm/update");
    ASSERT_NE(update, nullptr);
    // The tap changed the repetition alone. The id, the BUY direction and the switch must go out
    // as the alert had them, or saving a change would move the alert to the other side or turn it
    // off.
    EXPECT_EQ(update->parameter("id"), second->id);
    EXPECT_EQ(update->parameter("alarmType"), "ONLY_ONCE");
    EXPECT_EQ(update->parameter("direction"), "BUY");
    EXPECT_EQ(update->parameter("switchFlag"), "1");

    // Once the message has gone, delete.
    settle();
    // Three settles add up to 3 × 1000 = 3000 ms, time for the refusal's message to leave before
    // the next tap.
    settle();
    settle();
    EXPECT_TRUE(driver().tap(*form->actionView()->deleteButton()));
    waitFor([] { return requestsTo("/market/alarm/del") == 1; });
    EXPECT_EQ(broker().lastRequest("/market/alarm/del")->parameter("ids"), second->id);
    // Accepted, the form closes at once and the list below loads again.
    waitFor([&] {
        // Steps of 50 ms follow the closing closely. The check is on the navigation stack, so it
        // passes as soon as the form is off it.
        advance(50);
        return navigation->topViewController() == screen;
    });
    settle();
    // Of the two EURUSD alerts, the deleted one is missing after the reload.
    waitFor([&] { return screen->warnings().size() == 1; });
}

TEST_F(PriceAlertsIntegrationTest, AnEmptyOrZeroPriceIsRefusedWithoutARequest) {
    openEurUsdAlerts();
    const auto screen = top<PXMMarketWarningVC>();
    // The add action is called directly; how the footer's button leads to it is covered by the
    // tests that tap.
    screen->p_onAddAction();
    settle();
    waitFor([] { return top<PXMMarketWarningAddVC>() != nullptr; });
    settle();
    const auto form = top<PXMMarketWarningAddVC>();
    for (const char* price : {"", "0.00"}) {
        // Written straight into the form's model, past the text field, so it is the check in the
        // save that has to catch it. The empty string is no number at all, and "0.00" is a zero
        // that a comparison with the text "0" would let through.
        form->addView()->warningModel()->price = price;
        form->p_saveNew();
        core::RunLoop::main().drain();
        EXPECT_TRUE(isShown(BundleEx::localized("Deal_Warning_Invalid_Price"))) << price;
    }
    // Checked after both prices, so a request sent for either one would show here.
    EXPECT_EQ(requestsTo("/market/alarm/add"), 0);
}

TEST_F(PriceAlertsIntegrationTest, SwitchesSendFalseThenTrueAndARefusalSpringsBack) {
    const auto screen = openEurUsdAlerts();
    const auto row = rowAt(*screen, 0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->switchView()->isOn());
    EXPECT_TRUE(driver().tap(*row->switchView()));
    waitFor([] { return requestsTo("/market/alarm/updateSwitch") == 1; });
    // The request count rises before the answer has been handled, so the alert's own flag is
    // waited for separately.
    waitFor([&] { return !screen->warnings()[0]->switchFlag; });
    EXPECT_EQ(broker().lastRequest("/market/alarm/updateSwitch")->parameter("switchFlag"), "0");
    // The row is fetched again because the first change may have replaced its cell.
    EXPECT_TRUE(driver().tap(*rowAt(*screen, 0)->switchView()));
    waitFor([] { return requestsTo("/market/alarm/updateSwitch") == 2; });
    waitFor([&] { return screen->warnings()[0]->switchFlag; });
    EXPECT_EQ(broker().lastRequest("/market/alarm/updateSwitch")->parameter("switchFlag"), "1");

    // Installed after two accepted changes, so the third tap starts from a switch that is on and
    // asks to turn it off.
    broker().on("POST", "/market/alarm/updateSwitch",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Switching is paused"); });
    EXPECT_TRUE(driver().tap(*rowAt(*screen, 0)->switchView()));
    waitFor([] { return isShown("Switching is paused"); });
    // The tap has already moved the control, so a refusal must leave the data on and also set the
    // control back. Checking one of them would not show the other out of step.
    EXPECT_TRUE(screen->warnings()[0]->switchFlag);
    EXPECT_TRUE(rowAt(*screen, 0)->switchView()->isOn());
}

TEST_F(PriceAlertsIntegrationTest, ARefusedSwipeDeletePutsTheAlertBackInItsPlace) {
    const auto screen = openEurUsdAlerts();
    broker().on("POST", "/market/alarm/del",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Deleting is paused"); });
    // Kept as a pointer: the comparison after the refusal asks for the very same alert object at
    // index 0, not one that looks like it.
    const auto first = screen->warnings()[0];
    screen->commitEditingStyle(*screen->tableView(), ui::TableViewCellEditingStyle::remove,
                               ui::IndexPath::indexPathForRow(0, 0));
    // The row leaves before the broker has answered, which is why a refusal has something to put
    // back.
    EXPECT_EQ(screen->warnings().size(), 1u) << "the row goes at once";
    waitFor([] { return isShown("Deleting is paused"); });
    ASSERT_EQ(screen->warnings().size(), 2u);
    EXPECT_EQ(screen->warnings()[0], first);
    EXPECT_EQ(broker().lastRequest("/market/alarm/del")->parameter("ids"), first->id);

    // A reload while the delete is on its way already brings the alert
    // back: the refusal then adds no second row of it.
    constexpr int64_t kSlowDeleteMs = 1'000;
    // The first refusal's message must be gone before the second delete, which is refused with the
    // same words. Otherwise the later wait could be met by the old message.
    advance(5'000);
    waitFor([] { return !isShown("Deleting is paused"); });
    broker().on("POST", "/market/alarm/del", [](const TestBrokerRequest&) {
        // The last argument delays the answer by 1000 ms, which leaves room for a whole reload in
        // between.
        return TestBroker::envelope(500, "Deleting is paused", nullptr, kSlowDeleteMs);
    });
    // Compares ids, not objects, because the reload may build new objects for the same alerts.
    const auto ids = [&screen] {
        std::vector<std::optional<std::string>> shown;
        for (const auto& alert : screen->warnings()) shown.push_back(alert->id);
        return shown;
    };
    const auto before = ids();
    screen->commitEditingStyle(*screen->tableView(), ui::TableViewCellEditingStyle::remove,
                               ui::IndexPath::indexPathForRow(0, 0));
    ASSERT_EQ(screen->warnings().size(), 1u);
    // The broker has not deleted anything, so the reload returns both alerts while the delete is
    // still unanswered. The refusal then finds its alert already in the list.
    screen->p_request();
    waitFor([&screen] { return screen->warnings().size() == 2; });
    // Brings the delayed refusal in, after the reload and not before it.
    advance(kSlowDeleteMs);
    waitFor([] { return isShown("Deleting is paused"); });
    EXPECT_EQ(ids(), before) << "each alert once, in its place";
    // The table's own row count is checked as well, since a list put right in the data alone would
    // leave the table showing another number of rows.
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 2);
}

// What the screen does on appearing, on the add footer and on a row, for
// each notification permission and each state of the alert-push switch.
TEST_F(PriceAlertsIntegrationTest, PermissionAndPushSwitchDecideTheTipTheOfferAndTheForms) {
    // The first two fields are set up before the screen appears; the other four are what it should
    // then do. tipOpen and offersSwitch are judged on appearing, footerOpensForm after the add
    // action, and rowOpensForm after a row is chosen.
    struct Case {
        Status permission;
        bool switchOn;
        bool tipOpen;
        bool offersSwitch;
        bool footerOpensForm;
        bool rowOpensForm;
    };
    // A denied permission opens the tip and blocks both forms, whatever the switch says. A switch
    // that is off brings the offer under each permission. Where permission is not denied, an off
    // switch blocks the form from the footer but not from a row: an existing alert can still be
    // edited.
    const Case cases[] = {
        {Status::Denied, true, true, false, false, false},
        {Status::Denied, false, true, true, false, false},
        {Status::NotDetermined, true, false, false, true, true},
        {Status::NotDetermined, false, false, true, false, true},
        {Status::Authorized, true, false, false, true, true},
        {Status::Authorized, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        // Puts the permission and the switch into each failure message, as all six cases run
        // through the same checks.
        SCOPED_TRACE(testing::Message() << "permission " << static_cast<int>(c.permission) << ", switch " << c.switchOn);
        bool updated = false;
        // Changed through the manager, and waited for, because the screen decides on appearing.
        // The wait also keeps the flag captured by reference alive until the callback has run.
        PXMCommonSwitchManager::updateSwitchForType(PXMCommonSwitchTypeMarketAlarm, c.switchOn, [&] { updated = true; });
        waitFor([&] { return updated; });
        core::UserNotificationCenter::current().setAuthorizationStatus(c.permission);
        // A new screen for each case, given its symbol before the push so that it knows whose
        // alerts to load when it appears.
        const auto screen = std::make_shared<PXMMarketWarningVC>();
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = "EURUSD";
        symbol->bid = "1.08456";
        symbol->ask = "1.08468";
        screen->setModel(symbol);
        const auto navigation = homeNavigation();
        navigation->pushViewController(screen, false);
        waitFor([&] { return screen->warnings().size() == 2; });
        settle();
        // A closed tip stays in the view tree with no height, so the height tells whether it is
        // open.
        EXPECT_EQ(screen->tipView()->frame().height() > 0, c.tipOpen);
        EXPECT_EQ(alertSaying("Deal_Warning_Notification_Tip") != nullptr, c.offersSwitch);
        // Clears the offer made on appearing, so that what the footer brings up is judged by
        // itself.
        removeAlerts();
        settle();
        screen->p_onAddAction();
        settle();
        const auto formOnTop = [&navigation] {
            return std::dynamic_pointer_cast<PXMMarketWarningAddVC>(navigation->topViewController()) != nullptr;
        };
        EXPECT_EQ(formOnTop(), c.footerOpensForm);
        // A form left on top would make the check after the row's selection pass without the row
        // having opened anything.
        if (formOnTop()) navigation->popViewController(false);
        // The alert about the notification settings belongs to a denied permission alone; an off
        // switch does not bring it.
        EXPECT_EQ(alertSaying("Setting_Notification_Alert_Alert") != nullptr, c.permission == Status::Denied);
        removeAlerts();
        settle();
        screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(0, 0));
        settle();
        EXPECT_EQ(formOnTop(), c.rowOpensForm);
        removeAlerts();
        // Takes off a form the row may have opened, then the screen itself, so the next case
        // starts from the same navigation stack.
        navigation->popToViewController(*screen, false);
        navigation->popViewController(false);
        settle();
        // Shown again on the way back, the screen offered the switch once more.
        removeAlerts();
    }
}

TEST_F(PriceAlertsIntegrationTest, AFiredAlertsPushShowsThePopUpAndATapOnItOpensTheQuoteDetail) {
    auto& alarms = broker().alarms().alarmsOf(TestBrokerUsers::kSampleUserId);
    // A bid of 1.08456 is at or below 9, so the next quote fires this alarm. The sample's own
    // EURUSD alarms wait for a bid of 1.20000 or an ask of 0.95000 and stay quiet, which is why
    // exactly one push is expected.
    alarms.push_back({"90", "EURUSD", "SELL", "LE", "9", "ONLY_ONCE", true});
    broker().marketFeed().publishQuote("EURUSD", "1.08468", "1.08456");
    const auto& pushes = broker().alarms().pushesOf(TestBrokerUsers::kSampleUserId);
    ASSERT_EQ(pushes.size(), 1u);
    // A copy, so that the foreground delivery and the later tap use the same payload whatever
    // happens to the broker's list.
    const auto push = pushes.back();
    push_->deliverInForeground(push);
    settle();
    waitFor([] { return popup<PXMMarketWarningAT>() && popup<PXMMarketWarningAT>()->isPresented(); });
    settle();
    EXPECT_TRUE(showsWhole(BundleEx::localized("Message_SeaDetail")));
    // The expected text stops at the time label because the time of firing differs from run to
    // run. The texts on screen are therefore matched by how they begin.
    const std::string firedPrices = BundleEx::localized("Market_Bid") + ":1.08456  " +
                                    BundleEx::localized("Market_Ask") + ":1.08468\n" +
                                    BundleEx::localized("Deal_Warning") + ":≤9\n" +
                                    BundleEx::localized("Home_Genius_Filter_Time") + ":";
    const auto texts = shownTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const std::string& text) { return text.rfind(firedPrices, 0) == 0; }))
        << "the prices at firing";
    // The same push reposted as a local notification; tapped, it opens the detail.
    EXPECT_FALSE(std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(homeNavigation()->topViewController()));
    // The pop-up is closed and checked to be gone first, so that the last check can tell that the
    // tapped notification did not open one.
    EXPECT_TRUE(driver().tap(*popup<PXMMarketWarningAT>()->iknowB()));
    settle();
    EXPECT_FALSE(popup<PXMMarketWarningAT>());
    // Same payload, other route: delivered in the foreground it gave a pop-up, tapped as a
    // notification it has to lead to the quote detail.
    push_->tapNotification(push);
    settle();
    waitFor([] { return std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(homeNavigation()->topViewController()) != nullptr; });
    settle();
    const auto detail = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(homeNavigation()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->symbolModel()->symbolCode, "EURUSD");
    EXPECT_FALSE(popup<PXMMarketWarningAT>()) << "a tapped notification opens no pop-up";
}

TEST_F(PriceAlertsIntegrationTest, AllAlertsFilterByCategoryAndDeleteWholeSymbolsInManageMode) {
    const auto navigation = homeNavigation();
    const auto all = std::make_shared<PXMMarketWarningAllVC>();
    navigation->pushViewController(all, false);
    // The sample user has alerts on four symbols, one group for each.
    waitFor([&] { return all->groups().size() == 4; });
    settle();
    EXPECT_TRUE(showsWhole("BTCUSD"));
    EXPECT_TRUE(showsWhole(BundleEx::localized("Deal_Warning_Switch")));
    EXPECT_TRUE(all->topView()->aSwitch()->isOn());

    const auto chips = all->topView()->dataSource();
    // Chips are found by category code, not by position or title, so their order and language do
    // not matter.
    const auto metals = std::find_if(chips.begin(), chips.end(), [](const auto& chip) { return chip->categoryCode == "METAL"; });
    ASSERT_NE(metals, chips.end()) << "the markets' categories are cached by now";
    all->p_request(*metals);
    waitFor([&] { return all->groups().size() == 1; });
    EXPECT_EQ(broker().lastRequest("/market/alarm/allAlarm")->parameter("categoryCode"), "METAL");
    // The first chip stands for all categories. It must leave the parameter out altogether, not
    // send it empty, and that is what the contains check below tells apart.
    all->p_request(chips.front());
    waitFor([&] { return all->groups().size() == 4; });
    EXPECT_FALSE(broker().lastRequest("/market/alarm/allAlarm")->parameters.contains("categoryCode"));

    all->p_onManageAction();
    settle();
    // Nothing chosen: delete asks nothing.
    all->p_delete();
    // Also sets the base for the count of 1 awaited after the first real delete.
    EXPECT_EQ(requestsTo("/market/alarm/del"), 0);
    // Each section is a symbol, so these calls choose the first and the third symbol. The button
    // then says 2 for the symbols, although three alerts belong to them.
    all->didSelectRowAtIndexPath(*all->tableView(), ui::IndexPath::indexPathForRow(0, 0));
    all->didSelectRowAtIndexPath(*all->tableView(), ui::IndexPath::indexPathForRow(0, 2));
    settle();
    EXPECT_TRUE(showsWhole(BundleEx::localized("Btn_Delete") + "(2)"));
    // Refused: every alert stays, the choice too, and the user is told.
    const auto deletes = broker().handler("POST", "/market/alarm/del");
    // The broker's usual handler was saved just above and is put back for the second attempt, so
    // that one really removes alarms from the broker's list.
    broker().on("POST", "/market/alarm/del", [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    all->p_delete();
    waitFor([] { return requestsTo("/market/alarm/del") == 1; });
    waitFor([] { return isShown("Server busy"); });
    EXPECT_EQ(all->groups().size(), 4u);
    // Six alarms are the untouched sample, with ids 12 to 17.
    EXPECT_EQ(broker().alarms().alarmsOf(TestBrokerUsers::kSampleUserId).size(), 6u);
    EXPECT_TRUE(showsWhole(BundleEx::localized("Btn_Delete") + "(2)"));
    broker().on("POST", "/market/alarm/del", deletes);
    // Nothing is chosen again before this second attempt, so its success also shows that the
    // choice outlived the refusal.
    all->p_delete();
    waitFor([&] { return all->groups().size() == 2; });
    // One request carries every alert of the chosen symbols: 12 and 13 from the first, then 16
    // from the third. That leaves 14, 15 and 17 in two groups.
    EXPECT_EQ(broker().lastRequest("/market/alarm/del")->parameter("ids"), "12,13,16");
    EXPECT_EQ(alarmIdsOf(broker().alarms().alarmsOf(TestBrokerUsers::kSampleUserId)),
              (std::vector<std::string>{"14", "15", "17"}));
    settle();
    // With the chosen symbols gone the title is back to the bare word, without a count.
    EXPECT_TRUE(showsWhole(BundleEx::localized("Btn_Delete")));
}

TEST_F(PriceAlertsIntegrationTest, ASwipeDeletesTheSecondAlertOfTheFirstSymbol) {
    const auto navigation = homeNavigation();
    const auto all = std::make_shared<PXMMarketWarningAllVC>();
    navigation->pushViewController(all, false);
    waitFor([&] { return all->groups().size() == 4; });
    // Row 1 of section 0 is the first symbol's second alert, id 13. A swipe outside manage mode
    // deletes that one alert and not its whole symbol.
    all->commitEditingStyle(*all->tableView(), ui::TableViewCellEditingStyle::remove,
                            ui::IndexPath::indexPathForRow(1, 0));
    waitFor([] { return requestsTo("/market/alarm/del") == 1; });
    EXPECT_EQ(broker().lastRequest("/market/alarm/del")->parameter("ids"), "13");
    // The symbol's group stays, because its other alert is still there.
    EXPECT_EQ(all->groups().front()->u_marketAlarmList().size(), 1u);
}

}  // namespace

namespace {

// The client signed in while the broker does not answer the switch list yet.
class PriceAlertsBeforeSwitchesIntegrationTest : public LaunchedAppTest {
protected:
    // Unlike the fixture above, this one does not wait for the switches, since they cannot load
    // while the broker is busy. The handler has to be in place before the launch, or an early
    // request could get the usual answer and the state under test would be lost.
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::Authorized);
        // Busy until the test lets it answer; then only the alert pushes are on.
        broker().on("GET", "/common/switch/getSwitchList", [this](const TestBrokerRequest& request) {
            // An error answer, not an empty list, so the client has nothing it could take for
            // switches that are off.
            if (busy_) return TestBroker::envelope(500, "Busy");
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            const std::string types = request.parameter("types").value_or("");
            // Splits the comma-separated types and answers each one. For "A,B" the first pass
            // takes "A" and moves start to 2; the second finds no comma, uses the length 3 as the
            // end, takes "B" and stops at 4. An empty string gives an empty list.
            for (std::size_t start = 0; start < types.size();) {
                const std::size_t comma = std::min(types.find(',', start), types.size());
                const std::string type = types.substr(start, comma - start);
                list.push_back({{"type", type}, {"status", type == "MARKET_ALARM" ? "ENABLE" : "DISABLE"}});
                start = comma + 1;
            }
            return TestBroker::envelope(200, "success", list);
        });
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([&] { return session().user() != nullptr; });
        removeAlerts();
    }
    void TearDown() override {
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::NotDetermined);
        LaunchedAppTest::TearDown();
    }

    // Read by the handler at each request, so clearing it changes the next answer without
    // installing another handler.
    bool busy_ = true;
};

// Switches not there yet are not read as off: nothing is offered and the
// add button waits, until a load has the user's switch, which is on.
TEST_F(PriceAlertsBeforeSwitchesIntegrationTest, TheScreenDecidesOnlyOnceTheSwitchesHaveLoaded) {
    // The whole test rests on this state: with the switches already loaded, the checks below would
    // not show any waiting.
    ASSERT_FALSE(PXMCommonSwitchManager::sharedManager().isSetted());
    const auto root = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    const auto navigation = root->navigationControllerWithTag(PXMRTVC::kTagHome);
    const auto screen = std::make_shared<PXMMarketWarningVC>();
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = "EURUSD";
    symbol->bid = "1.08456";
    symbol->ask = "1.08468";
    screen->setModel(symbol);
    navigation->pushViewController(screen, false);
    // The alerts come from another path than the switches, so the list fills even while the
    // switches are missing.
    waitFor([&] { return screen->warnings().size() == 2; });
    advance(kAlertsTransitionMs);
    core::RunLoop::main().drain();
    // Looks through the alert group's tasks, so an offer that is queued but not yet on screen
    // counts as well.
    const auto offered = [] {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(task);
            if (alert && alert->content() == BundleEx::localized("Deal_Warning_Notification_Tip")) return true;
        }
        return false;
    };
    EXPECT_FALSE(offered());
    screen->p_onAddAction();
    advance(kAlertsTransitionMs);
    core::RunLoop::main().drain();
    EXPECT_FALSE(isShown(BundleEx::localized("Deal_Warning_Notification_Tip")));
    // The add action has opened no form and made no offer: it is held until the switch is known.
    EXPECT_EQ(navigation->topViewController(), screen);

    busy_ = false;
    // The false returned here means not known yet. The call is made for its side effect, a new
    // load that the broker now answers.
    EXPECT_FALSE(PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketAlarm)) << "asking starts a load";
    waitFor([] { return PXMCommonSwitchManager::sharedManager().isSetted(); });
    advance(kAlertsTransitionMs);
    core::RunLoop::main().drain();
    EXPECT_FALSE(offered());
    // The add action is not called a second time. The form on top comes from the earlier call,
    // carried on once the switch had loaded as on.
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMMarketWarningAddVC>(navigation->topViewController()))
        << "the add waited for the switch and found it on";
}

}  // namespace

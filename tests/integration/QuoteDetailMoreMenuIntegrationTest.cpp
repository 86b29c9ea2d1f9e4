/*
 * Drives a quote page's menu through real view controllers against a test broker and checks both
 * what the screen shows and what was requested. The fixture launches signed out, so a test that
 * needs a user calls signIn before openPage, and openMenu works on the page that openPage stored.
 * Tests then flip a switch cell or select a row, wait for the broker's request or the page's
 * state, and advance time for the transitions. Broker handlers set with on() replace an answer for
 * one path until reset() or another on() for it. Request counts are compared with a baseline taken
 * just before the action wherever earlier steps may have sent the same request.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/PXMBottomSTVW.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/Base/PXMBottomSheetModel.h"
#include "Business/Base/PXMBottomSheetSwitchModel.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Home/Manager/PXMCommonSwitchResultModel.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Floating/PXMHoverWindowDTO.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "Business/Other/Share/VC/PXMPassOnSnapVC.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Model/PXMSymbolInfoItem.h"
#include "Business/Quotation/VC/detail/PXMAPITimingListVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VC/other/PXMSymbolInfoVC.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailEmotionPriceVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"
#include "Business/Quotation/VW/share/PXMMarketPassOnVW.h"
#include "Business/Quotation/VW/share/PXMShareCardBody.h"
#include "Business/Quotation/VW/share/PXMShareLogoAndQrCodeView.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Info/BundleEx.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestBrokerInvite.h"
#include "support/TestBrokerUsers.h"
#include "src_ui/ShownTexts.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/controller/NavigationController.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Passed to advance() after something opens, closes or is pushed, so that the next check sees the
// settled screen and not the middle of a transition.
constexpr int64_t kQuoteDetailMoreMenuIntegrationTransitionMs = 1000;
// Serves two purposes: tests install PUT answers under this path and also count and inspect the
// requests sent to it, so it has to match the client's request path exactly.
constexpr const char* kSymbolSwitchUpdatePath = "/common/switch/updateSymbolSwitch";
constexpr const char* kQuoteDetailMoreMenuInviterPath = "/activity/invite/inviterData";
// The menu's rows, below its first, the floating window.
constexpr int kQuoteDetailMoreMenuAnalysisRow = 1;
// Rows 1 and 2 must stay switch rows, because flip casts their cells to the switch cell type. The
// constants are plain positions, so a row inserted above them in the menu shifts them; Share
// avoids this by being looked up by title.
constexpr int kQuoteDetailMoreMenuFluctuationRow = 2;
constexpr int kQuoteDetailMoreMenuSummaryRow = 3;
constexpr int kQuoteDetailMoreMenuTimingRow = 5;

// The "more" menu of the EURUSD page on the launched client.
class QuoteDetailMoreMenuIntegrationTest : public LaunchedAppTest {
protected:
    // The base sets up first, then the network state is chosen before the client launches.
    // Draining the main loop runs what the launch queued, so a test does not start with that work
    // still pending.
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        launchSignedOut();
        core::RunLoop::main().drain();
    }
    // The fixture's reference to the page is dropped before the base takes the environment down,
    // so this member does not keep the controller alive past it.
    void TearDown() override {
        page.reset();
        LaunchedAppTest::TearDown();
    }
    // Puts a token for the sample user into the session and then asks for the trading account list
    // itself. The callback writes to a local through a reference, so the wait for it must stay
    // inside this function.
    void signIn() {
        session().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        bool listed = false;
        PXMMetaTraderACTManager::shardManager().getMTAccountList(
            [&listed](bool, const std::optional<std::string>&) { listed = true; });
        waitFor([&] { return listed; });
        // The callback alone is not taken as the end: the manager must also report nothing in
        // flight, so that account requests do not overlap with what the test does next.
        waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
        core::RunLoop::main().drain();
    }
    // Opens the page by its route, as a link would, and stores the controller. It returns void
    // because gtest's ASSERT macros need a void function. Calling it again replaces the stored
    // page, so references taken from the old one no longer describe the current one.
    void openPage() {
        ASSERT_TRUE(PXMRouter::openURLString("vexlin://qzr/quotation/detail?symbolCode=EURUSD"));
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
        page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
        ASSERT_NE(page, nullptr);
        page->view()->layoutIfNeeded();
        // Being on screen is not enough: the symbol's details arrive later, and the menu is used
        // only once they are there.
        waitFor([this] { return page->chart()->symbolDetailNewModel() != nullptr; });
    }
    // Returns the newly opened sheet. The page may still hold the sheet of an earlier opening, so
    // a non-null sheet proves nothing by itself; it must also differ from the earlier one. Keeping
    // that one in a shared pointer means a new sheet cannot reuse its address and look the same.
    // The result is checked by the caller, since ASSERT cannot be used in a function that returns
    // a value.
    std::shared_ptr<PXMBottomSTVW> openMenu() {
        const auto before = page->chart()->moreSheet();
        page->chart()->onMoreAction();
        waitFor([&] {
            const auto shown = page->chart()->moreSheet();
            return shown && shown != before;
        });
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
        return page->chart()->moreSheet();
    }
    // Flips the switch of the row as a finger does.
    static void flip(PXMBottomSTVW& sheet, int row) {
        // The cell is asked for only after a layout pass, which gives the table the chance to
        // build it.
        sheet.tableView()->layoutIfNeeded();
        const auto cell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(
            sheet.tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0)));
        ASSERT_NE(cell, nullptr);
        // The new state is set before the event is sent, in the order a tap gives, so a handler
        // that reads the switch sees the value the user chose.
        cell->aSwitch()->setOn(!cell->aSwitch()->isOn());
        cell->aSwitch()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
    }
    // Chooses the menu's Share row; before runs while the menu is up.
    void tapShare(const std::function<void()>& before = {}) {
        // Finds Share by its localized title, so the test does not depend on the row's position.
        // The optional callback lets a test change the page after the menu has opened but before
        // the choice is handled.
        const auto sheet = openMenu();
        ASSERT_NE(sheet, nullptr);
        const auto& rows = sheet->actions();
        const auto share = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
            return row->title() == BundleEx::localized("Deal_Share");
        });
        ASSERT_NE(share, rows.end()) << "the chart tab's menu offers Share";
        if (before) before();
        // The distance from the first action is the row number: an action found at rows.begin() +
        // 4 is selected as row 4 of section 0.
        sheet->didSelectRowAtIndexPath(*sheet->tableView(),
                                       ui::IndexPath::indexPathForRow(static_cast<int>(share - rows.begin()), 0));
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    }
    // Stands for "a request is pending" throughout these tests. A HUD that is hidden or in another
    // mode does not count, so finding a HUD in the chart's view is not enough.
    bool spinnerShown() const {
        const auto hud = ui::ProgressHUD::HUDForView(*page->chart()->view());
        return hud && !hud->isHidden() && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }

    // The controller from the latest openPage. Tests also compare it by identity, for example to
    // see whether the floating window holds this very page.
    std::shared_ptr<PXMMarketDetailPagerVC> page;
};

// Walks the first row through its three states: signed out it leads to sign-in, signed in it
// floats the page, and on a floated page it closes the window. The title checks come before the
// selections, so that a reordered menu stops the test instead of running another action.
TEST_F(QuoteDetailMoreMenuIntegrationTest, TheFirstRowPutsThePageIntoAFloatingWindowAndClosesIt) {
    auto& floating = PXMHoverWindowManager::sharedManager();
    openPage();
    auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actions().front()->title(), BundleEx::localized("Float_Window"));
    // Signed out: sign in first, and no window.
    sheet->didSelectRowAtIndexPath(*sheet->tableView(), ui::IndexPath::indexPathForRow(0, 0));
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(PXMRouter::currentViewController()));
    EXPECT_FALSE(floating.judgeHasSymbolWithCode("EURUSD"));

    signIn();
    // The sign-in screen is on top now, so the page is opened anew. From here on the stored page
    // is this second controller, and the window's target is compared with it.
    openPage();
    sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    sheet->didSelectRowAtIndexPath(*sheet->tableView(), ui::IndexPath::indexPathForRow(0, 0));
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    ASSERT_TRUE(floating.judgeHasSymbolWithCode("EURUSD"));
    const auto window = floating.floatingWindowViewWithSymbolCode("EURUSD");
    // The window keeps the same controller instance, not a new one for the symbol, while that page
    // is no longer the current one.
    EXPECT_EQ(window->viewModel()->targetViewController, page);
    EXPECT_NE(PXMRouter::currentViewController(), page);
    EXPECT_EQ(window->alpha(), 1);

    // Back out of the window, the menu offers to close it.
    const auto current = PXMRouter::currentViewController();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->navigationController(), nullptr);
    // The manager is told which window is current before the push animation is started for that
    // window's page.
    floating.setCurrentFloatingWindowView(window);
    floating.pushAnimation(*current->navigationController(), page);
    // With the delegate cleared, later pushes and pops in this test do not consult one.
    current->navigationController()->setDelegate(nullptr);
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    ASSERT_EQ(PXMRouter::currentViewController(), page);
    sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actions().front()->title(), BundleEx::localized("Float_Window_Close"));
    sheet->didSelectRowAtIndexPath(*sheet->tableView(), ui::IndexPath::indexPathForRow(0, 0));
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    // Closing does two things: the manager forgets the symbol, and the page that was showing is
    // left as well.
    EXPECT_FALSE(floating.judgeHasSymbolWithCode("EURUSD"));
    EXPECT_NE(PXMRouter::currentViewController(), page);
}

TEST_F(QuoteDetailMoreMenuIntegrationTest, SubscriptionsAreReadAndChangedPerUserAndSymbol) {
    signIn();
    openPage();
    std::vector<nlohmann::ordered_json> told;
    // The observer writes into the list declared before it. Locals are destroyed in reverse order,
    // so the list outlives the token.
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMBaseMarketDetailVC::kFluctuationSubscribeNotification, nullptr,
        [&](const core::Notification& notification) { told.push_back(notification.userInfo); });

    auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(page->chart()->fluctuationOn());
    EXPECT_FALSE(spinnerShown());

    flip(*sheet, kQuoteDetailMoreMenuFluctuationRow);
    // Waiting for the notification rather than the request means the page has already handled the
    // broker's answer when the checks run.
    waitFor([&] { return !told.empty(); });
    EXPECT_EQ(broker().lastRequest(kSymbolSwitchUpdatePath)->parameter("type"), "MARKET_FLUCTUATION");
    EXPECT_EQ(told.front(), (nlohmann::ordered_json{{"symbolCode", "EURUSD"}, {"status", true}}));
    // Work queued beside the notification is run first, so the spinner is judged after the page
    // has finished with the change.
    core::RunLoop::main().drain();
    EXPECT_FALSE(spinnerShown());

    // Read again at the next opening.
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    sheet->doDismissAlertAndSheetView();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    // Turning fluctuations on can bring up the prompt about their push switch. It is cleared here
    // so that it does not stand in front of the next opening.
    removeAlerts();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    sheet = openMenu();
    EXPECT_TRUE(page->chart()->fluctuationOn());
    // The two subscriptions are separate: turning fluctuations on leaves the analysis off.
    EXPECT_FALSE(page->chart()->analyzeOn());
}

// The sheet's switches read the answer as the request layer reads it: a
// list of entries or one entry, a type left out is off; an answer with
// neither keeps what was known.
TEST_F(QuoteDetailMoreMenuIntegrationTest, TheSwitchesReadAListOrOneEntry) {
    signIn();
    openPage();
    // A braced list of pairs that start with a string becomes a JSON object, here for instance
    // {"type": "NEWS_ANALYSIS", "status": "ENABLE"}.
    const auto entry = [](const char* type, const char* status) {
        return nlohmann::ordered_json{{"type", type}, {"status", status}};
    };
    struct Case {
        const char* name;
        nlohmann::ordered_json data;
        bool analysis;
        bool fluctuation;
    };
    // The order matters, because one page runs through the whole table and keeps its state between
    // cases. The last two cases expect "as known", which is on and on only because the case before
    // them set both. Without that case they would start from off and off, left by the entry
    // without a status.
    const Case cases[] = {
        {"both listed on",
         nlohmann::ordered_json::array({entry("NEWS_ANALYSIS", "ENABLE"), entry("MARKET_FLUCTUATION", "ENABLE")}),
         true, true},
        {"fluctuation left out", nlohmann::ordered_json::array({entry("NEWS_ANALYSIS", "ENABLE")}), true, false},
        {"an empty list", nlohmann::ordered_json::array(), false, false},
        {"one entry, analysis on", entry("NEWS_ANALYSIS", "ENABLE"), true, false},
        {"one entry, fluctuation on", entry("MARKET_FLUCTUATION", "ENABLE"), false, true},
        {"one entry, analysis off", entry("NEWS_ANALYSIS", "DISABLE"), false, false},
        {"one entry without a status", nlohmann::ordered_json{{"type", "NEWS_ANALYSIS"}}, false, false},
        {"both listed on again",
         nlohmann::ordered_json::array({entry("NEWS_ANALYSIS", "ENABLE"), entry("MARKET_FLUCTUATION", "ENABLE")}),
         true, true},
        {"no data: as known", nullptr, true, true},
        {"a text: as known", "ENABLE", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler owns a copy of the data, so it does not depend on the loop's case. It is
        // installed before the menu opens because the opening is what reads the state.
        broker().on("GET", "/common/switch/getSymbolSwitch", [data = c.data](const TestBrokerRequest&) {
            return TestBroker::envelope(200, "success", data);
        });
        const auto sheet = openMenu();
        ASSERT_NE(sheet, nullptr);
        sheet->tableView()->layoutIfNeeded();
        // Reads the switch on screen instead of the page's own flags, so the way from the answer
        // to the cell is covered too. Without a cell the row counts as off.
        const auto shown = [&](int row) {
            const auto cell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(
                sheet->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0)));
            return cell && cell->aSwitch()->isOn();
        };
        EXPECT_EQ(shown(kQuoteDetailMoreMenuAnalysisRow), c.analysis);
        EXPECT_EQ(shown(kQuoteDetailMoreMenuFluctuationRow), c.fluctuation);
        // The envelope's message is "success" in these cases, so the text would be found here if
        // the page showed messages of good answers.
        EXPECT_FALSE(isShown("success")) << "a success is no message to show";
        sheet->doDismissAlertAndSheetView();
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    }
}

// Turning the analysis on closes the sheet and confirms with the analysis
// alert; turning it off confirms nothing.
TEST_F(QuoteDetailMoreMenuIntegrationTest, AnalysisSubscriptionIsConfirmedByItsAlert) {
    signIn();
    openPage();
    // Counts the confirmation alerts held by the shared alert group, which may hold alerts of
    // other types as well. The cast yields null for those, so they add 0.
    const auto subscriptionAlerts = [] {
        int count = 0;
        for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
            count += std::dynamic_pointer_cast<PXMMainpageAssessSubscribeAT>(entry) ? 1 : 0;
        }
        return count;
    };
    const auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    const int changes = requestsTo(kSymbolSwitchUpdatePath);
    flip(*sheet, kQuoteDetailMoreMenuAnalysisRow);
    waitFor([&] { return requestsTo(kSymbolSwitchUpdatePath) > changes; });
    EXPECT_EQ(broker().lastRequest(kSymbolSwitchUpdatePath)->parameter("type"), "NEWS_ANALYSIS");
    EXPECT_EQ(broker().lastRequest(kSymbolSwitchUpdatePath)->parameter("status"), "ENABLE");
    waitFor([&] { return !spinnerShown(); });
    // The answer has been handled, but time has not moved on yet, so the sheet's closing is not
    // finished and the alert must still be absent. After the next advance the sheet has no
    // presenter and the count is 1.
    EXPECT_EQ(subscriptionAlerts(), 0) << "the sheet closes first";
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    EXPECT_EQ(sheet->alertPresenter(), nullptr) << "the sheet is gone";
    EXPECT_EQ(subscriptionAlerts(), 1);
    for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
        if (const auto alert = std::dynamic_pointer_cast<PXMMainpageAssessSubscribeAT>(entry)) {
            EXPECT_EQ(alert->symbolCode(), "EURUSD");
        }
    }
    // Clears the first confirmation. Otherwise the count of 0 expected after turning the
    // subscription off would include it.
    removeAlerts();

    bool done = false;
    // Calls the page directly with false, meaning off, without opening a sheet. The callback sets
    // a local by reference, so the wait below has to follow within the test.
    page->chart()->updateSymbolSubscribeStatus(false, PXMBaseMarketDetailVC::kNewsAnalysisType, [&] { done = true; });
    waitFor([&] { return done; });
    // Gives an alert the time it would need to appear, so the count of 0 that follows says
    // something.
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    EXPECT_EQ(broker().lastRequest(kSymbolSwitchUpdatePath)->parameter("status"), "DISABLE");
    EXPECT_EQ(subscriptionAlerts(), 0);
}

// A change the broker does not make never looks made: the switch goes back
// at once, the user is told, nothing is confirmed, and the next opening
// shows the state the broker kept.
TEST_F(QuoteDetailMoreMenuIntegrationTest, AChangeTheBrokerDoesNotMakeGoesBackAndIsTold) {
    signIn();
    openPage();
    struct Case {
        const char* name;
        int row;
        // What the broker sends in place of its own answer. The cases cover a well-formed refusal,
        // an HTTP error without an envelope, and a connection that is dropped.
        TestAnswer failure;
    };
    const Case cases[] = {
        {"analysis, refused", kQuoteDetailMoreMenuAnalysisRow, TestBroker::envelope(500, "Busy")},
        {"analysis, no answer", kQuoteDetailMoreMenuAnalysisRow, TestAnswer{.status = 502, .body = "Bad Gateway"}},
        {"fluctuation, refused", kQuoteDetailMoreMenuFluctuationRow, TestBroker::envelope(500, "Busy")},
        {"fluctuation, the line breaks", kQuoteDetailMoreMenuFluctuationRow, TestAnswer{.hangUp = true}},
    };
    // Shared by the four cases and not set back between them: it must still be 0 after the last,
    // as a refused change must not be announced to observers.
    int told = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMBaseMarketDetailVC::kFluctuationSubscribeNotification, nullptr, [&](const core::Notification&) { ++told; });
    const std::string message = BundleEx::localized("Market_Subscribe_Failed");
    // Makes sure the text is a real translation. If the lookup gave back its key, the later check
    // would accept the raw key on screen.
    ASSERT_NE(message, "Market_Subscribe_Failed");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broker().on("PUT", kSymbolSwitchUpdatePath, [&c](const TestBrokerRequest&) { return c.failure; });
        const auto sheet = openMenu();
        ASSERT_NE(sheet, nullptr);
        // Looks the cell up afresh at each use, after a layout pass, because the table may have
        // rebuilt its cells since the switch moved.
        const auto cell = [&] {
            sheet->tableView()->layoutIfNeeded();
            return std::dynamic_pointer_cast<PXMItemSwitchTVCL>(
                sheet->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(c.row, 0)));
        };
        ASSERT_NE(cell(), nullptr);
        // Holds for later cases only if the refusal before them left nothing switched on, so it
        // also checks the previous round.
        ASSERT_FALSE(cell()->aSwitch()->isOn());
        const int changes = requestsTo(kSymbolSwitchUpdatePath);
        flip(*sheet, c.row);
        // Checked right after the flip with no waiting between, so the spinner has to come up
        // within the tap's own handling.
        EXPECT_TRUE(spinnerShown()) << "the change is on its way";
        // The count shows that the request reached the broker, and the spinner's end shows that
        // the page has dealt with the answer. Either one alone could hold too early.
        waitFor([&] { return requestsTo(kSymbolSwitchUpdatePath) > changes && !spinnerShown(); });
        core::RunLoop::main().drain();
        EXPECT_FALSE(cell()->aSwitch()->isOn()) << "the switch went back";
        EXPECT_TRUE(isShown(message));
        // A presenter that is still set means the sheet is up. After a change that was made, the
        // analysis test expects the opposite.
        EXPECT_NE(sheet->alertPresenter(), nullptr) << "the sheet stays for another try";
        EXPECT_EQ(told, 0);
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
        // Looked for only after the advance, as a confirmation would come with a delay and could
        // be overlooked before it.
        EXPECT_EQ(popup<PXMMainpageAssessSubscribeAT>(), nullptr) << "nothing confirms a change not made";
        EXPECT_EQ(popup<PXMAlertVW>(), nullptr);
        // The longer step gives this case's message time to leave the screen, so the next case
        // does not find an old one.
        advance(3'000);
        sheet->doDismissAlertAndSheetView();
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    }
    // Puts the broker's own answers back, and with them goes the PUT handler that refers to the
    // local table of cases. The next opening then reads the state the broker really holds.
    broker().reset();
    const auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(page->chart()->analyzeOn());
    EXPECT_FALSE(page->chart()->fluctuationOn());
    sheet->doDismissAlertAndSheetView();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
}

// A switch shows the state the broker last gave, a change it took included:
// while the state cannot be read again, a refused change goes back to it.
TEST_F(QuoteDetailMoreMenuIntegrationTest, ARefusedSwitchShowsTheStateTheBrokerHolds) {
    signIn();
    openPage();
    // The first change is made while the broker still accepts changes, so that "on" is the last
    // state it confirmed. Only afterwards are both the reading and the changing of switches made
    // to fail.
    auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    const int changes = requestsTo(kSymbolSwitchUpdatePath);
    flip(*sheet, kQuoteDetailMoreMenuFluctuationRow);
    waitFor([&] { return requestsTo(kSymbolSwitchUpdatePath) > changes && !spinnerShown(); });
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    // The sheet may already have closed by itself after the change, so it is dismissed only if it
    // still has a presenter.
    if (sheet->alertPresenter()) sheet->doDismissAlertAndSheetView();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    removeAlerts();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);

    broker().on("GET", "/common/switch/getSymbolSwitch",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy"); });
    broker().on("PUT", kSymbolSwitchUpdatePath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy"); });
    sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    const auto fluctuation = [&] {
        sheet->tableView()->layoutIfNeeded();
        const auto cell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(
            sheet->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(kQuoteDetailMoreMenuFluctuationRow, 0)));
        return cell && cell->aSwitch()->isOn();
    };
    // The state cannot be read at this opening, since that request is refused. The switch can be
    // on only because the page kept the change the broker took, and the menu opens in spite of the
    // failed read.
    EXPECT_TRUE(fluctuation()) << "the broker took the change";
    // A fresh baseline, since the accepted change was counted already. If that one was the first
    // request, this is 1 and the wait below ends at 2.
    const int refusals = requestsTo(kSymbolSwitchUpdatePath);
    flip(*sheet, kQuoteDetailMoreMenuFluctuationRow);
    waitFor([&] { return requestsTo(kSymbolSwitchUpdatePath) > refusals && !spinnerShown(); });
    core::RunLoop::main().drain();
    // The refused change was a turn to off, so going back means on. A page that simply fell back
    // to off would pass the test before this one but not this check.
    EXPECT_TRUE(fluctuation()) << "back to what the broker holds";
    EXPECT_TRUE(isShown(BundleEx::localized("Market_Subscribe_Failed")));
    advance(3'000);
    sheet->doDismissAlertAndSheetView();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
}

// The share brings the page to its top before the snapshot, and the card
// carries the page's upper part and the user's invitation link.
TEST_F(QuoteDetailMoreMenuIntegrationTest, TheShareRowComposesTheCardOfThePagesTopWithTheInvitationLink) {
    signIn();
    openPage();
    const auto& main = page->pager()->mainTableView();
    // Scrolls both the outer page and the chart's own table away from the top while the menu is
    // up. The two checks for an offset above 0 are the precondition: without them the zero offsets
    // expected later would prove nothing.
    tapShare([&] {
        page->view()->layoutIfNeeded();
        main->setContentOffset({0, page->pager()->mainTableViewMaxContentOffsetY()});
        page->chart()->tableView()->setContentOffset({0, 200});
        ASSERT_GT(main->contentOffset().y, 0);
        ASSERT_GT(page->chart()->tableView()->contentOffset().y, 0);
    });
    // Exactly one invitation request is expected for one tap. The card still does not exist when
    // its answer is in.
    waitFor([&] { return requestsTo(kQuoteDetailMoreMenuInviterPath) == 1 && !spinnerShown(); });
    EXPECT_EQ(main->contentOffset().y, 0);
    EXPECT_EQ(page->chart()->tableView()->contentOffset().y, 0);
    EXPECT_EQ(page->chart()->shareCard(), nullptr) << "the snapshot waits for the page to settle";
    // Only after this delay is the snapshot taken, so the checks of the card have to stand below
    // it.
    advance(PXMMarketDetailVC::kShareSnapshotDelayMs);

    const auto& card = page->chart()->shareCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->inviteUrl(), TestBrokerInvite::inviteAddressOf(broker(), TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(card->titleLabel()->text(), "EURUSD");
    EXPECT_FALSE(card->body().footer()->codeView()->isHidden()) << "the link's QR code";
    // The picture ends below the emotion view. With heights of 90, 40, 300 and 70, for example,
    // the image would have to be 500 high. The sum uses the live frames, so a change of layout
    // does not break the test, but a part added to the snapshot does.
    const double top = page->header()->frame().height() + page->categoryView()->frame().height() +
                       page->chart()->chartContentView()->frame().height() +
                       page->chart()->emotionPriceView()->emotionView()->frame().height();
    ASSERT_NE(card->image(), nullptr);
    EXPECT_DOUBLE_EQ(card->image()->size().height, top);
    const auto sheet = std::dynamic_pointer_cast<PXMPassOnSnapVC>(page->chart()->presentedViewController());
    ASSERT_NE(sheet, nullptr) << "the card is presented in the snapshot sheet";
    // The sheet shows the very card the page holds, not a second one built for the presentation.
    EXPECT_EQ(sheet->snapView, card);
    sheet->dismissViewController(false);
}

// A refused or unreadable invitation answer shows the server's message and
// makes no card; an answer without a link makes a card without a QR code.
TEST_F(QuoteDetailMoreMenuIntegrationTest, AnInvitationAnswerWithoutALinkGivesNoCodeAndABadOneNoCard) {
    struct Case {
        const char* name;
        int64_t code;
        const char* message;
        nlohmann::ordered_json data;
        bool carded;
    };
    // A status of 200 is not enough: in the second case the data is a text instead of a record, so
    // the message is shown as for a refusal. The last two cases are good records whose link is
    // left out or empty, and both count as having no link.
    const Case cases[] = {
        {"refused", 500, "Busy", nullptr, false},
        {"no record", 200, "Nothing to share", "invite", false},
        {"no link", 200, "success", {{"inviteCode", "VX1"}}, true},
        {"empty link", 200, "success", {{"inviteCode", "VX1"}, {"inviteAddress", ""}}, true},
    };
    signIn();
    openPage();
    // Counts the taps. Comparing it for equality with the running total of requests checks that
    // one tap sends one request, also after a failure.
    int asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broker().on("GET", kQuoteDetailMoreMenuInviterPath,
                    [&c](const TestBrokerRequest&) { return TestBroker::envelope(c.code, c.message, c.data); });
        // A copy of the pointer, not a reference, so it keeps the earlier card alive for the
        // comparison. It is null until the third case makes the first card; the fourth case must
        // then give a card different from that one.
        const auto before = page->chart()->shareCard();
        tapShare();
        ++asked;
        waitFor([&] { return requestsTo(kQuoteDetailMoreMenuInviterPath) == asked && !spinnerShown(); });
        advance(PXMMarketDetailVC::kShareSnapshotDelayMs);
        const auto& card = page->chart()->shareCard();
        if (!c.carded) {
            // A failed answer leaves the page's card as it was and does not clear it.
            EXPECT_EQ(card, before);
            const auto hud = ui::ProgressHUD::HUDForView(*page->chart()->view());
            ASSERT_NE(hud, nullptr);
            EXPECT_EQ(hud->label()->text(), c.message);
        } else {
            ASSERT_NE(card, nullptr);
            EXPECT_NE(card, before);
            // Without a link the footer hides the code and shows the app's name.
            EXPECT_TRUE(card->body().footer()->codeView()->isHidden());
            EXPECT_EQ(card->body().footer()->nameLabel()->text(), CommonKit::appName());
        }
        // Only the cases with a card present something, so the dismissal depends on it. Closing it
        // and clearing alerts gives the next case a free page.
        if (const auto shown = page->chart()->presentedViewController()) shown->dismissViewController(false);
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
        removeAlerts();
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    }
}

// Does not call signIn, and so relies on the signed-out launch from SetUp.
TEST_F(QuoteDetailMoreMenuIntegrationTest, SignedOutASwitchAsksForSignInAndSendsNothing) {
    openPage();
    const auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    flip(*sheet, kQuoteDetailMoreMenuAnalysisRow);
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    // The drain runs what the first step queued, and the second advance lets what that opens
    // finish its transition. The count of 0 is read at the end, so a request sent late would be
    // noticed too.
    core::RunLoop::main().drain();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    EXPECT_EQ(requestsTo(kSymbolSwitchUpdatePath), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(PXMRouter::currentViewController()));
}

TEST_F(QuoteDetailMoreMenuIntegrationTest, TheSummaryAndTheTimingsOpenFromTheMenu) {
    openPage();
    auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    sheet->didSelectRowAtIndexPath(*sheet->tableView(), ui::IndexPath::indexPathForRow(kQuoteDetailMoreMenuSummaryRow, 0));
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    const auto summary = std::dynamic_pointer_cast<PXMSymbolInfoVC>(CommonKit::currentViewController());
    ASSERT_NE(summary, nullptr);
    waitFor([&] { return !summary->items().empty(); });
    summary->view()->layoutIfNeeded();
    summary->tableView()->layoutIfNeeded();
    // The item is recognised by having three values, not by its title or position. Its index is
    // also its row number, so an item at index 5 is measured as row 5, and such a row must be 84
    // high.
    const auto volume = std::find_if(summary->items().begin(), summary->items().end(),
                                     [](const auto& item) { return item->value.size() == 3; });
    ASSERT_NE(volume, summary->items().end());
    EXPECT_EQ(summary->heightForRowAtIndexPath(
                  *summary->tableView(),
                  ui::IndexPath::indexPathForRow(static_cast<int>(volume - summary->items().begin()), 0)),
              84);
    // Every value is shown whole at its own size, beside its label.
    const auto rows = summary->tableView()->visibleCells();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // The label is found by its tag within the cell's content, which keeps the test free of
        // the cell's layout. A font scale of 1 together with uncut text means the value was
        // neither shrunk nor shortened to fit.
        const auto value =
            std::dynamic_pointer_cast<ui::Label>(row->contentView()->viewWithTag(PXMSymbolInfoVC::kValueLabelTag));
        ASSERT_NE(value, nullptr);
        SCOPED_TRACE(value->text());
        EXPECT_FALSE(value->isTextCutShort());
        EXPECT_DOUBLE_EQ(value->currentFontScale(), 1);
    }

    // The menu belongs to the page beneath, so the summary has to leave the stack before the menu
    // is opened again.
    summary->navigationController()->popViewController(false);
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    sheet = openMenu();
    sheet->didSelectRowAtIndexPath(*sheet->tableView(),
                                   ui::IndexPath::indexPathForRow(kQuoteDetailMoreMenuTimingRow, 0));
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    const auto timings = std::dynamic_pointer_cast<PXMAPITimingListVC>(CommonKit::currentViewController());
    ASSERT_NE(timings, nullptr);
    const auto& names = timings->records();
    // The name means "get subscription status" and must match the recorded name exactly.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const auto& record) { return record.name == "获取订阅状态"; }));
    // Two counts are taken before another read: the rows of the open list and the records of the
    // page. Afterwards the page's count must have grown while the list's is unchanged.
    const std::size_t shown = timings->records().size();
    // Another answer is timed while the list is open.
    const std::size_t before = page->chart()->apiTimingRecords().size();
    bool read = false;
    page->chart()->getSymbolSubscribeStatus([&read] { read = true; });
    waitFor([&] { return read; });
    EXPECT_GT(page->chart()->apiTimingRecords().size(), before);
    EXPECT_EQ(timings->records().size(), shown) << "the list keeps its snapshot";
    // Clearing works in the other direction: although the list shows a snapshot, this empties the
    // page's own records as well.
    timings->clearRecords();
    EXPECT_TRUE(page->chart()->apiTimingRecords().empty());
}

// Subscribing to fluctuations while their push switch is off asks to turn the
// push on; Open turns it on at the broker and says so, with no spinner left.
// Once the push is on, subscribing again asks nothing.
TEST_F(QuoteDetailMoreMenuIntegrationTest, OpenInTheFluctuationPushPromptTurnsThePushOn) {
    constexpr const char* kSwitchUpdatePath = "/common/switch/updateSwitch";
    signIn();
    openPage();
    auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    flip(*sheet, kQuoteDetailMoreMenuFluctuationRow);
    // Time has to move on while waiting, because the prompt does not come up at once with the
    // flip.
    advanceUntil([&] { return popup<PXMAlertVW>() != nullptr; });
    const auto prompt = popup<PXMAlertVW>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->contentLabel()->text(), BundleEx::localized("Market_Fluctuation_Close_Tip"));
    // Checked before the second button is used by index, so a prompt with fewer buttons ends the
    // test instead of reading past the end.
    ASSERT_EQ(prompt->buttons().size(), 2u);
    EXPECT_EQ(prompt->buttons()[1]->titleForState(ui::ControlState::normal), BundleEx::localized("Deal_Warning_Open"));
    prompt->buttons()[1]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advanceUntil([&] { return isShown(BundleEx::localized("Record_Status_SUCCESS")); });
    const auto update = broker().lastRequest(kSwitchUpdatePath);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->parameter("type"), "MARKET_FLUCTUATION_PUSH_MESSAGE");
    EXPECT_EQ(update->parameter("status"), "ENABLE");
    // The client's own switch state has to follow the broker's answer, as it decides whether the
    // next subscription asks again.
    EXPECT_TRUE(PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeMarketFluctuationPush));
    EXPECT_FALSE(spinnerShown());

    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    // Baseline of push updates after the accepted prompt; it must be unchanged at the end.
    const int updates = requestsTo(kSwitchUpdatePath);
    sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    // The subscription is on from the first half, so the first flip turns it off and the second
    // turns it on again. With a single flip the test would end unsubscribed and would not reach
    // the case it is about.
    for (int flips = 0; flips < 2; ++flips) {
        const int changes = requestsTo(kSymbolSwitchUpdatePath);
        flip(*sheet, kQuoteDetailMoreMenuFluctuationRow);
        // Each answer lands before the next tap: the page holds what it said.
        waitFor([&] { return requestsTo(kSymbolSwitchUpdatePath) == changes + 1 && !spinnerShown(); });
        advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    }
    EXPECT_TRUE(page->chart()->fluctuationOn());
    EXPECT_EQ(popup<PXMAlertVW>(), nullptr) << "the push is on already";
    EXPECT_EQ(requestsTo(kSwitchUpdatePath), updates);
    sheet->doDismissAlertAndSheetView();
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
}

// A summary that fails to load offers a retry instead of an empty page; the
// retry asks again and the rows replace it.
TEST_F(QuoteDetailMoreMenuIntegrationTest, AFailedSummaryOffersARetryThatLoadsTheRows) {
    // Installed before the page opens, so a request for the symbol's info meets the failure from
    // the start.
    broker().on("GET", "/symbol/symbol/info", [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    openPage();
    const auto sheet = openMenu();
    ASSERT_NE(sheet, nullptr);
    sheet->didSelectRowAtIndexPath(*sheet->tableView(), ui::IndexPath::indexPathForRow(kQuoteDetailMoreMenuSummaryRow, 0));
    advance(kQuoteDetailMoreMenuIntegrationTransitionMs);
    const auto summary = std::dynamic_pointer_cast<PXMSymbolInfoVC>(CommonKit::currentViewController());
    ASSERT_NE(summary, nullptr);
    // The overlay and its button may not exist yet while the request runs, so both are tested for
    // null before the button's visibility is read.
    waitFor([&] {
        const auto overlay = pageLoadView(*summary->view());
        return overlay && overlay->retryButton() && !overlay->retryButton()->isHidden();
    });
    EXPECT_EQ(summary->tableView()->numberOfRowsInSection(0), 0);

    // The broker answers normally again before the retry is pressed. The request count is taken
    // after the reset, so it is a valid baseline whatever the reset does to earlier counts.
    broker().reset();
    const int asked = requestsTo("/symbol/symbol/info");
    pageLoadView(*summary->view())->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !summary->items().empty(); });
    // One press sends one request, no more.
    EXPECT_EQ(requestsTo("/symbol/symbol/info"), asked + 1);
    EXPECT_EQ(pageLoadView(*summary->view()), nullptr) << "the retry goes once the rows are in";
    summary->view()->layoutIfNeeded();
    // The key is optional, so its presence is asserted before it is dereferenced on the next line.
    ASSERT_TRUE(summary->items().front()->key.has_value());
    EXPECT_TRUE(isShown(*summary->items().front()->key));
}

}  // namespace

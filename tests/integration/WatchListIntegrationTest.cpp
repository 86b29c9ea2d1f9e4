/*
 * Drives the watch list screen, the symbol search opened from its footer and the star on the quote
 * detail, partly by touches and partly by direct calls, and compares the codes shown, the
 * manager's list and the list a test broker keeps. The base fixture builds the window, loads the
 * market data and puts the screen in a navigation stack; two derived fixtures add the search and a
 * sign-in whose list answers late. The managers, cache, preferences and language are singletons
 * that outlive a test, so setup and teardown put them back in a fixed order. Signing in, showing
 * the screen and waiting for its codes usually come before the first action. Timers and delays are
 * moved on with advance, while waitFor waits for something that depends on the broker, so many
 * steps need both.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO+WatchList.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VC/watch/PXMWatchListVC.h"
#include "Business/Quotation/VC/watch/PXMWatchSelectListVC.h"
#include "Business/Quotation/VC/watch/PXMWatchSelectVC.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangeCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLineCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLinePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Quotation/VW/watchList/PXMWatchListEditTVCL.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "core/ClassName.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "Business/Quotation/VW/watchList/PXMWatchListFooterView.h"
#include "Business/Quotation/VW/watchList/PXMWatchSelectListTVCL.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Business/Common/View/PXMLabel.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "net/HttpTask.h"
#include "src_ui/ShownTexts.h"
#include "support/TestBrokerMarkets.h"
#include "support/TestBrokerUsers.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/Image.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using WatchCodes = std::vector<std::string>;

// The tests count requests by these paths and replace their answers by method and path: GET for
// the fetch, PUT for the update.
constexpr const char* kWatchListFetchPath = "/market/watchlist";
constexpr const char* kWatchListUpdatePath = "/market/watchlist/update";
// The order is part of the data: lists are compared as whole vectors, and the tests address rows
// by index, so XAUUSD has to stay row 0, EURUSD row 1 and BTCUSD row 3.
const WatchCodes kWatchListSampleCodes = {"XAUUSD", "EURUSD", "GBPUSD", "BTCUSD", "AAPL"};

// GoogleTest makes a new fixture object for each test, so the members below start empty, while the
// managers reached through singletons keep what the test before left in them.
class WatchListIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        // The stored watch list is emptied before the manager is configured, so a list saved by an
        // earlier test cannot pass for this test's own.
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMSymbolDTO>{}, PXMCacheTypeMarketsWatchList);
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
        // Links (the symbol search, the sign-in) go through the route table
        // the app registers at launch.
        PXMRouter::doRegisterAllDefaultConfigRouters();
        auto& markets = PXMMarketManager::sharedInstance();
        markets.config();
        // Both parts have to be in: the categories feed the symbol search, and the watch list
        // loaded here is the signed-out one. This load also makes a fetch request, which is why
        // later checks compare with a count taken beforehand.
        waitFor([&markets] { return markets.categorySymbolList().has_value() && markets.isWatchListLoaded(); });
    }
    void TearDown() override {
        // The driver works on the window's touch dispatcher, so it goes before the window does.
        driver.reset();
        navigation.reset();
        list.reset();
        window.reset();
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        // The reset stands before the wait because a test can leave the fetch route answering 500,
        // and under such an answer the list does not come to count as loaded.
        broker().reset();
        waitFor([] { return PXMMarketManager::sharedInstance().isWatchListLoaded(); });
        // The condition is false every time, so the loop runs for its full time and work still
        // queued by this test finishes here. The cache is emptied after that, which also removes
        // anything written late.
        core::runUntil([] { return false; }, 50);
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMSymbolDTO>{}, PXMCacheTypeMarketsWatchList);
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    static void signIn() {
        // The token is set directly, without the sign-in screen. Setting it makes the loaded flag
        // drop until this user's list has arrived, so the wait below is for the new list and not
        // for the one held before.
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        waitFor([] { return PXMMarketManager::sharedInstance().isWatchListLoaded(); });
    }
    void show() {
        list = std::make_shared<PXMWatchListVC>();
        // The app's own navigation controller is the window's root, so screens pushed by a tap or
        // a route land on a stack the tests can inspect.
        navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({list}, false);
        window->setRootViewController(navigation);
        // Without a layout pass the table has no cells yet, and the footer buttons have no place
        // to be tapped.
        window->layoutIfNeeded();
    }
    // Lets pending work finish in three stages: the loop runs its whole 100 ms so answers from
    // other threads are taken in, 500 ms of timers and animations pass, and the layout then draws
    // the outcome.
    void settle() {
        core::runUntil([] { return false; }, 100);
        advance(500);
        window->layoutIfNeeded();
    }
    void waitForCodes(const WatchCodes& codes) {
        // The comparison covers length and order, so a list with the right symbols in another
        // order keeps waiting. The settle afterwards gives the table time to draw what the
        // controller already holds.
        waitFor([&] { return shown() == codes; });
        settle();
    }
    // Reads the controller's records, not the cells. A record without a code gives an empty
    // string, so it makes a comparison fail where skipping it would hide it.
    WatchCodes shown() const {
        WatchCodes codes;
        for (const auto& each : list->symbolList()) codes.push_back(each->symbolCode.value_or(""));
        return codes;
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        // A comparison adds 1 when true and 0 when false. The path alone decides, not the method
        // or the answer, so a refused upload counts as well.
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }
    // What the broker has stored for the sample user. Checked next to a request count, it tells an
    // upload that was accepted from one that was merely sent.
    static WatchCodes brokerList() { return broker().markets().watchList(TestBrokerUsers::kSampleUserId); }
    // A fetch reaches the broker on its own thread: wait for it rather than
    // trust one short settle on a loaded machine, then check none came extra.
    void waitForFetches(std::size_t count) {
        waitFor([count] { return requestsTo(kWatchListFetchPath) >= count; });
        settle();
        EXPECT_EQ(requestsTo(kWatchListFetchPath), count);
    }
    // The count is a total, not an increase: callers pass an earlier count plus the uploads they
    // expect. It waits for at least that many and does not check for extra ones. The settle is for
    // the answer, which comes after the request is recorded.
    void waitForUpload(std::size_t count) {
        waitFor([count] { return requestsTo(kWatchListUpdatePath) >= count; });
        settle();
    }
    // Tests cast the cell to the class they expect, so a row drawn with another class shows up as
    // a null pointer.
    std::shared_ptr<ui::TableViewCell> row(int index) const {
        return list->tableView()->cellForRowAtIndexPath({0, index});
    }
    // Touches are dispatched in window coordinates, while the table gives row rectangles in its
    // own, so the centre is converted; a null target stands for the window.
    ui::Point rowCenterInWindow(int index) const {
        ui::TableView& table = *list->tableView();
        return table.convertPointTo(table.rectForRowAtIndexPath({0, index}).center(), nullptr);
    }
    // A long press on one row, moved in one step over another, then lifted.
    void dragRow(int from, int to) {
        // Both points are taken before the finger goes down, because the rows change places during
        // the drag. With rows X, E, G, B, A, a drag from 0 to 3 gives E, G, B, X, A: the row ends
        // at the target index.
        const ui::Point start = rowCenterInWindow(from);
        const ui::Point end = rowCenterInWindow(to);
        ui::TouchDispatcher& touches = window->touchDispatcher();
        // The same touch id in all three dispatches makes them one finger.
        touches.dispatch({{77, ui::TouchPhase::began, start}});
        // The finger rests before it moves, so that the press is taken as a long press and not as
        // a scroll.
        advance(600);
        touches.dispatch({{77, ui::TouchPhase::moved, end}});
        advance(300);
        touches.dispatch({{77, ui::TouchPhase::ended, end}});
        advance(300);
    }
    // A failed ASSERT ends this helper and not the test that called it, so callers look at the
    // edit flag or at an edit row afterwards.
    void tapEdit() { ASSERT_TRUE(driver->tap(*list->footView()->editButton())); }
    bool showsNetError() const {
        const auto overlay = pageLoadView(*list->view());
        // An overlay can exist without being on screen, or carry no title, so both are ruled out
        // before the text is compared with the one in the current language.
        if (!overlay || !overlay->superview() || !overlay->config()->titleAttr) return false;
        return overlay->config()->titleAttr->string() == BundleEx::localized("Load_Tip_NetError");
    }
    std::string hudText() const {
        const auto hud = ui::ProgressHUD::HUDForView(*list->view());
        // With no message on screen the result is an empty string, so a test that expects a
        // message fails on the comparison and needs no null check.
        return hud ? hud->label()->text() : "";
    }
    static Json listJson(const WatchCodes& codes) {
        // Starting from an explicit array makes an empty list come out as [] and not as null,
        // which is what a default JSON value would be.
        Json records = Json::array();
        // The nested braces become one object, because each inner pair is a two-element list that
        // begins with a string.
        for (const auto& code : codes) records.push_back({{"symbolCode", code}, {"desc", code}});
        return records;
    }

    std::shared_ptr<ui::Window> window;
    // Tied to the touch dispatcher of the window above and so not usable beyond the window's life.
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<ui::NavigationController> navigation;
    // Kept beside the navigation stack, so a test can still reach the list while another screen
    // covers it.
    std::shared_ptr<PXMWatchListVC> list;
};

// Follows one list through its whole life: five codes, six after the add, a new order after the
// drag, and five again once Complete drops the marked one. The broker's copy is compared after
// each upload.
TEST_F(WatchListIntegrationTest, AddRemoveReorderAndCompleteEndWithTheBrokersListInTheSameOrder) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);

    // Add from the search screen the footer opens.
    ASSERT_TRUE(driver->tap(*list->footView()->addButton()));
    advance(500);
    const auto search = std::dynamic_pointer_cast<PXMWatchSelectVC>(navigation->topViewController());
    ASSERT_NE(search, nullptr);
    window->layoutIfNeeded();
    ASSERT_TRUE(driver->tap(*search->searchField()));
    // Typed in lower case to match the code USOIL. The search has to leave exactly one result,
    // because the test goes on with row 0.
    ASSERT_TRUE(driver->typeText("usoil"));
    window->layoutIfNeeded();
    ASSERT_EQ(search->searchResultArray().size(), 1u);
    const auto result =
        std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(search->resultTableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->checkButton()->isSelected());
    ASSERT_TRUE(driver->tap(*result->checkButton()));
    waitForUpload(1);
    // The button waits, disabled, for the answer, which can come later than the request.
    waitFor([&] { return result->checkButton()->isEnabled(); });
    EXPECT_TRUE(result->checkButton()->isSelected());
    EXPECT_TRUE(result->checkButton()->isEnabled());
    // A new symbol is expected at the end, behind the five sample codes.
    WatchCodes added = kWatchListSampleCodes;
    added.push_back("USOIL");
    EXPECT_EQ(brokerList(), added);
    // Two calls are needed: the first ends the search, the second leaves the screen.
    search->cancelAction();
    search->cancelAction();
    settle();
    ASSERT_EQ(navigation->topViewController(), list);
    waitForCodes(added);

    // Edit: mark the second row, drag the first three places down.
    tapEdit();
    ASSERT_TRUE(list->editFlag());
    const auto euro = std::dynamic_pointer_cast<PXMWatchListEditTVCL>(row(1));
    ASSERT_NE(euro, nullptr);
    ASSERT_TRUE(driver->tap(*euro->deleteB()));
    // The tap sets a mark on the record and leaves the row in the list; the row is dropped on
    // Complete.
    EXPECT_TRUE(u_unWatchFlag(*euro->model()));
    // Taken before the drag, so that the drag's upload is this count plus one and Complete's is
    // plus two.
    const std::size_t uploads = requestsTo(kWatchListUpdatePath);
    dragRow(0, 3);
    waitForUpload(uploads + 1);
    // EURUSD is marked but still present: XAUUSD went from index 0 to index 3, and the three codes
    // it passed each moved up by one.
    const WatchCodes dragged = {"EURUSD", "GBPUSD", "BTCUSD", "XAUUSD", "AAPL", "USOIL"};
    EXPECT_EQ(shown(), dragged);
    // The upload after a drag sends the whole order, marked rows included.
    EXPECT_EQ(brokerList(), dragged);
    const auto moved = std::dynamic_pointer_cast<PXMWatchListEditTVCL>(row(3));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->model()->symbolCode, "XAUUSD");
    // A row being dragged can be hidden or faded while the finger holds it, so the cell at its new
    // place is checked for being fully visible again.
    EXPECT_EQ(moved->alpha(), 1);
    EXPECT_FALSE(moved->isHidden());

    // Complete drops the marked row, uploads, and fetches the list again.
    const std::size_t fetches = requestsTo(kWatchListFetchPath);
    // Leaving edit mode is what Complete does, so the flag is set directly here.
    list->setEditFlag(false);
    waitForUpload(uploads + 2);
    const WatchCodes completed = {"GBPUSD", "BTCUSD", "XAUUSD", "AAPL", "USOIL"};
    EXPECT_EQ(brokerList(), completed);
    // Waits for a fetch beyond the count, because the codes can already match before the new
    // answer is in.
    waitFor([fetches] { return requestsTo(kWatchListFetchPath) > fetches; });
    waitForCodes(completed);
    // The manager's list is read by other screens too, so it has to shrink along with the rows.
    EXPECT_EQ(PXMMarketManager::sharedInstance().watchList()->size(), completed.size());
}

// Taking a row off: signed in, its symbol leaves the broker's list and the
// list shows the rest; signed out, nothing is asked and the sign-in opens.
TEST_F(WatchListIntegrationTest, DeletingARowTakesItsSymbolOffTheWatchlist) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    const std::size_t fetches = requestsTo(kWatchListFetchPath);
    // Section 0, row 1, which is EURUSD. The action is called directly, without the swipe that
    // would lead to it.
    list->deleteAction({0, 1});
    waitForUpload(1);
    WatchCodes left = kWatchListSampleCodes;
    left.erase(left.begin() + 1);
    EXPECT_EQ(brokerList(), left);
    waitFor([fetches] { return requestsTo(kWatchListFetchPath) > fetches; });
    waitForCodes(left);
    // The controller's records and the table's row count are separate, so the table is asked as
    // well.
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), static_cast<int>(left.size())) << "the rows shown";

    PXMUserManager::sharedManager().logout();
    settle();
    // Counted after the sign-out, so the upload from the signed-in half does not enter the
    // comparison.
    const std::size_t uploads = requestsTo(kWatchListUpdatePath);
    list->deleteAction({0, 0});
    settle();
    EXPECT_EQ(requestsTo(kWatchListUpdatePath), uploads);
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMLogInVC>(PXMRouter::currentViewController()));
}

// Two answers overtake each other here: the signed-out fetch leaves first but is held for 2000 ms,
// and the fetch after sign-in is answered at once. When the held answer comes due it belongs to a
// user state that is over and must not replace the rows.
TEST_F(WatchListIntegrationTest, ASlowSignedOutAnswerAfterSignInLeavesTheUsersList) {
    broker().on("GET", kWatchListFetchPath, [](const TestBrokerRequest& request) {
        // The answer depends on who sent the request, so one handler serves both fetches, and only
        // the one without a user is delayed.
        const std::string user = broker().users().signedInUser(request);
        TestAnswer answer = TestBroker::envelope(
            200, "success", listJson(user.empty() ? TestBrokerMarkets::defaultWatchList() : kWatchListSampleCodes));
        if (user.empty()) answer.delayMs = 2000;
        return answer;
    });
    const std::size_t before = requestsTo(kWatchListFetchPath);
    show();
    // The signed-out request has to be at the broker before the sign-in; otherwise it might go out
    // with the new token and there would be no late answer to test.
    waitFor([before] { return requestsTo(kWatchListFetchPath) > before; });
    signIn();
    waitForCodes(kWatchListSampleCodes);
    // Moves past the 2000 ms hold. The signed-out list differs from the sample, for example it has
    // US500 and lacks GBPUSD, so a late overwrite would be seen in the comparison.
    advance(2000);
    settle();
    EXPECT_EQ(shown(), kWatchListSampleCodes);
}

TEST_F(WatchListIntegrationTest, NothingIsUploadedBeforeTheListOfThisSignInHasLoaded) {
    broker().on("GET", kWatchListFetchPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    // The shared sign-in helper is not used, because it waits for a loaded list and every fetch is
    // answered with 500 here.
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
    ASSERT_FALSE(PXMMarketManager::sharedInstance().isWatchListLoaded());
    show();
    settle();
    // A list shows (the one held before this sign-in), but it is not edited.
    EXPECT_FALSE(shown().empty());
    // The tap itself goes through, but edit mode must not start while the list of this sign-in is
    // missing.
    tapEdit();
    EXPECT_FALSE(list->editFlag());

    // Even forced into edit mode, Complete sends nothing and says so.
    list->setEditFlag(true);
    list->setEditFlag(false);
    settle();
    // Zero over the whole test: uploading now would replace the user's stored list with the one
    // held from before the sign-in.
    EXPECT_EQ(requestsTo(kWatchListUpdatePath), 0u);
    EXPECT_EQ(hudText(), BundleEx::localized("Load_Tip_NetError"));
}

TEST_F(WatchListIntegrationTest, RefreshesWaitWhileEditingAndKeepTheMarks) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    tapEdit();
    const auto gold = std::dynamic_pointer_cast<PXMWatchListEditTVCL>(row(0));
    ASSERT_NE(gold, nullptr);
    // Marks XAUUSD, the first row. The mark is what a refresh during editing could wipe out.
    ASSERT_TRUE(driver->tap(*gold->deleteB()));
    window->layoutIfNeeded();
    // Edit mode as the developer looks at it: no header, edit rows from the
    // top, in the list's order, each with its code whole, its star and its
    // sort handle; the star of the marked row turned.
    const auto picture = scratchFolder() / "watchlist-edit.png";
    ASSERT_TRUE(window->writePng(picture));
    const auto image = window->snapshot();
    ASSERT_NE(image, nullptr);
    // The screen is 375 points wide at three pixels per point, so the picture is 1125 pixels wide.
    EXPECT_EQ(image->pixelWidth(), 375 * 3);
    WatchCodes codesShown;
    for (const auto& text : shownTexts()) {
        if (std::find(kWatchListSampleCodes.begin(), kWatchListSampleCodes.end(), text) != kWatchListSampleCodes.end()) {
            codesShown.push_back(text);
        }
    }
    // Other texts on screen were filtered out, so this checks that each code is shown once and in
    // list order.
    EXPECT_EQ(codesShown, kWatchListSampleCodes);
    for (const auto& code : kWatchListSampleCodes) EXPECT_TRUE(showsWhole(code));
    host::FlowSelector turned;
    turned.image = "icon_add_star";
    // The selector ties the image to its neighbour: a turned star counts if it stands left of the
    // text XAUUSD, so a turned star on another row does not satisfy it.
    turned.relations.push_back({host::FlowSelector::Relation::Side::leftOf, std::make_shared<host::FlowSelector>("XAUUSD")});
    EXPECT_EQ(shownElements(turned).size(), 1u) << "the marked row's star";
    host::FlowSelector stays;
    stays.image = "icon_minus_star";
    // Five rows, one of them marked, leaves four stars in their usual state.
    EXPECT_EQ(shownElements(stays).size(), kWatchListSampleCodes.size() - 1);
    host::FlowSelector handle;
    handle.image = "icon_sort";
    EXPECT_EQ(shownElements(handle).size(), kWatchListSampleCodes.size());

    const std::size_t fetches = requestsTo(kWatchListFetchPath);
    // Two things that normally lead to a refresh are set off one after the other, the timer and
    // the change notification. While editing, neither may send a fetch.
    advance(PXMWatchListVC::kRefreshIntervalMs);
    core::NotificationCenter::defaultCenter().post(PXMMarketManager::kWatchListChangedNotification, nullptr);
    settle();
    EXPECT_EQ(requestsTo(kWatchListFetchPath), fetches);
    EXPECT_EQ(shown(), kWatchListSampleCodes);
    // The mark sits on the record, so replacing the records with fetched ones would lose it even
    // if the codes stayed the same.
    EXPECT_TRUE(u_unWatchFlag(*list->symbolList()[0]));

    list->setEditFlag(false);
    waitForUpload(1);
    // Everything except the first code, since XAUUSD was the marked row.
    const WatchCodes kept(kWatchListSampleCodes.begin() + 1, kWatchListSampleCodes.end());
    waitForCodes(kept);
    EXPECT_EQ(brokerList(), kept);
}

// A refused edit is told and not shown as made: the list, and every screen
// that reads it, show what the server keeps.
TEST_F(WatchListIntegrationTest, ARefusedCompleteShowsTheServersMessageAndTheServersListEverywhere) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    // The appearance's own fetch lands first: this test is about the upload's answer.
    waitFor([] { return net::HttpTask::runningCount() == 0; });
    // Installed after the list has loaded, so the fetches keep working and only the uploads are
    // refused.
    broker().on("PUT", kWatchListUpdatePath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    tapEdit();
    // GBPUSD above XAUUSD, then BTCUSD marked for removal.
    dragRow(2, 0);
    waitForUpload(1);
    // The drag from 2 to 0 turns XAUUSD, EURUSD, GBPUSD, BTCUSD, AAPL into GBPUSD, XAUUSD, EURUSD,
    // BTCUSD, AAPL, so BTCUSD is still row 3.
    const auto bitcoin = std::dynamic_pointer_cast<PXMWatchListEditTVCL>(row(3));
    ASSERT_NE(bitcoin, nullptr);
    ASSERT_TRUE(driver->tap(*bitcoin->deleteB()));
    const std::size_t fetches = requestsTo(kWatchListFetchPath);
    list->setEditFlag(false);
    // The first upload came from the drag, the second from Complete; the broker refuses both and
    // its stored list stays as it was.
    waitForUpload(2);
    EXPECT_EQ(hudText(), "Server busy");
    // After a refusal the list is fetched again, and that answer undoes both the new order and the
    // removal on screen.
    waitFor([fetches] { return requestsTo(kWatchListFetchPath) > fetches; });
    waitForCodes(kWatchListSampleCodes);
    EXPECT_EQ(brokerList(), kWatchListSampleCodes);
    EXPECT_TRUE(PXMMarketManager::sharedInstance().isWatchedWithSymbolCode("BTCUSD"));

    // Another screen believes the list the server keeps.
    auto bitcoinRecord = std::make_shared<PXMSymbolDTO>();
    bitcoinRecord->symbolCode = "BTCUSD";
    PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(*bitcoinRecord);
    settle();
    const auto page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->watchButton(), nullptr);
    EXPECT_TRUE(page->watchButton()->isSelected()) << "BTCUSD's star stays filled";
}

// The status says success but the body is an object where a list is expected. The screen has to
// treat that as a failed load, not as an empty watch list.
TEST_F(WatchListIntegrationTest, AnAnswerThatIsNoListIsAFailedFetchWithRetry) {
    signIn();
    broker().on("GET", kWatchListFetchPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", Json::object()); });
    // Drops the list loaded by the sign-in, so there is nothing to fall back on. The sign-in has
    // to come first, because it waits for a list this answer does not deliver.
    PXMMarketManager::sharedInstance().reset();
    const std::size_t before = requestsTo(kWatchListFetchPath);
    show();
    waitFor([before] { return requestsTo(kWatchListFetchPath) > before; });
    // On a loaded machine the answer can take longer than one settle to arrive.
    settle();
    // Gives the error up to ten more settles and stops as soon as it shows.
    for (int tries = 0; tries < 10 && !showsNetError(); ++tries) settle();
    EXPECT_TRUE(shown().empty());
    ASSERT_TRUE(showsNetError());

    // The good answer has to be in place before the retry, or the retry would meet the same
    // failure.
    broker().on("GET", kWatchListFetchPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", listJson(kWatchListSampleCodes));
    });
    pageLoadView(*list->view())->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForCodes(kWatchListSampleCodes);
    EXPECT_FALSE(showsNetError());
}

TEST_F(WatchListIntegrationTest, TheRefreshRunsEvery600SecondsFromTheLastAppearance) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    const std::size_t first = requestsTo(kWatchListFetchPath);
    // Takes the interval as 600 000 ms and counts the 500 ms in each settle. The list reappears at
    // about 300.5 s; the next check falls at about 600.5 s, when a timer kept from the first
    // appearance would have fired; the restarted one is due at about 900.5 s, which the last
    // advance reaches.
    advance(300'000);
    // Appearing again fetches and restarts the timer.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    navigation->popViewController(false);
    waitForFetches(first + 1);
    advance(PXMWatchListVC::kRefreshIntervalMs - 300'000 - 1000);
    settle();
    EXPECT_EQ(requestsTo(kWatchListFetchPath), first + 1);
    advance(300'000);
    waitForFetches(first + 2);
}

// A quote whose ask rises while its bid falls (a spread that widens) is
// drawn on its row at once, as one whose sides move together is.
TEST_F(WatchListIntegrationTest, AQuoteWhoseSidesMoveApartRedrawsItsRow) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    // The row's own record, shared with the controller. Prices on it are optional strings, so both
    // are checked before they are used.
    const auto record = list->symbolList().front();
    ASSERT_TRUE(record->ask && record->bid);
    const auto moved = [](const std::string& price, const char* by) {
        // The price is moved by decimal addition on strings; lowering it means adding a negative
        // amount such as -3.
        return *calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, price, std::string(by));
    };
    struct Case {
        const char* name;
        const char* askBy;
        const char* bidBy;
    };
    // In the second case the ask goes up by 2 and the bid down by 3, so the spread widens by 5.
    // Both cases use the same record, each starting from the price it holds at that moment.
    for (const Case& c : {Case{"both sides rise", "1", "1"}, Case{"the ask rises, the bid falls", "2", "-3"}}) {
        SCOPED_TRACE(c.name);
        PXMLatestMarketDTO quote;
        quote.s = *record->symbolCode;
        quote.a = moved(*record->ask, c.askBy);
        quote.b = moved(*record->bid, c.bidBy);
        // The quote is handed to the controller's receiving method directly, so no socket
        // connection takes part.
        list->socket_onReceivedLatestQuotation(quote);
        window->layoutIfNeeded();
        const auto cell = std::dynamic_pointer_cast<PXMSymbolListTVCL>(row(0));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(record->bidAttr && record->askAttr);
        // The drawn text is compared with the text prepared on the record; a row that was not
        // redrawn would still carry the older one.
        EXPECT_EQ(cell->bidLabel()->attributedText().string(), record->bidAttr->string());
        EXPECT_EQ(cell->askLabel()->attributedText().string(), record->askAttr->string());
    }
}

TEST_F(WatchListIntegrationTest, ARowTapOpensItsQuoteDetailExceptWhileEditing) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    // Selects the first row and returns the detail screen on top of the stack, or null if
    // something else is there, so one helper serves both the refused and the accepted tap.
    const auto tapFirstRow = [&] {
        list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::indexPathForRow(0, 0));
        settle();
        return std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    };
    list->setEditFlag(true);
    EXPECT_EQ(tapFirstRow(), nullptr) << "a tap while editing only marks";
    list->setEditFlag(false);
    const auto page = tapFirstRow();
    ASSERT_NE(page, nullptr);
    // The detail is checked for the symbol as well, since opening the wrong one would pass the
    // null check.
    EXPECT_EQ(page->chart()->symbolModel()->symbolCode, kWatchListSampleCodes.front());
}

// Runs through a table of settings and checks for each which cell class is made, how tall the row
// is and how many rows there are.
TEST_F(WatchListIntegrationTest, TheRowClassAndHeightFollowModeStyleAndPositions) {
    signIn();
    show();
    waitForCodes(kWatchListSampleCodes);
    auto gold = std::make_shared<PXMMetaTraderPositionDTO>();
    gold->symbol = "XAUUSD";
    gold->direction = "BUY";
    gold->profit = "1";
    gold->orderId = 1;
    // One position on XAUUSD gives row 0 something to show and leaves row 1 without any, so both
    // kinds of row can be checked under the same settings.
    PXMMetaTraderACTManagerTestAccess::setPositions(PXMMetaTraderACTManager::PositionList{gold});

    using PM = PXMMarketPreferencesManager;
    struct Case {
        const char* name;
        bool edit;
        int64_t style;
        bool showPosition;
        int rowIndex;  // 0 holds a position, 1 none
        std::string rowClass;
        double height;
        int rows;
    };
    // Rows with a position take their expected height from the class's own function for one
    // position, the others use fixed numbers. In the grid, five symbols at three to a row need two
    // rows: one full and one with two symbols.
    const Case cases[] = {
        {"edit mode, any style", true, PM::kListStyleGrid, true, 0, core::className(typeid(PXMWatchListEditTVCL)), 69, 5},
        {"columns with positions", false, PM::kListStyleColumns, true, 0, core::className(typeid(PXMSymbolListPositionTVCL)),
         PXMSymbolListPositionTVCL::rowHeightWithPositionCount(1, false), 5},
        {"columns without positions", false, PM::kListStyleColumns, true, 1, core::className(typeid(PXMSymbolListTVCL)), 69, 5},
        {"columns, positions not shown", false, PM::kListStyleColumns, false, 0, core::className(typeid(PXMSymbolListTVCL)), 69, 5},
        {"an unknown style draws columns", false, 9, true, 0, core::className(typeid(PXMSymbolListPositionTVCL)),
         PXMSymbolListPositionTVCL::rowHeightWithPositionCount(1, false), 5},
        {"change with positions", false, PM::kListStyleChange, true, 0, core::className(typeid(PXMSymbolListStyleChangePositionCL)),
         PXMSymbolListStyleChangePositionCL::rowHeightWithPositionCount(1, false), 5},
        {"change without", false, PM::kListStyleChange, true, 1, core::className(typeid(PXMSymbolListStyleChangeCL)), 54, 5},
        {"line with positions", false, PM::kListStyleLine, true, 0, core::className(typeid(PXMSymbolListStyleLinePositionCL)),
         PXMSymbolListStyleLinePositionCL::rowHeightWithPositionCount(1, false), 5},
        {"line, positions not shown", false, PM::kListStyleLine, false, 0, core::className(typeid(PXMSymbolListStyleLineCL)), 90, 5},
        {"grid of three, two rows", false, PM::kListStyleGrid, true, 0, core::className(typeid(PXMSymbolListStyleGridCL)), 134, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PM::shared().listStyle = c.style;
        PM::shared().showPosition = c.showPosition;
        // The style and the position setting are read from the shared preferences, so they are set
        // before the reload.
        list->p_reload();
        list->setEditFlag(c.edit);
        window->layoutIfNeeded();
        ui::TableView& table = *list->tableView();
        EXPECT_EQ(table.numberOfRowsInSection(0), c.rows);
        const auto cell = row(c.rowIndex);
        ASSERT_NE(cell, nullptr);
        // Applied to a reference to a polymorphic object, typeid gives the class of the cell that
        // was made; applied to the pointer it would give the pointer type.
        const ui::TableViewCell& shown = *cell;
        EXPECT_EQ(core::className(typeid(shown)), c.rowClass);
        EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, c.rowIndex}).height(), c.height);
        // Leaving edit mode uploads the unchanged list.
        if (c.edit) list->setEditFlag(false);
    }
    // Positions and preferences belong to singletons that the fixture's teardown does not touch,
    // so the test puts them back itself.
    PXMMetaTraderACTManagerTestAccess::setPositions(std::nullopt);
    PM::shared().restore();
}

// The symbol search, opened from the footer.
class WatchSelectIntegrationTest : public WatchListIntegrationTest {
protected:
    // Shows the list and goes to the search through the footer button, so callers do not show the
    // list themselves; they sign in beforehand if they need a user. The result is null if another
    // screen is on top, which callers check.
    std::shared_ptr<PXMWatchSelectVC> openSearch() {
        show();
        settle();
        EXPECT_TRUE(driver->tap(*list->footView()->addButton()));
        advance(500);
        auto search = std::dynamic_pointer_cast<PXMWatchSelectVC>(navigation->topViewController());
        if (search) window->layoutIfNeeded();
        return search;
    }
    void type(PXMWatchSelectVC& search, const std::string& text) {
        // The field is tapped only when it does not have the focus. Typing goes into the field as
        // it stands, so a test that searches a second time empties it first.
        if (!search.searchField()->isFirstResponder()) {
            ASSERT_TRUE(driver->tap(*search.searchField()));
        }
        ASSERT_TRUE(driver->typeText(text));
        window->layoutIfNeeded();
    }
    // Null if there is no cell at that index or if it has another class.
    static std::shared_ptr<PXMWatchSelectListTVCL> resultRow(PXMWatchSelectVC& search, int index) {
        return std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(
            search.resultTableView()->cellForRowAtIndexPath({0, index}));
    }
    static int rowOf(PXMWatchSelectVC& search, const std::string& code) {
        const auto& results = search.searchResultArray();
        for (std::size_t i = 0; i < results.size(); ++i) {
            // An optional code that is empty does not equal any string, so a record without a code
            // is passed over.
            if (results[i]->symbolCode == code) return static_cast<int>(i);
        }
        return -1;
    }
};

// Cells are reused as results change, so an answer that went to the cell tapped would mark the
// wrong symbol. The test moves the symbol to another row while its upload is under way.
TEST_F(WatchSelectIntegrationTest, TheAnswerGoesToTheRowOfItsSymbolAfterTheResultsChanged) {
    signIn();
    broker().on("PUT", kWatchListUpdatePath, [](const TestBrokerRequest&) {
        TestAnswer answer = TestBroker::envelope(200, "success");
        // The delay keeps the upload open long enough for the results to be changed.
        answer.delayMs = 1000;
        return answer;
    });
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    type(*search, "usd");
    // The last result on screen the user does not watch yet, so that the new text moves it.
    int tapped = -1;
    const auto& results = search->searchResultArray();
    // Looking at no more than the first eight results keeps to rows that have a cell. The index is
    // overwritten on each hit, so the last match remains.
    for (std::size_t i = 0; i < std::min<std::size_t>(results.size(), 8); ++i) {
        if (!PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(results[i]->symbolCode.value_or(""))) {
            tapped = static_cast<int>(i);
        }
    }
    // Rules out two cases: -1, where nothing unwatched was found, and 0, where the new search
    // would leave the symbol in the row it already had.
    ASSERT_GT(tapped, 0);
    const auto first = resultRow(*search, tapped);
    ASSERT_NE(first, nullptr);
    // Copied out as a string, because the cell may stand for another symbol after the results
    // change.
    const std::string code = first->symbolModel()->symbolCode.value_or("");
    ASSERT_FALSE(first->checkButton()->isSelected());
    ASSERT_TRUE(driver->tap(*first->checkButton()));
    EXPECT_FALSE(first->checkButton()->isEnabled());

    // The results change while the upload is on its way.
    search->searchField()->setText("");
    // Searching for the whole code brings its symbol to row 0, away from the row that was tapped.
    type(*search, code);
    ASSERT_EQ(rowOf(*search, code), 0);
    // The request has to be at the broker before the 1000 ms of its delay can be used up.
    waitFor([] { return requestsTo(kWatchListUpdatePath) >= 1; });
    advance(1000);
    // The answer comes over the loopback: wait for it, not for a fixed time.
    waitFor([&] {
        // The row is looked up anew on each check, as a reload can put another cell there.
        const auto row = resultRow(*search, 0);
        return row && row->checkButton()->isEnabled();
    });
    settle();
    const auto now = resultRow(*search, 0);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->symbolModel()->symbolCode, code);
    EXPECT_TRUE(now->checkButton()->isSelected());
    EXPECT_TRUE(now->checkButton()->isEnabled());
}

TEST_F(WatchSelectIntegrationTest, SignedOutATapRestoresTheStarAndOpensTheSignIn) {
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    type(*search, "xauusd");
    const auto gold = resultRow(*search, 0);
    ASSERT_NE(gold, nullptr);
    // The signed-out list may contain this symbol or not, so the star is compared with its own
    // earlier state and not with a fixed value.
    const bool before = gold->checkButton()->isSelected();
    ASSERT_TRUE(driver->tap(*gold->checkButton()));
    // Checked right after the tap, with no wait: nothing is sent, so no answer will come that
    // could restore the star later.
    EXPECT_EQ(gold->checkButton()->isSelected(), before);
    EXPECT_TRUE(gold->checkButton()->isEnabled());
    advance(500);
    EXPECT_EQ(requestsTo(kWatchListUpdatePath), 0u);
    EXPECT_NE(std::dynamic_pointer_cast<PXMLogInVC>(CommonKit::currentViewController()), nullptr);
}

TEST_F(WatchSelectIntegrationTest, AResultOrCategoryRowTapOpensItsQuoteDetail) {
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    // A category page's row, tapped where no star is.
    const auto& page = search->childArray()[0];
    ASSERT_FALSE(page->symbolList().empty());
    const std::string listed = page->symbolList()[0]->symbolCode.value_or("");
    const auto pageRow = page->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(pageRow, nullptr);
    // The point lies 40 points from the row's left edge at half its height, converted to window
    // coordinates for the touch.
    ASSERT_TRUE(driver->tapAt(pageRow->convertPointTo({40, pageRow->bounds().midY()}, nullptr)));
    settle();
    auto detail = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->chart()->symbolModel()->symbolCode, listed);
    // Back to the search without animation, so the second half starts on the same search screen
    // and tests the results table.
    navigation->popViewController(false);
    settle();

    type(*search, "gbpusd");
    const auto result = resultRow(*search, 0);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(driver->tapAt(result->convertPointTo({40, result->bounds().midY()}, nullptr)));
    settle();
    detail = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->chart()->symbolModel()->symbolCode, "GBPUSD");
}

TEST_F(WatchSelectIntegrationTest, CancelEndsTheSearchFirstAndLeavesTheScreenSecond) {
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    type(*search, "eur");
    ASSERT_FALSE(search->resultTableView()->isHidden());
    // Remembered because the field is emptied next, and the last results should still be there
    // when it is tapped again.
    const std::size_t found = search->searchResultArray().size();
    ASSERT_GT(found, 0u);

    ASSERT_TRUE(driver->tap(*search->cancelButton()));
    EXPECT_TRUE(search->resultTableView()->isHidden());
    EXPECT_EQ(search->searchField()->text(), "");
    // The search text is absent, not just empty, which is a separate state from the field showing
    // an empty string.
    EXPECT_FALSE(search->searchText().has_value());
    EXPECT_EQ(navigation->topViewController(), search);
    // Tapping the field again shows the last results until the text changes.
    ASSERT_TRUE(driver->tap(*search->searchField()));
    EXPECT_FALSE(search->resultTableView()->isHidden());
    EXPECT_EQ(search->resultTableView()->numberOfRowsInSection(0), static_cast<int>(found));

    // Tapping the field has opened the search again, so two cancels are due: the first hides the
    // results, the second leaves the screen.
    ASSERT_TRUE(driver->tap(*search->cancelButton()));
    ASSERT_TRUE(driver->tap(*search->cancelButton()));
    advance(500);
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(WatchSelectIntegrationTest, EachCategoryIsAPageOfItsSymbols) {
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    // Filled during setup, so the optional holds a value here.
    const auto& categories = *PXMMarketManager::sharedInstance().categorySymbolList();
    ASSERT_EQ(search->titleArray().size(), categories.size());
    // Titles, pages and categories are matched by index, so equal sizes are required before the
    // loop reads all three.
    ASSERT_EQ(search->childArray().size(), categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(search->titleArray()[i], categories[i]->categoryName.value_or(""));
        EXPECT_EQ(search->childArray()[i]->categoryCode(), categories[i]->categoryCode.value_or(""));
    }
    // One entry per symbol per category.
    std::size_t symbols = 0;
    for (const auto& category : categories) symbols += category->symbolList.size();
    EXPECT_EQ(search->symbolArray().size(), symbols);
    const auto& page = search->childArray()[0];
    // The first page's view exists as soon as the search opens; a later page is checked for its
    // view after a swipe has reached it.
    ASSERT_TRUE(page->isViewLoaded());
    EXPECT_EQ(page->symbolList().size(), categories[0]->symbolList.size());
}

// The category pages swipe sideways and the bar follows; the back swipe
// belongs to the first page only.
TEST_F(WatchSelectIntegrationTest, SwipingThePagesChangesTheCategoryAndTheBar) {
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    // The steps go as far as page index 2, which takes at least three categories.
    ASSERT_GE(search->childArray().size(), 3u);
    const auto& popGesture = navigation->interactivePopGestureRecognizer();
    struct Step {
        const char* name;
        ui::Point from;
        ui::Point to;
        int page;
    };
    // The steps build on one another, each starting on the page the one before left: 0, 1, 2, 1, 0
    // and again 0. A drag from x 300 to x 80 goes forward, the reverse goes back.
    const std::vector<Step> steps = {
        {"swipe on", {300, 500}, {80, 500}, 1},
        {"swipe on again", {300, 500}, {80, 500}, 2},
        {"swipe back", {80, 500}, {300, 500}, 1},
        {"swipe back to the first", {80, 500}, {300, 500}, 0},
        {"nothing before the first", {80, 500}, {300, 500}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        driver->drag(step.from, step.to);
        settle();
        // The controller, the title bar and the page container each hold an index of their own,
        // and all three have to agree after a swipe.
        EXPECT_EQ(search->selectIndex(), step.page);
        EXPECT_EQ(search->pageTitleView()->selectedIndex(), step.page);
        EXPECT_EQ(search->pageContentView()->currentIndex(), step.page);
        EXPECT_TRUE(search->childArray()[static_cast<std::size_t>(step.page)]->isViewLoaded());
        // On a later page a swipe to the right must turn the page and not pop the screen, so the
        // back gesture is off except on page 0.
        EXPECT_EQ(popGesture->isEnabled(), step.page == 0);
        EXPECT_EQ(navigation->topViewController(), search);
    }
    // On the first page a swipe from the left edge goes back.
    driver->drag({4, 500}, {300, 500});
    settle();
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_TRUE(popGesture->isEnabled());
}

// Leaving the search on a later category page gives the back swipe back to
// the screens beneath.
TEST_F(WatchSelectIntegrationTest, TheBackSwipeReturnsWhenTheSearchCloses) {
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    // The bar's titles are cells of a collection view; item 1 in section 0 is the second category.
    const auto title = search->pageTitleView()->collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(1, 0));
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(driver->tapAt(title->convertPointTo({title->bounds().midX(), title->bounds().midY()}, window->view().get())));
    settle();
    ASSERT_EQ(search->selectIndex(), 1);
    EXPECT_EQ(search->pageContentView()->currentIndex(), 1);
    EXPECT_FALSE(navigation->interactivePopGestureRecognizer()->isEnabled());
    // No search is active, so a single cancel leaves the screen.
    ASSERT_TRUE(driver->tap(*search->cancelButton()));
    settle();
    EXPECT_EQ(navigation->topViewController(), list);
    // The gesture belongs to the navigation controller that all its screens share, so if it stayed
    // off, the list beneath could not be swiped back either.
    EXPECT_TRUE(navigation->interactivePopGestureRecognizer()->isEnabled());
}

}  // namespace

// The stars of the search, drawn before the user's own list has loaded,
// follow it once it lands, and a refused change shows what the list holds.
class WatchSelectStarsIntegrationTest : public WatchSelectIntegrationTest {
protected:
    // Signs the sample user in with the own list answering late: the
    // signed-out list stays on screen until then.
    void signInWithLateList() {
        broker().on("GET", kWatchListFetchPath, [](const TestBrokerRequest& request) {
            const std::string user = broker().users().signedInUser(request);
            // The list is read from the broker's store on each request, so a fetch after an upload
            // returns the changed list. Requests without a user are answered without delay.
            return TestBroker::envelope(200, "success", listJson(broker().markets().watchList(user)),
                                        user.empty() ? 0 : kLateMs);
        });
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        // Two fetches: the signed-out one from setup and the one this sign-in starts. On return
        // the second is at the broker, but its answer is still being held.
        waitFor([] { return requestsTo(kWatchListFetchPath) >= 2; });
    }
    // The counterpart to the late sign-in above. Time has to move past the delay first, then the
    // wait covers the trip back, and the layout redraws the stars.
    void listLands() {
        advance(kLateMs);
        waitFor([] { return PXMMarketManager::sharedInstance().isWatchListLoaded(); });
        window->layoutIfNeeded();
    }
    // The row of the code among the cells the table shows in the window.
    std::shared_ptr<PXMWatchSelectListTVCL> shownRow(ui::TableView& table, const std::string& code) const {
        for (const auto& cell : table.visibleCells()) {
            const auto row = std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(cell);
            // Goes by the text drawn on the label and not by the model, and passes over cells that
            // are not in this window. Null if no such row is visible.
            if (row && ui::Window::ofView(*row) == window && row->nameLabel()->text() == code) return row;
        }
        return nullptr;
    }
    // A star has two sides that could drift apart, the selected state and the picture, so both are
    // checked. A watched symbol shows the minus star, an unwatched one the add star.
    static void expectStar(const ui::Button& star, bool watched) {
        EXPECT_EQ(star.isSelected(), watched);
        EXPECT_EQ(star.currentImage(), ui::Image::named(watched ? "icon_minus_star" : "icon_add_star"));
    }

    // Used both as the broker's delay and as the time moved on by the tests, so the two stay
    // equal.
    static constexpr int64_t kLateMs = 1000;
};

TEST_F(WatchSelectStarsIntegrationTest, TheStarsOfThePagesAndResultsFollowAListThatLoadsLate) {
    signInWithLateList();
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    ui::TableView& forex = *search->childArray()[0]->tableView();
    // Watched before and after sign-in: starred from the first drawing.
    // GBPUSD is on the user's own list only, US500 on the signed-out one only.
    const auto euro = shownRow(forex, "EURUSD");
    const auto pound = shownRow(forex, "GBPUSD");
    ASSERT_NE(euro, nullptr);
    ASSERT_NE(pound, nullptr);
    expectStar(*euro->checkButton(), true);
    expectStar(*pound->checkButton(), false);
    // The results are opened while the list is still late, so both tables hold rows drawn from the
    // signed-out list.
    type(*search, "US500");
    ASSERT_NE(shownRow(*search->resultTableView(), "US500"), nullptr);
    expectStar(*shownRow(*search->resultTableView(), "US500")->checkButton(), true);

    listLands();
    // The rows are looked up again, since a redraw may have used other cells. The three codes
    // cover each direction: EURUSD stays watched, GBPUSD becomes watched and US500 stops being
    // watched.
    expectStar(*shownRow(forex, "EURUSD")->checkButton(), true);
    expectStar(*shownRow(forex, "GBPUSD")->checkButton(), true);
    expectStar(*shownRow(*search->resultTableView(), "US500")->checkButton(), false);
}

// A tap on an unwatched-looking star: the answer comes in every case, and
// the star then shows what the list holds.
TEST_F(WatchSelectStarsIntegrationTest, AStarTapAlwaysGetsItsAnswer) {
    struct Case {
        const char* name;
        const char* code;
        bool watchedBehindTheRow;  // by a reorder upload, which tells no screen
        bool refused;
        bool watchedAfter;
    };
    // The cases share one screen and one list and run in this order. The refused one stands last,
    // because its handler stays in place and would refuse the uploads of any case after it.
    const Case cases[] = {
        {"watched already", "USOIL", true, false, true},
        {"a new symbol", "NAS100", false, false, true},
        {"a refused upload", "US500", false, true, false},
    };
    signIn();
    const auto search = openSearch();
    ASSERT_NE(search, nullptr);
    auto& manager = PXMMarketManager::sharedInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        search->searchField()->setText("");
        type(*search, c.code);
        const auto row = shownRow(*search->resultTableView(), c.code);
        ASSERT_NE(row, nullptr);
        // In every case the tap starts from an empty star.
        expectStar(*row->checkButton(), false);
        if (c.watchedBehindTheRow) {
            auto symbols = *manager.watchList();
            // Appends the symbol to a copy of the current list and uploads it through the manager.
            // The row is not told, so its star stays empty although the symbol is now watched, and
            // the tap asks for something already done.
            symbols.push_back(manager.filterSymbolsWithSymbolCode(c.code));
            std::optional<bool> stored;
            manager.updateWatchListWithSymbols(symbols, [&stored](bool success, const auto&) { stored = success; });
            // The callback writes to a local variable by reference, so it has to have run before
            // this block ends.
            waitFor([&stored] { return stored.has_value(); });
            ASSERT_TRUE(*stored);
        }
        if (c.refused) {
            broker().on("PUT", kWatchListUpdatePath,
                        [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
        }
        ASSERT_TRUE(driver->tap(*row->checkButton()));
        // The button is disabled while an answer is pending, so its being enabled again marks the
        // answer in all three cases, including the one where the symbol was already on the list.
        waitFor([&row] { return row->checkButton()->isEnabled(); });
        settle();
        expectStar(*row->checkButton(), c.watchedAfter);
        // Drawn again from the list, the row shows the same.
        search->resultTableView()->reloadData();
        window->layoutIfNeeded();
        const auto redrawn = shownRow(*search->resultTableView(), c.code);
        ASSERT_NE(redrawn, nullptr);
        expectStar(*redrawn->checkButton(), c.watchedAfter);
    }
}

TEST_F(WatchSelectStarsIntegrationTest, TheQuoteDetailStarFollowsAListThatLoadsLate) {
    signInWithLateList();
    // The list screen is shown first, so that the detail has a navigation stack to be pushed on.
    show();
    auto pound = std::make_shared<PXMSymbolDTO>();
    pound->symbolCode = "GBPUSD";
    PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(*pound);
    settle();
    const auto page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->watchButton(), nullptr);
    // The button has to be part of the visible window, so that the star checked is one a user
    // would see.
    EXPECT_EQ(ui::Window::ofView(*page->watchButton()), window);
    expectStar(*page->watchButton(), false);
    listLands();
    // The same button on the same page changes when the list lands, without the page being opened
    // again: GBPUSD is on the user's own list and not on the signed-out one.
    expectStar(*page->watchButton(), true);
}

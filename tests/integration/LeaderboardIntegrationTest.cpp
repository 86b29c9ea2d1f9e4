/*
 * Opens the ranking board through app links and checks its profit and master tabs: paging, choice
 * of day or period, empty and failed states, the rules screen and the way to sign-in. Tests that
 * need special answers replace a broker handler, before opening the board if its first load should
 * see them. They then wait for a row count or a shown text that proves the answer has arrived.
 * Several handlers read a local flag by reference, so changing the flag switches the broker
 * between failing and answering in the middle of a test.
 */
#include "support/SignedInAppTest.h"

#include "Business/Common/Text/PXMAttributeTextVC.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderView.h"
#include "Business/Other/Rank/VC/PXMMasterProfitRankVC.h"
#include "Business/Other/Rank/VC/PXMMasterRankListVC.h"
#include "Business/Other/Rank/VC/PXMRankPagerVC.h"
#include "Business/Other/Rank/VW/PXMProfitRankCL.h"
#include "Business/Other/Rank/VW/PXMProfitRankCurrentVW.h"
#include "Business/Other/Rank/VW/PXMProfitRankDateVW.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/TestBrokerProfitRanking.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/table/TableView.h"
#include "net/HttpTask.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/SkeletonView.h"
#include "ui/window/Window.h"
#include "src_ui/ShownTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRankingLink = "vexlin://qzr/app/master/ranking";
// The type parameter selects the second tab, index 1; the plain link opens index 0.
constexpr const char* kMasterLink = "vexlin://qzr/app/master/ranking?type=master";
constexpr const char* kProfitListPath = "/follow/master/profitRankingList";
constexpr const char* kMasterListPath = "/follow/master/masterRankingList";

// Adds to the signed-in app a way to open the board by link and two readers, one for the contrast
// of drawn text and one for the nickname in a row.
class LeaderboardIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    // Takes the board and whatever was pushed over it off the shared stack, then runs the queued
    // work before the base fixture goes.
    void TearDown() override {
        if (const auto navigation = CommonKit::currentNavigationViewController()) navigation->popToRootViewController(false);
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // Signs in first, because a signed-out user is led to the sign-in screen instead. The result
    // is null when the board is not on top, so callers must assert on it.
    std::shared_ptr<PXMRankPagerVC> open(const char* link) {
        signIn(TestBrokerUsers::kSampleUserId);
        EXPECT_TRUE(PXMRouter::openURLString(std::string(link)));
        advance(1'000);
        return top<PXMRankPagerVC>();
    }
    // How far apart the lightest and the darkest pixel are (in luminance,
    // 0 to 1) where the label with that text is drawn on screen: its
    // letters against what lies behind them.
    double contrastOf(const std::string& text) const {
        // A label that is not on screen gives 0, as does a missing picture, so the lower bounds in
        // the tests fail instead of passing by accident.
        const auto found = shownElements(host::FlowSelector(text));
        if (found.empty()) return 0;
        // At scale 1 a point of the layout is one pixel of the picture, so the label's frame can
        // be used as pixel positions without conversion.
        const auto picture = scene_.window()->snapshot(1);
        if (!picture) return 0;
        const ui::Rect frame = found.front().frame;
        // The start values are the wrong way round on purpose: the first pixel read replaces both.
        // If no pixel can be read the result is 0 - 1 = -1, which fails the lower bounds too.
        double lightest = 0;
        double darkest = 1;
        // Edges are cut to whole pixels: a frame from 10.6 to 20.4 covers rows 10 to 19.
        for (int y = static_cast<int>(frame.minY()); y < static_cast<int>(frame.maxY()); ++y) {
            for (int x = static_cast<int>(frame.minX()); x < static_cast<int>(frame.maxX()); ++x) {
                const auto pixel = picture->colorAtPixel(x, y);
                if (!pixel) continue;
                // The weights add up to 1, so channels from 0 to 1 give a luminance from 0 to 1.
                // White letters on black come out as a contrast of 1, and half grey on black as
                // 0.5.
                const double luminance = 0.2126 * pixel->red + 0.7152 * pixel->green + 0.0722 * pixel->blue;
                lightest = std::max(lightest, luminance);
                darkest = std::min(darkest, luminance);
            }
        }
        return lightest - darkest;
    }
    // A row without an entry and an entry without a nickname both give an empty string, so this
    // can be polled while the list is being replaced.
    static std::string nameOfRow(PXMMasterProfitRankVC& page, int row) {
        const auto entry = page.entryAt(row);
        return entry ? entry->nickname.value_or("") : "";
    }
};

TEST_F(LeaderboardIntegrationTest, TheRouteOpensTheProfitTabOrWithTypeMasterTheMasterTab) {
    const auto board = open(kRankingLink);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->categoryView()->selectedIndex(), 0);
    auto& profit = *board->profit();
    // Twenty is the page size the request below carries, so a full first page has arrived.
    waitFor([&] { return profit.dataSourceArray().size() == 20u; });
    EXPECT_EQ(board->profit()->currentView()->rankView()->titleLabel()->text(), "7");
    EXPECT_EQ(board->profit()->currentView()->profitView()->titleLabel()->text(), "$356.40");
    EXPECT_EQ(profit.dateView()->datas().size(), 7u);
    // The user's own bar and the row of the user's place tell the same figures.
    const auto ownRow = std::dynamic_pointer_cast<PXMProfitRankCL>(profit.tableView()->cellForRowAtIndexPath({0, 6}));
    ASSERT_TRUE(ownRow);
    // The user's place is 7, which is row 6 counted from zero. The row pads the place to two
    // digits while the bar above shows it plain.
    EXPECT_EQ(ownRow->rankLabel()->text(), "07");
    EXPECT_EQ(ownRow->profitLabel()->text(), "$356.40");
    EXPECT_EQ(ownRow->nickNameLabel()->text(), "User " + std::string(TestBrokerUsers::kSampleUserId));
    const TestBrokerRequest* request = broker().lastRequest(kProfitListPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->parameter("pageNum"), "1");
    EXPECT_EQ(request->parameter("pageSize"), "20");
    // Zero days ago is today, the day the board starts with.
    EXPECT_EQ(request->parameter("daysAgo"), "0");

    // The first board is popped before the second link is opened, so the pager found on top
    // afterwards cannot be the old one.
    board->navigationController()->popToRootViewController(false);
    ASSERT_TRUE(PXMRouter::openURLString(std::string(kMasterLink)));
    advance(1'000);
    const auto master = top<PXMRankPagerVC>();
    ASSERT_TRUE(master);
    EXPECT_EQ(master->categoryView()->selectedIndex(), 1);
}

TEST_F(LeaderboardIntegrationTest, SignedOutEitherLinkOpensSignInAndNoLeaderboard) {
    // The checks in the loop are EXPECTs, so a failure with the first link still lets the second
    // one be tried.
    for (const char* link : {kRankingLink, kMasterLink}) {
        SCOPED_TRACE(link);
        PXMRouter::openURLString(std::string(link));
        advance(1'000);
        const auto signInScreen = top<PXMLogInVC>();
        EXPECT_TRUE(signInScreen);
        EXPECT_FALSE(top<PXMRankPagerVC>());
        // Leaving sign-in must not uncover a board or let one be pushed late, so the top screen is
        // looked at again after another second.
        if (signInScreen) signInScreen->navigationController()->popToRootViewController(false);
        advance(1'000);
        EXPECT_FALSE(top<PXMRankPagerVC>()) << "no leaderboard waits under sign-in";
    }
}

TEST_F(LeaderboardIntegrationTest, PagesAppendUntilTheLastAndADayChosenWhilePageTwoIsOutDropsThatPage) {
    const auto board = open(kRankingLink);
    ASSERT_TRUE(board);
    auto& profit = *board->profit();
    waitFor([&] { return profit.dataSourceArray().size() == 20u; });
    // p_requestProfit asks for the page held in pageNo, so the number has to be set before the
    // call.
    profit.setPageNo(2);
    profit.p_requestProfit();
    waitFor([&] { return profit.dataSourceArray().size() == 40u; });
    profit.setPageNo(3);
    profit.p_requestProfit();
    // The last page is short: 20 + 20 + 5 = 45 rows.
    waitFor([&] { return profit.dataSourceArray().size() == 45u; });
    EXPECT_EQ(profit.entryAt(44)->ranking, "45");

    // Page 2 of today answers late, after another day was chosen.
    broker().on("GET", kProfitListPath, [](const TestBrokerRequest& request) {
        // The nickname tells where a row came from: page 1 carries its day, as in Day 3, and later
        // pages carry Late. Page 1 answers at once and the others after 3,000 ms, so a day chosen
        // in between overtakes the page.
        const int64_t page = request.number("pageNum", 1);
        const int64_t daysAgo = request.number("daysAgo", 0);
        Json list = Json::array();
        for (int index = 0; index < 20; ++index) {
            list.push_back({{"nickname", page == 1 ? "Day " + std::to_string(daysAgo) : std::string("Late")},
                            {"ranking", std::to_string((page - 1) * 20 + index + 1)}});
        }
        return TestBroker::envelope(200, "success", Json{{"profitRankingList", list}, {"haveNext", true}},
                                    page == 1 ? 0 : 3'000);
    });
    // Page 1 is loaded anew so that the 45 rows from before give way to the 20 rows of Day 0.
    profit.setPageNo(1);
    profit.p_requestProfit();
    waitFor([&] { return nameOfRow(profit, 0) == "Day 0"; });
    // The order matters: page 2 has to be on its way before the day changes, otherwise there is no
    // late answer to drop.
    profit.setPageNo(2);
    profit.p_requestProfit();
    profit.chooseDay(profit.dateView()->datas()[3]);
    waitFor([&] { return nameOfRow(profit, 0) == "Day 3"; });
    // Five seconds is more than the 3,000 ms delay, so the late page has had its chance to arrive
    // before the rows are counted.
    advance(5'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(profit.dataSourceArray().size(), 20u) << "the late page of the old day is not appended";
    for (int row = 0; row < 20; ++row) EXPECT_EQ(nameOfRow(profit, row), "Day 3") << row;
    // Choosing a day sets the page back from 2 to 1; otherwise the next load of the new day would
    // skip rows.
    EXPECT_EQ(profit.pageNo(), 1u);
}

TEST_F(LeaderboardIntegrationTest, AnEmptyDayShowsTheEmptyStateUnderTheOwnBarAndASignInAnswerOpensSignIn) {
    const auto board = open(kRankingLink);
    ASSERT_TRUE(board);
    auto& profit = *board->profit();
    waitFor([&] { return profit.dataSourceArray().size() == 20u; });
    EXPECT_TRUE(profit.emptyView()->isHidden());
    // The user still has a place and a profit although the list is empty, so the bar and the empty
    // state have to show together.
    broker().on("GET", kProfitListPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    Json{{"currentUserProfitInfo", {{"ranking", "31"}, {"profit", "-12.5"}}},
                                         {"profitRankingList", Json::array()},
                                         {"haveNext", false}});
    });
    profit.chooseDay(profit.dateView()->datas()[1]);
    waitFor([&] { return profit.dataSourceArray().empty(); });
    EXPECT_FALSE(profit.emptyView()->isHidden());
    EXPECT_TRUE(showsWhole("No data yet"));
    EXPECT_GE(contrastOf(BundleEx::localized("Load_Tip_Empty")), 0.35) << "the empty title reads on the dark page";
    EXPECT_EQ(profit.currentView()->rankView()->titleLabel()->text(), "31");
    // The amount -12.5 is filled up to two decimals, and the minus sign goes before the currency
    // sign.
    EXPECT_EQ(profit.currentView()->profitView()->titleLabel()->text(), "-$12.50");

    broker().on("GET", kProfitListPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(402, "Please sign in again"); });
    // Another day is chosen just to send a request that meets the 402 answer, which has to lead to
    // sign-in.
    profit.chooseDay(profit.dateView()->datas()[2]);
    advanceUntil([] { return top<PXMLogInVC>() != nullptr; });
    EXPECT_TRUE(top<PXMLogInVC>());
}

TEST_F(LeaderboardIntegrationTest, TheMasterTabHeadsItsRowsByThePodiumOrTheDateLine) {
    const auto board = open(kMasterLink);
    ASSERT_TRUE(board);
    auto& genius = *board->genius();
    // From three entries on, the first three stand on the podium and the rest become rows: 10
    // gives 7 and 3 gives 0. With fewer than three there is no podium, so 2 entries give 2 rows
    // under the date line.
    struct Case {
        int entries;
        bool podium;
        int rows;
    } cases[] = {{10, true, 7}, {3, true, 0}, {2, false, 2}, {0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // The handler stays with the broker after this pass of the loop, so it holds its own copy
        // of the case.
        broker().on("GET", kMasterListPath, [c](const TestBrokerRequest&) {
            Json list = Json::array();
            for (int index = 0; index < c.entries; ++index) {
                list.push_back({{"userId", "M-" + std::to_string(101 + index)},
                                {"nickname", "Master " + std::to_string(index + 1)},
                                {"profitPercent", "12.5"}});
            }
            return TestBroker::envelope(200, "success", Json{{"startTime", 0}, {"endTime", 0}, {"rankingList", list}});
        });
        genius.p_request();
        // From the second case on, the count differs from the one before (10, 3, 2, 0), so old
        // rows cannot satisfy this wait. A new case should keep neighbouring counts different.
        waitFor([&] { return static_cast<int>(genius.dataSourceArray().size()) == c.entries; });
        advance(500);
        ui::TableView& table = *genius.tableView();
        table.layoutIfNeeded();
        EXPECT_EQ(table.numberOfRowsInSection(0), c.rows);
        if (c.podium) {
            EXPECT_EQ(table.tableHeaderView(), genius.header());
        } else {
            EXPECT_EQ(table.tableHeaderView(), genius.dateHeader());
        }
    }
    // Ten entries: the first row is the fourth master, and a tap opens his profile.
    broker().on("GET", kMasterListPath, [](const TestBrokerRequest&) {
        Json list = Json::array();
        for (int index = 0; index < 10; ++index) {
            list.push_back({{"userId", "M-" + std::to_string(101 + index)}, {"nickname", "Master"}});
        }
        return TestBroker::envelope(200, "success", Json{{"startTime", 0}, {"endTime", 0}, {"rankingList", list}});
    });
    genius.p_request();
    // The last case left the list empty, so ten entries can only come from this request.
    waitFor([&] { return genius.dataSourceArray().size() == 10u; });
    // Row 0 lies below the three podium places, so it stands for the entry at index 3, whose id is
    // 101 + 3 = 104.
    genius.didSelectRowAtIndexPath(*genius.tableView(), {0, 0});
    advance(1'000);
    const auto profile = top<PXMMasterInfoVC>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->geniusId(), "M-104");
}

TEST_F(LeaderboardIntegrationTest, TheRulesButtonShowsTheRulesOfTheTabOnScreen) {
    const auto board = open(kRankingLink);
    ASSERT_TRUE(board);
    // The texts for both tabs arrive on their own, so both are waited for before the button is
    // used on either tab.
    waitFor([&] { return board->profitAttr().has_value() && board->geniusAttr().has_value(); });
    board->p_rulesAction();
    advance(1'000);
    auto rules = top<PXMAttributeTextVC>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->titleText(), "Rules") << "a title, not the button's lower-case word";
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(rules->attr().string().rfind("How the ranking works", 0), 0u);
    // The rules screen is taken off before the tab changes, so the next one found on top was
    // opened for the master tab.
    rules->navigationController()->popViewController(false);
    advance(1'000);
    board->selectTab(1);
    advance(1'000);
    board->p_rulesAction();
    advance(1'000);
    rules = top<PXMAttributeTextVC>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->attr().string().rfind("Master ranking", 0), 0u);
}

// Days that could not be loaded leave no loading bars over the failed state,
// whose text reads on the dark page; its Retry loads the board once the
// broker answers.
TEST_F(LeaderboardIntegrationTest, FailedDaysShowALegibleFailedStateWhoseRetryLoadsTheBoard) {
    // The broker's own handler is kept before it is replaced, so that it can answer again once the
    // flag is cleared.
    const auto sample = broker().handler("GET", "/follow/master/profitRankingDate");
    ASSERT_TRUE(sample);
    bool failing = true;
    // The flag is captured by reference so that a later change reaches the handler, while the kept
    // handler is copied into it. The replacement is in place before the board opens, so the very
    // first load of the days fails.
    broker().on("GET", "/follow/master/profitRankingDate", [&failing, sample](const TestBrokerRequest& request) {
        return failing ? TestAnswer::text(503, "unavailable") : sample(request);
    });
    const auto board = open(kRankingLink);
    ASSERT_TRUE(board);
    const std::string failed = BundleEx::localized("Load_Tip_NetError");
    const std::string retry = BundleEx::localized("Load_Btn_Retry");
    // Each poll moves the clock on and lays the window out, so that a failed state added since the
    // last poll is placed before its text is looked for.
    waitFor([&] {
        advance(100);
        scene_.window()->layoutIfNeeded();
        return isShown(failed);
    });
    EXPECT_EQ(ui::SkeletonView::skeletonOf(*board->profit()->tableView()), nullptr) << "no loading bars";
    // The label has to be fully visible before its contrast is measured, or covering views would
    // be measured with it.
    ASSERT_TRUE(showsWhole(failed)) << ::testing::PrintToString(shownTexts());
    EXPECT_GT(contrastOf(failed), 0.3) << "the text stands out from the dark page";

    failing = false;
    const auto found = shownElements(host::FlowSelector(retry));
    ASSERT_FALSE(found.empty());
    // The tap goes in at the button's place on the screen, so anything lying over Retry would
    // catch it and fail the test.
    ui::EventDriver(scene_.window()->touchDispatcher()).tapAt(found.front().frame.center());
    // Rows can come only after the days have loaded, so their arrival shows that Retry went on to
    // the ranking as well.
    waitFor([&board] { return !board->profit()->dataSourceArray().empty(); });
    advance(500);
    scene_.window()->layoutIfNeeded();
    EXPECT_FALSE(isShown(failed));
}

// Without its days the day selector has none to offer: a tap on it asks for
// them again, and once they came the same tap opens the list of days.
TEST_F(LeaderboardIntegrationTest, TheDaySelectorOfFailedDaysAsksForThemAgain) {
    const auto sample = broker().handler("GET", "/follow/master/profitRankingDate");
    ASSERT_TRUE(sample);
    bool failing = true;
    // Counts requests for the days alone; requests for the ranking go to another handler.
    int asked = 0;
    broker().on("GET", "/follow/master/profitRankingDate", [&](const TestBrokerRequest& request) {
        ++asked;
        return failing ? TestAnswer::text(503, "unavailable") : sample(request);
    });
    const auto board = open(kRankingLink);
    ASSERT_TRUE(board);
    const std::string failed = BundleEx::localized("Load_Tip_NetError");
    // Lets a tap take full effect. Time passes so that requests start, the wait ends when none is
    // running, the drain runs what they queued, and the layout makes the shown texts current.
    const auto settle = [&] {
        advance(500);
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        core::RunLoop::main().drain();
        scene_.window()->layoutIfNeeded();
    };
    settle();
    ASSERT_TRUE(isShown(failed));
    const std::string time = BundleEx::localized("Home_Genius_Filter_Time");
    // A failed ASSERT in here leaves just the lambda and the test runs on, so the request counts
    // after each tap are what show that it worked.
    const auto tapTime = [&] {
        const auto found = shownElements(host::FlowSelector(time));
        ASSERT_FALSE(found.empty());
        // Aims at the middle of the part that nothing covers, since the middle of the whole frame
        // could lie under another view.
        ui::EventDriver(scene_.window()->touchDispatcher()).tapAt(found.front().uncoveredFrame.center());
    };
    const int before = asked;
    tapTime();
    settle();
    // Exactly one more: a tap that sent two requests, or none, fails here.
    EXPECT_EQ(asked, before + 1) << "the days are asked for again";
    EXPECT_TRUE(isShown(failed)) << "still failing, the page says so again";

    failing = false;
    // No new handler is needed; the cleared flag makes the same one pass the request on to the
    // kept handler.
    tapTime();
    settle();
    EXPECT_EQ(asked, before + 2);
    EXPECT_FALSE(isShown(failed));
    ASSERT_FALSE(board->profit()->dataSourceArray().empty()) << "the first day's ranking came";
    // The selector is tapped once after the broker recovers, so that single tap has to load the
    // days and also open the list.
    EXPECT_FALSE(board->profit()->dateView()->isHidden()) << "the tap that asked for the days opens them";
}

// A failed master ranking lies under the period switch, which still takes
// taps, with a Retry; no rows of the other period stay under a switch that
// reads this one.
TEST_F(LeaderboardIntegrationTest, AFailedMasterRankingKeepsThePeriodSwitchAndRetryLoadsIt) {
    // Starts out false so that the first load brings rows; the test needs them to see that they go
    // when the other period fails.
    bool failing = false;
    const auto sample = broker().handler("GET", kMasterListPath);
    ASSERT_TRUE(sample);
    broker().on("GET", kMasterListPath, [&failing, sample](const TestBrokerRequest& request) {
        return failing ? TestAnswer::text(503, "unavailable") : sample(request);
    });
    const auto board = open(kMasterLink);
    ASSERT_TRUE(board);
    auto& genius = *board->genius();
    waitFor([&] { return !genius.dataSourceArray().empty(); });
    // The starting period is read, not assumed, and the later steps use it or its opposite, so the
    // test holds whichever period the board opens with.
    const bool month = genius.isMonth();

    // Another period is chosen while the broker fails.
    failing = true;
    // The period switch sits in one of two places. Without a podium the date header is itself the
    // table's header; with one, the switch is part of the podium header.
    const auto& head = std::dynamic_pointer_cast<PXMMasterRankDateHeaderView>(genius.tableView()->tableHeaderView())
                           ? genius.dateHeader()
                           : genius.header()->dateHeader();
    ui::EventDriver driver(scene_.window()->touchDispatcher());
    ASSERT_TRUE(driver.tap(month ? *head->weekButton() : *head->monthButton()));
    // Both parts are needed: the period may change as soon as the button is tapped, while the
    // failed answer is still on its way.
    waitFor([&] { return genius.isMonth() != month && net::HttpTask::runningCount() == 0; });
    advance(500);
    scene_.window()->layoutIfNeeded();
    const std::string retry = BundleEx::localized("Load_Btn_Retry");
    ASSERT_TRUE(showsWhole(retry)) << ::testing::PrintToString(shownTexts());
    EXPECT_TRUE(genius.dataSourceArray().empty()) << "the other period's rows went";
    // With no rows there is no podium, so the plain date header takes over and keeps the switch
    // within reach.
    EXPECT_EQ(genius.tableView()->tableHeaderView(), genius.dateHeader());
    // If the board began on month, week was asked for and the month button must be off, and the
    // other way round.
    EXPECT_EQ(genius.dateHeader()->monthButton()->isSelected(), !month) << "the switch reads the period asked for";

    // The switch still takes taps through the failed state.
    const int asked = requestsTo(kMasterListPath);
    // Goes back to the first period while the broker still fails, so the request is counted but
    // brings no rows.
    ASSERT_TRUE(driver.tap(month ? *genius.dateHeader()->monthButton() : *genius.dateHeader()->weekButton()));
    waitFor([&] { return requestsTo(kMasterListPath) > asked && net::HttpTask::runningCount() == 0; });
    EXPECT_EQ(genius.isMonth(), month);

    failing = false;
    // The failed state is given time and a layout pass before Retry is looked up, so that the tap
    // is aimed at its final place.
    advance(500);
    scene_.window()->layoutIfNeeded();
    const auto found = shownElements(host::FlowSelector(retry));
    ASSERT_FALSE(found.empty()) << ::testing::PrintToString(shownTexts());
    driver.tapAt(found.front().frame.center());
    // Nothing but the tap on Retry follows the clearing of the flag, so rows appearing now come
    // from that tap.
    waitFor([&] { return !genius.dataSourceArray().empty(); });
    advance(500);
    scene_.window()->layoutIfNeeded();
    EXPECT_FALSE(isShown(retry));
}

}  // namespace

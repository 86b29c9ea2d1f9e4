/*
 * Checks the economic calendar page against the test broker: which day it asks for, what its rows
 * draw, and how it behaves while answers are late, empty or out of order. The tests push the page
 * onto the running client's navigation, change the day through the page and read the result from
 * its events, its table and the table's loading views. Several of them replace the broker's list
 * handler to control the events or the delay. Days are derived from the run loop's clock, which
 * the test can move, so expectations and requests must both be computed from that clock.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDayRange.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDetailVC.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarListCL.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "support/TestBrokerCalendar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/view/Renderer.h"
#include "ui/kit/SkeletonView.h"
#include "ui/kit/StarRatingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kCalendarListPath = "/calendar/economic/list";
// 86,400,000 milliseconds. The LL makes the whole product 64-bit, and so also the sums with
// wall-clock milliseconds and the multiples of days taken from it.
constexpr int64_t kCalendarDayMs = 24LL * 60 * 60 * 1000;

class CalendarPageIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
    }

    // Returns right after the layout, without waiting for events, so a test can look at the page
    // while its first load is still running. Tests that need rows wait for them on their own.
    std::shared_ptr<PXMEconomicCalendarVC> pushPage() {
        auto page = std::make_shared<PXMEconomicCalendarVC>();
        CommonKit::currentNavigationViewController()->pushViewController(page, false);
        page->view()->layoutIfNeeded();
        return page;
    }
};

TEST_F(CalendarPageIntegrationTest, TodaysEventsShowInTheServersOrderWithTheirStarsAndValues) {
    const auto page = pushPage();
    waitFor([&] { return !page->events().empty(); });
    const auto request = broker().lastRequest(kCalendarListPath);
    ASSERT_NE(request, nullptr);
    // The expected bounds come from the same clock the client runs on. The machine's own date
    // could name another day once a test has moved time.
    const auto range = PXMEconomicCalendarDayRange::ofMoment(core::RunLoop::main().clock().wallMs());
    EXPECT_EQ(request->parameter("from"), range.fromText());
    EXPECT_EQ(request->parameter("to"), range.toText());
    EXPECT_FALSE(request->parameters.contains("countryCategoryCodeList")) << "no filter: no codes";
    EXPECT_FALSE(request->parameters.contains("levelCategoryCodeList"));

    ui::TableView& table = *page->tableView();
    table.layoutIfNeeded();
    // Without at least one row the loop below would have nothing to look at and the test would
    // pass without checking a star or a value.
    ASSERT_GT(table.numberOfRowsInSection(0), 0);
    for (const auto& cell : table.visibleCells()) {
        const auto row = std::dynamic_pointer_cast<PXMEconomicCalendarListCL>(cell);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->starView()->fullStars(), row->model()->level);
        // Splits the rows into two exclusive looks. A coming event has the bell and an empty
        // actual text; a past one hides the button and shows its actual, or "--" when there is
        // none, in the colour of its trend.
        const bool toCome = row->model()->isToComeAt(core::RunLoop::main().clock().wallMs());
        const auto& actual = row->actualView()->titleLabel();
        EXPECT_EQ(row->remindButton()->isHidden(), !toCome) << "only a coming event offers a reminder";
        if (toCome) {
            const auto bell = row->remindButton()->imageForState(ui::ControlState::normal);
            ASSERT_NE(bell, nullptr) << "a coming event shows the bell in place of its actual";
            EXPECT_EQ(bell->name(), row->model()->u_remindStatus() ? "icon_calendar_alerted" : "icon_calendar_alert");
            EXPECT_EQ(actual->text(), "");
        } else {
            EXPECT_EQ(actual->text(), row->model()->u_actual().value_or("--"));
            EXPECT_EQ(actual->textColor(), PXMThemeManager::sharedManager().trendColor(row->model()->u_actualTrend()));
        }
    }
}

TEST_F(CalendarPageIntegrationTest, AnAnswerForADayNoLongerChosenIsDropped) {
    const auto page = pushPage();
    waitFor([&] { return !page->events().empty(); });
    const int64_t now = core::RunLoop::main().clock().wallMs();
    // The answer for yesterday comes late, after tomorrow was chosen.
    const int64_t todayFrom = PXMEconomicCalendarDayRange::ofMoment(now).fromMs;
    // Answers with the events whose time lies inside the requested bounds, both ends included. A
    // missing bound is read as "0", which keeps std::stoll from throwing on an empty text.
    broker().on("GET", kCalendarListPath, [todayFrom](const TestBrokerRequest& request) {
        const int64_t from = std::stoll(request.parameter("from").value_or("0"));
        const int64_t to = std::stoll(request.parameter("to").value_or("0"));
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& event : TestBrokerCalendar::eventsAround(todayFrom)) {
            const auto time = event["eventTime"].get<int64_t>();
            if (time >= from && time <= to) list.push_back(event);
        }
        // Only a day before today is held back. Yesterday's from is 86,400,000 below todayFrom, so
        // its answer gets a delay of 300, while tomorrow's gets 0 and overtakes it.
        return TestBroker::envelope(200, "success", TestBroker::paged(list, false), from < todayFrom ? 300 : 0);
    });
    const int before = requestsTo(kCalendarListPath);
    // Both days are chosen without running the loop in between, so yesterday's request is still
    // open when tomorrow becomes the chosen day.
    page->setSelectDate(now - kCalendarDayMs);
    page->setSelectDate(now + kCalendarDayMs);
    // Proves that both requests went out. Had the page sent just the last one, there would be no
    // late answer and the checks below would show nothing.
    waitFor([&] { return requestsTo(kCalendarListPath) == before + 2; });
    const auto tomorrow = PXMEconomicCalendarDayRange::ofMoment(now + kCalendarDayMs);
    const auto showsTomorrow = [&] {
        // The test for an empty list has to come first, since front() on an empty container is
        // undefined. Comparing the first event's time tells tomorrow's rows from today's, which
        // may still be there.
        return !page->events().empty() &&
               page->events().front()->u_eventTime()->time_since_epoch().count() >= tomorrow.fromMs;
    };
    waitFor(showsTomorrow);
    // Lets the late answer for yesterday arrive.
    advance(500);
    core::RunLoop::main().runUntil([] { return false; }, 300);
    EXPECT_TRUE(showsTomorrow());
    for (const auto& event : page->events()) {
        const auto time = event->u_eventTime()->time_since_epoch().count();
        EXPECT_GE(time, tomorrow.fromMs);
        EXPECT_LE(time, tomorrow.toMs);
    }
    EXPECT_FALSE(page->isToday());
}

// Today's last event before now draws the current time on an arrow tag
// whose point meets the band's line.
TEST_F(CalendarPageIntegrationTest, TheCurrentTimeStandsOnAnArrowTagPointingAtTheLine) {
    const auto page = pushPage();
    // More than two events, so that the one at index 1 exists and has a neighbour on either side.
    waitFor([&] { return page->events().size() > 2; });
    // The test clock's moment may lie before the day's first event: the
    // second one stands for the last before now.
    for (const auto& event : page->events()) event->u_showTimeSeperate = false;
    page->events()[1]->u_showTimeSeperate = true;
    ui::TableView& table = *page->tableView();
    // The flags were changed on the models behind the table's back. The reload makes the rows take
    // them over, and the layout gives the band and its label the frames that are measured next.
    table.reloadData();
    table.layoutIfNeeded();
    std::shared_ptr<PXMEconomicCalendarListCL> marked;
    for (const auto& cell : table.visibleCells()) {
        const auto row = std::dynamic_pointer_cast<PXMEconomicCalendarListCL>(cell);
        if (row && !row->bottomTimeView()->isHidden()) marked = row;
    }
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->model(), page->events()[1]);
    const auto& tag = marked->arrowImageView();
    ASSERT_NE(tag->image(), nullptr);
    EXPECT_TRUE(tag->image()->isResizable());
    // Both rectangles are converted into the row's own coordinates. The tag and the label can have
    // different parents, so their plain frames would not be comparable, and the snapshot of the
    // row uses the same coordinates.
    const ui::Rect label = marked->bottomTimeLabel()->convertRectTo(marked->bottomTimeLabel()->bounds(), marked.get());
    EXPECT_EQ(tag->convertRectTo(tag->bounds(), marked.get()), label) << "the tag fills exactly the time's frame";
    EXPECT_GT(label.width(), 40);

    // At scale 1 a point of the row is a pixel of the image, so label positions can be used for
    // sampling as they are. At scale 2 they would have to be doubled.
    const auto image = ui::Renderer::snapshot(*marked, 1);
    ASSERT_NE(image, nullptr);
    const auto pixel = [&image](double x, double y) {
        // Coordinates are cut to whole pixels, and a place outside the image reads as clear
        // instead of opening an empty optional.
        return image->colorAtPixel(static_cast<int>(x), static_cast<int>(y)).value_or(ui::Color::clear());
    };
    // Red is 0xD6, 214 of 255 or about 0.84, and green is 0xE6, about 0.90. Blue is full, as it is
    // in white, so it could not tell the tag from a white row and is not compared.
    const ui::Color tint = *ui::Color::fromHex("D6E6FF");
    // The tag's point at the middle of its left end and its body near the
    // right end; above the point the row's own background shows.
    for (const ui::Point at : {ui::Point{label.x() + 3, label.midY()}, ui::Point{label.maxX() - 4, label.y() + 3}}) {
        EXPECT_NEAR(pixel(at.x, at.y).red, tint.red, 0.02) << at.x << "," << at.y;
        EXPECT_NEAR(pixel(at.x, at.y).green, tint.green, 0.02) << at.x << "," << at.y;
    }
    // The tint's red of about 0.84 would miss this bound clearly. A corner above 0.95 therefore
    // means that the tag leaves the upper left corner open.
    EXPECT_GT(pixel(label.x() + 1, label.y() + 1).red, 0.95) << "a pointed end, not a box";
}

TEST_F(CalendarPageIntegrationTest, ADayWithoutEventsAfterOneWithEventsShowsTheEmptyState) {
    const auto page = pushPage();
    waitFor([&] { return !page->events().empty(); });
    EXPECT_EQ(pageLoadView(*page->tableView()), nullptr);
    const int64_t now = core::RunLoop::main().clock().wallMs();
    // Two days past kDaysAround lies outside the days for which the broker has events, so the
    // request succeeds with an empty list.
    page->setSelectDate(now + (TestBrokerCalendar::kDaysAround + 2) * kCalendarDayMs);
    // Both conditions are awaited together, because the records may be emptied before the empty
    // state is laid over the table.
    waitFor([&] { return page->events().empty() && pageLoadView(*page->tableView()) != nullptr; });
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(page->dataSourceArray().empty()) << "the list's records are the day's, not every day's so far";

    // Going back to a day with events must take the empty state away again, and the records must
    // match that day's events without leftovers.
    page->setSelectDate(now);
    waitFor([&] { return !page->events().empty(); });
    EXPECT_EQ(pageLoadView(*page->tableView()), nullptr);
    EXPECT_EQ(page->dataSourceArray().size(), page->events().size());
}

// Today's list opens with the row before the current time at the bottom;
// the row at the top shows whole, its time and title in sight under the day
// header, and the marked row stays whole in view.
TEST_F(CalendarPageIntegrationTest, TodaysListOpensWithItsTopRowWhole) {
    const int64_t now = core::RunLoop::main().clock().wallMs();
    constexpr int kRows = 12;
    constexpr int kPast = 8;
    // The requested bounds are ignored, so the same twelve rows come back at every time of day.
    // Close to midnight some of their times fall on a neighbouring day, and filtering would
    // shorten the list.
    broker().on("GET", kCalendarListPath, [now](const TestBrokerRequest&) {
        const auto day = TestBrokerCalendar::eventsAround(now);
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 0; i < kRows; ++i) {
            // The day's events are reused in turn when there are fewer than twelve, which is why
            // the next line gives every row an id of its own.
            auto event = day[static_cast<std::size_t>(i) % day.size()];
            event["id"] = "row-" + std::to_string(i);
            // Rows stand ten minutes apart around now: row 0 is 80 minutes back, row 7 is 10
            // minutes back, row 8 is one minute ahead and row 11 is 31 minutes ahead. The extra
            // minute keeps row 8 from falling exactly on the current time.
            event["eventTime"] = now + (i - kPast) * 10 * 60 * 1000 + (i < kPast ? 0 : 60 * 1000);
            list.push_back(event);
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(list, false));
    });
    const auto page = pushPage();
    waitFor([&] { return page->events().size() == kRows; });
    ui::TableView& table = *page->tableView();
    table.layoutIfNeeded();
    ASSERT_GT(table.contentOffset().y, 0) << "the list scrolled to the current time";
    // The band of content that is really in sight, without the insets. With an offset of 300, a
    // height of 600 and insets of 40 and 20, it runs from 340 to 880.
    const double top = table.contentOffset().y + table.adjustedContentInset().top;
    const double bottom = table.contentOffset().y + table.bounds().height() - table.adjustedContentInset().bottom;
    const auto visible = table.indexPathsForVisibleRows();
    ASSERT_FALSE(visible.empty());
    for (const ui::IndexPath& row : visible) {
        const ui::Rect frame = table.rectForRowAtIndexPath(row);
        // Rows that end above the band lie wholly behind the header and do not count. The first
        // one reaching below it is the top row, and the loop ends there; half a point is allowed
        // for rounding.
        if (frame.maxY() <= top) continue;
        EXPECT_GE(frame.minY(), top - 0.5) << "the top row " << row.row << " is cut";
        break;
    }
    // Row 7, the last of the eight past ones. It has to fit between both edges, so a list scrolled
    // too far fails here as much as one scrolled too little.
    const ui::Rect marked = table.rectForRowAtIndexPath({0, kPast - 1});
    EXPECT_GE(marked.minY(), top - 0.5);
    EXPECT_LE(marked.maxY(), bottom + 0.5) << "the marked row shows whole";
}

TEST_F(CalendarPageIntegrationTest, TheSkeletonCoversOnlyALoadWithoutRows) {
    const int64_t now = core::RunLoop::main().clock().wallMs();
    const int64_t todayFrom = PXMEconomicCalendarDayRange::ofMoment(now).fromMs;
    broker().on("GET", kCalendarListPath, [todayFrom](const TestBrokerRequest& request) {
        const int64_t from = std::stoll(request.parameter("from").value_or("0"));
        const int64_t to = std::stoll(request.parameter("to").value_or("0"));
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& event : TestBrokerCalendar::eventsAround(todayFrom)) {
            const auto time = event["eventTime"].get<int64_t>();
            if (time >= from && time <= to) list.push_back(event);
        }
        // Every answer is held back by 300, the first one as well, so the state during a load can
        // be looked at before rows arrive.
        return TestBroker::envelope(200, "success", TestBroker::paged(list, false), 300);
    });
    const auto page = pushPage();
    const auto skeleton = ui::SkeletonView::skeletonOf(*page->tableView());
    ASSERT_NE(skeleton, nullptr) << "the first load has no rows to show";
    EXPECT_DOUBLE_EQ(skeleton->rowHeight(), 94);
    advanceUntil([&] { return !page->events().empty(); });
    EXPECT_EQ(ui::SkeletonView::skeletonOf(*page->tableView()), nullptr);
    page->setSelectDate(now + kCalendarDayMs);
    // Checked directly after the day was changed, while the delayed answer is still out. Rows of
    // the earlier day are there, so no skeleton may cover them.
    EXPECT_EQ(ui::SkeletonView::skeletonOf(*page->tableView()), nullptr) << "the rows shown stay until the answer";
}

TEST_F(CalendarPageIntegrationTest, ATapOnAnEventAsksASignedOutUserToSignIn) {
    const auto page = pushPage();
    waitFor([&] { return !page->events().empty(); });
    // The row's selection is passed to the page directly. The session is signed out, so the login
    // screen has to come up and the detail must not be on top.
    page->didSelectRowAtIndexPath(*page->tableView(), {0, 0});
    advanceUntil([&] { return top<PXMLogInVC>() != nullptr; });
    EXPECT_EQ(top<PXMEconomicCalendarDetailVC>(), nullptr);
}

}  // namespace

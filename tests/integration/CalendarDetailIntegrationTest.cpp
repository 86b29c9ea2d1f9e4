/*
 * Opens the calendar's event page through its in-app link and checks the values, history, error
 * state and share link it then has. The event travels as JSON inside the link, while the history
 * comes from a detail request that the broker answers. The app is launched signed out before each
 * test. A test then opens the link, waits until the screen is on top and waits again for the
 * header or the error state, as the screen appears before its detail is loaded.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDetailVC.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailSNHD.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarHistoryCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/Url.h"
#include "support/TestBrokerCalendar.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCalendarDetailPath = "/calendar/economic/detail";

// The whole JSON text is percent-encoded down to the unreserved characters, so that quotes, braces
// or an "&" inside the event cannot end the link's parameter early.
std::string calendarDetailLink(const Json& event) {
    return "vexlin://qzr/calendar/detail?jsonParam=" +
           core::Url::percentEncode(event.dump(), core::Url::unreservedCharacters());
}

// The actual 210 lies above the previous 180, which the colour check relies on. Each value comes
// twice, as the text to show and as a bare number.
Json publishedEvent() {
    return {{"id", "E7"},           {"calendarEconomicId", "K3"}, {"eventTitle", "USD Nonfarm Payrolls"},
            {"eventTime", 1'767'000'000'000LL}, {"actualOriginal", "210K"}, {"actualNum", "210"},
            {"previousOriginal", "180K"},       {"previousNum", "180"}};
}

class CalendarDetailIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        // Lets the work queued by the launch finish before a test opens its link.
        core::RunLoop::main().drain();
    }

    std::shared_ptr<PXMEconomicCalendarDetailVC> openDetail(const Json& event) {
        // An EXPECT, since gtest's ASSERT macros can only be used in functions that return void.
        EXPECT_TRUE(PXMRouter::openURLString(calendarDetailLink(event)));
        std::shared_ptr<PXMEconomicCalendarDetailVC> screen;
        // The assignment is meant: each poll stores the screen it finds, and the wait ends once it
        // is not null.
        waitFor([&] { return (screen = top<PXMEconomicCalendarDetailVC>()) != nullptr; });
        screen->view()->layoutIfNeeded();
        return screen;
    }

    static std::shared_ptr<PXMPageLoadVW> loadState(PXMEconomicCalendarDetailVC& screen) {
        return pageLoadView(*screen.view());
    }
};

TEST_F(CalendarDetailIntegrationTest, ALinkOpensTheEventWithItsValuesAndHistory) {
    const auto screen = openDetail(publishedEvent());
    // The header stays null until the detail has answered, so it marks the end of the load.
    waitFor([&] { return screen->header() != nullptr; });
    const auto request = broker().lastRequest(kCalendarDetailPath);
    ASSERT_NE(request, nullptr);
    // Both identifiers must be sent on from the link.
    EXPECT_EQ(request->parameter("id"), "E7");
    EXPECT_EQ(request->parameter("calendarEconomicId"), "K3");

    const auto& header = *screen->header();
    EXPECT_EQ(header.titleLabel()->text(), "USD Nonfarm Payrolls");
    EXPECT_EQ(header.actualView()->titleLabel()->text(), "210K");
    // 210 against 180 is a rise, so the theme's colour for rising prices is expected. It is read
    // from the theme instead of being written out here.
    EXPECT_EQ(header.actualView()->titleLabel()->textColor(), PXMThemeManager::sharedManager().increasePriceColor);

    ui::TableView& table = *screen->tableView();
    // Cells and section headers are built during layout, so it has to come before they are looked
    // up.
    table.layoutIfNeeded();
    ASSERT_EQ(table.numberOfRowsInSection(0), TestBrokerCalendar::kHistoryLength);
    EXPECT_NE(std::dynamic_pointer_cast<PXMEconomicCalendarDetailSNHD>(table.headerViewForSection(0)), nullptr);
    // The newest release is only announced: no actual, no previous.
    const auto first = std::dynamic_pointer_cast<PXMEconomicCalendarHistoryCL>(table.cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->actualLabel()->text(), "--");
}

TEST_F(CalendarDetailIntegrationTest, AFailedLoadShowsTheErrorStateAndItsRetryAsksAgain) {
    broker().on("GET", kCalendarDetailPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(1001, "Busy");
    });
    const auto screen = openDetail(publishedEvent());
    waitFor([&] {
        // The state view is there while loading too, so finding it is not enough; its config must
        // say that loading is over.
        const auto state = loadState(*screen);
        return state && state->config() && !state->config()->isLoading;
    });
    EXPECT_EQ(screen->header(), nullptr);
    EXPECT_EQ(requestsTo(kCalendarDetailPath), 1);

    // Puts the broker's own answer back in place of the failing one, so that the retry can
    // succeed.
    broker().reset();
    loadState(*screen)->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return screen->header() != nullptr; });
    EXPECT_EQ(requestsTo(kCalendarDetailPath), 1) << "the broker counts anew after its reset";
    // A successful retry must also take the error state away.
    EXPECT_EQ(loadState(*screen), nullptr);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), TestBrokerCalendar::kHistoryLength);
}

TEST_F(CalendarDetailIntegrationTest, ALinkWithoutAnEventObjectOpensNothing) {
    // Remembered so that the last check can show that no other screen was opened instead.
    const auto before = CommonKit::currentViewController();
    // An array, a text that is no JSON, an id given as a number, and an event without its
    // calendarEconomicId.
    for (const std::string& jsonParam :
         {std::string("[1,2]"), std::string("not json"), Json{{"id", 7}, {"calendarEconomicId", "K3"}}.dump(),
          Json{{"id", "E7"}}.dump()}) {
        // What the call returns is left open; the test looks at the screens and the requests.
        PXMRouter::openURLString("vexlin://qzr/calendar/detail?jsonParam=" +
                                 core::Url::percentEncode(jsonParam, core::Url::unreservedCharacters()));
        core::RunLoop::main().drain();
        EXPECT_EQ(top<PXMEconomicCalendarDetailVC>(), nullptr) << jsonParam;
    }
    EXPECT_EQ(CommonKit::currentViewController(), before);
    EXPECT_EQ(requestsTo(kCalendarDetailPath), 0);
}

}  // namespace

namespace {

// Sharing reads only the record handed in: the same title and page before
// the detail answers and after it failed; the identifiers are encoded, as a
// link may hand in any text, and a record without a title shares the
// calendar's name.
TEST_F(CalendarDetailIntegrationTest, TheShareKeepsTheRecordsTitleAndTheEventsPage) {
    // Both are read from the running app, so the expected link follows its current settings.
    const std::string domain = PXMRunInfo::sharedManager().settingModel().webDomain.value_or("");
    const std::string locale = PXMLocalized::sharedInstance().currentLanguage().value_or("");
    broker().on("GET", kCalendarDetailPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(500, "Busy");
    });
    Json event = publishedEvent();
    // An id with "&" and "=" would add a parameter of its own if it went into the link as it is;
    // encoded it becomes E7%26x%3D1.
    event["id"] = "E7&x=1";
    const auto screen = openDetail(event);
    // Read right after opening, so title and link must not depend on the detail.
    EXPECT_EQ(screen->shareTitle(), "USD Nonfarm Payrolls");
    const std::string link = domain + "economic-calendar/#/?calendarEconomicId=K3&Id=E7%26x%3D1&locale=" + locale;
    EXPECT_EQ(screen->shareLink(), link);
    // The request's arrival and the drain bring the failure in before title and link are compared
    // again.
    waitFor([&] { return requestsTo(kCalendarDetailPath) > 0; });
    core::RunLoop::main().drain();
    EXPECT_EQ(screen->shareTitle(), "USD Nonfarm Payrolls") << "a failed detail changes nothing";
    EXPECT_EQ(screen->shareLink(), link);

    Json untitled = publishedEvent();
    untitled.erase("eventTitle");
    EXPECT_EQ(openDetail(untitled)->shareTitle(), BundleEx::localized("Calendar_Financial_Calendar"));
}

}  // namespace

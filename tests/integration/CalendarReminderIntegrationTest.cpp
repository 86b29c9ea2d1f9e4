/*
 * Follows a reminder for a calendar event through the sheet, the request to the broker and the
 * bell on the event's row. The fixture signs in and moves the page to tomorrow, and the helpers
 * then work on the last event of that day. The tests compare the same reminder in three places:
 * the broker's stored map, the event's model and the bell's image. They cover setting, changing
 * and cancelling, a refusal by the server, and an answer that comes after the sheet was closed.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Community/Calendar/VC/PXMEconomicCalendarDayRange.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarAddWarningSTVW.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarListCL.h"
#include "Util/CommonKit.h"
#include "Util/DateFormatter.h"
#include "core/RunLoop.h"
#include "support/TestBroker.h"
#include "support/TestBrokerCalendar.h"
#include "support/TestBrokerUsers.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/PickerView.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kRemindPath = "/calendar/addRemind";
constexpr int64_t kRemindDayMs = 24LL * 60 * 60 * 1000;

// A signed-in user on tomorrow's calendar, so that every row is an event to
// come whatever the time of day.
class CalendarReminderIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        // The token alone is not enough: the next line also waits for the user record, so the page
        // is pushed into a session that is fully signed in.
        session().updateToken(broker().users().issueToken());
        waitFor([] { return session().isLogin() && session().user() != nullptr; });
        page_ = std::make_shared<PXMEconomicCalendarVC>();
        CommonKit::currentNavigationViewController()->pushViewController(page_, false);
        page_->view()->layoutIfNeeded();
        waitFor([&] { return !page_->events().empty(); });
        const int64_t tomorrow = core::RunLoop::main().clock().wallMs() + kRemindDayMs;
        page_->setSelectDate(tomorrow);
        const int64_t tomorrowFrom = PXMEconomicCalendarDayRange::ofMoment(tomorrow).fromMs;
        // Today's rows can still be listed after the day was changed, so a list that is not empty
        // proves little. The first event's time has to reach tomorrow's start before a test may
        // begin.
        waitFor([&] {
            return !page_->events().empty() &&
                   page_->events().front()->u_eventTime()->time_since_epoch().count() >= tomorrowFrom;
        });
    }

    // The row of the day's last event, the one furthest ahead.
    std::shared_ptr<PXMEconomicCalendarListCL> lastRow() {
        ui::TableView& table = *page_->tableView();
        table.layoutIfNeeded();
        // The size is converted before the subtraction, so an empty list gives -1 and a null row.
        // Subtracting from the unsigned size would wrap around to a huge number.
        const int last = static_cast<int>(page_->events().size()) - 1;
        if (last < 0) return nullptr;
        // The last row may lie below the visible part. It is scrolled into view and laid out
        // before its cell is asked for.
        table.scrollToRowAtIndexPath({0, last}, ui::TableViewScrollPosition::bottom, false);
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMEconomicCalendarListCL>(table.cellForRowAtIndexPath({0, last}));
    }
    // Empty when there is no row, no image or a hidden button. A missing bell thus shows up as a
    // failed comparison of names and not as a crash.
    std::string bellOfLastRow() {
        const auto row = lastRow();
        const auto image = row ? row->remindButton()->imageForState(ui::ControlState::normal) : nullptr;
        return image && !row->remindButton()->isHidden() ? image->name() : "";
    }
    const std::map<std::string, std::string>& brokerReminders() {
        return broker().calendar().remindersOf(TestBrokerUsers::kSampleUserId);
    }
    std::shared_ptr<PXMEconomicCalendarAddWarningSTVW> openSheet() {
        lastRow()->remindButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        std::shared_ptr<PXMEconomicCalendarAddWarningSTVW> sheet;
        advanceUntil([&] { return (sheet = popup<PXMEconomicCalendarAddWarningSTVW>()) && sheet->isPresented(); });
        sheet->layoutIfNeeded();
        return sheet;
    }
    // Moves the wheel and then reports the selection to the sheet by hand, so both the picker and
    // the sheet's own choice change. A type that is not offered is recorded as a failure;
    // otherwise the test would go on with the earlier choice.
    static void choose(PXMEconomicCalendarAddWarningSTVW& sheet, const std::string& type) {
        for (size_t row = 0; row < sheet.dataModels().size(); ++row) {
            if (sheet.dataModels()[row].type != type) continue;
            sheet.picker()->selectRow(static_cast<int>(row), 0);
            sheet.didSelectRow(*sheet.picker(), static_cast<int>(row), 0);
            return;
        }
        ADD_FAILURE() << type << " is not offered";
    }
    static void tap(const std::shared_ptr<ui::Button>& button) {
        // The sheet has different buttons in its two variants, and one that does not belong to the
        // variant shown can be null. The assertion ends this helper, not the calling test.
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }
    void waitUntilClosed(const std::shared_ptr<PXMEconomicCalendarAddWarningSTVW>& sheet) {
        advanceUntil([&] { return !sheet->isPresented(); });
    }
    static std::string hudText(ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        // Text counts only from a HUD in text mode, so a spinner that is still turning reads as
        // empty and is not taken for the server's message.
        return hud && hud->mode() == ui::ProgressHUD::Mode::text ? hud->label()->text() : "";
    }

    std::shared_ptr<PXMEconomicCalendarVC> page_;
};

TEST_F(CalendarReminderIntegrationTest, SetChangeAndCancelAReminderReachTheBrokerAndTheBell) {
    // The events are in the order of the rows, so the last event is the one whose bell the helpers
    // tap and read.
    const auto event = page_->events().back();
    ASSERT_TRUE(event->id);
    EXPECT_EQ(bellOfLastRow(), "icon_calendar_alert");

    auto sheet = openSheet();
    EXPECT_FALSE(sheet->isModify());
    ASSERT_EQ(sheet->dataModels().size(), 6U) << "an event hours ahead offers every time";
    EXPECT_EQ(sheet->picker()->selectedRowInComponent(0), 0) << "no stored type: the publish moment";
    ASSERT_TRUE(sheet->picker()->selectionBand()) << "the chosen time sits on a tinted band";
    EXPECT_EQ(sheet->picker()->selectionBand()->color, *ui::Color::fromHex("FBF6F6"));
    choose(*sheet, "FIFTEEN_MINUTES_AGO");
    // An event at 06-01 14:30 must be announced for 06-01 14:15. The label is searched for this
    // text because it may hold other words around the time.
    const std::string fifteenBefore = DateFormatter("MM-dd HH:mm").stringFromDate(*event->u_eventTime() - std::chrono::minutes(15));
    EXPECT_NE(sheet->sendTimeLabel()->text().find(fifteenBefore), std::string::npos) << sheet->sendTimeLabel()->text();
    tap(sheet->bottomButton());
    waitUntilClosed(sheet);
    ASSERT_TRUE(brokerReminders().contains(*event->id));
    EXPECT_EQ(brokerReminders().at(*event->id), "FIFTEEN_MINUTES_AGO");
    EXPECT_EQ(broker().lastRequest(kRemindPath)->parameter("status"), "ENABLE");
    EXPECT_EQ(bellOfLastRow(), "icon_calendar_alerted");

    // Opened anew on the same row: the variant and the selected wheel row now have to come from
    // the reminder that was just stored.
    sheet = openSheet();
    EXPECT_TRUE(sheet->isModify()) << "a set reminder opens the change variant";
    EXPECT_EQ(sheet->bottomButton(), nullptr);
    const int stored = sheet->picker()->selectedRowInComponent(0);
    ASSERT_GE(stored, 0);
    EXPECT_EQ(sheet->dataModels()[static_cast<size_t>(stored)].type, "FIFTEEN_MINUTES_AGO");
    choose(*sheet, "HALF_HOUR_AGO");
    tap(sheet->modifyButton());
    waitUntilClosed(sheet);
    // The change replaces the type under the same event id, and the bell keeps its set look
    // because a reminder still exists.
    EXPECT_EQ(brokerReminders().at(*event->id), "HALF_HOUR_AGO");
    EXPECT_EQ(bellOfLastRow(), "icon_calendar_alerted");

    sheet = openSheet();
    tap(sheet->cancelButton());
    waitUntilClosed(sheet);
    EXPECT_FALSE(brokerReminders().contains(*event->id));
    EXPECT_EQ(broker().lastRequest(kRemindPath)->parameter("status"), "DISABLE");
    // The cancelling request still names the type that was stored last, HALF_HOUR_AGO, along with
    // the status that switches it off.
    EXPECT_EQ(broker().lastRequest(kRemindPath)->parameter("remindType"), "HALF_HOUR_AGO");
    EXPECT_EQ(bellOfLastRow(), "icon_calendar_alert");
}

TEST_F(CalendarReminderIntegrationTest, ARefusalLeavesTheBellAndShowsTheServersMessage) {
    broker().on("PUT", kRemindPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(500, "Reminders are paused");
    });
    const auto event = page_->events().back();
    const auto sheet = openSheet();
    const int before = requestsTo(kRemindPath);
    tap(sheet->bottomButton());
    // Waits for the request and the message together, since the count rises before the refusal has
    // come back to the sheet.
    advanceUntil([&] { return requestsTo(kRemindPath) == before + 1 && hudText(*sheet) == "Reminders are paused"; });
    EXPECT_TRUE(sheet->isPresented()) << "the user may try again";
    // The model must not run ahead of the server: neither the status nor the type may be set by a
    // request that was refused.
    EXPECT_FALSE(event->u_remindStatus());
    EXPECT_FALSE(event->remindType);
    EXPECT_EQ(bellOfLastRow(), "icon_calendar_alert");
    // A second tap has to send again, which shows that the refusal left the button working.
    tap(sheet->bottomButton());
    advanceUntil([&] { return requestsTo(kRemindPath) == before + 2; });
}

TEST_F(CalendarReminderIntegrationTest, ASuccessAfterTheSheetClosedStillSetsTheBell) {
    const auto event = page_->events().back();
    const auto sheet = openSheet();
    tap(sheet->bottomButton());
    // The sheet is dismissed straight after the tap, before the test runs the loop for the answer.
    // The result therefore has to reach the event without relying on a sheet that is still
    // showing.
    sheet->doDismissAlertAndSheetView();
    advanceUntil([&] { return brokerReminders().contains(*event->id) && event->u_remindStatus(); });
    // Nothing was chosen on the wheel, so the type is the preselected first one, the publish
    // moment.
    EXPECT_EQ(event->remindType, "PUBLISHED");
    advanceUntil([&] { return bellOfLastRow() == "icon_calendar_alerted"; });
}

}  // namespace

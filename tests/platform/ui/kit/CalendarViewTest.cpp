/*
 * Checks a calendar that shows either one week or one month: its day buttons, its height, how taps
 * and paging move it, and the order in which it reports changes. A page is named by its first day,
 * a Sunday in week scope and the 1st in month scope. Each test starts from calendarOn, which
 * leaves the calendar in its initial week scope.
 */
#include "ui/kit/CalendarView.h"

#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Day = ui::CalendarView::Day;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

Day dayOf(int y, unsigned m, unsigned d) { return Day(year(y), month(m), day(d)); }

// Reads the titles in the order the buttons are shown. A button without a title gives an empty
// string, so it still counts towards the size.
std::vector<std::string> shownTitles(const ui::CalendarView& calendar) {
    std::vector<std::string> titles;
    for (const auto& button : calendar.shownDayButtons()) {
        titles.push_back(button->titleForState(ui::ControlState::normal).value_or(""));
    }
    return titles;
}

// Today is set to the chosen day, so the calendar does not depend on the date of the test run. It
// is laid out before it is returned, and its buttons can be read at once.
std::shared_ptr<ui::CalendarView> calendarOn(const Day& selected) {
    auto calendar = ui::CalendarView::create();
    calendar->setFrame({0, 0, 335, 300});
    calendar->setToday(selected);
    calendar->selectDate(selected);
    calendar->layoutIfNeeded();
    return calendar;
}

TEST(CalendarViewTest, TheWeekShowsSevenDaysFromSundayAndTheMonthOnlyItsOwnDays) {
    struct Case {
        const char* name;
        Day selected;
        std::vector<std::string> week;
        size_t monthDays;
        double monthHeight;
    };
    // 18 December 2026 is a Friday; 1 February 2026 a Sunday (four rows).
    const std::vector<Case> cases = {
        {"a week inside its month", dayOf(2026, 12, 18), {"13", "14", "15", "16", "17", "18", "19"}, 31,
         ui::CalendarView::kWeekdayHeight + 5 * ui::CalendarView::kRowHeight},
        {"a week across two months", dayOf(2026, 12, 31), {"27", "28", "29", "30", "31", "1", "2"}, 31,
         ui::CalendarView::kWeekdayHeight + 5 * ui::CalendarView::kRowHeight},
        {"a month of four whole weeks", dayOf(2026, 2, 10), {"8", "9", "10", "11", "12", "13", "14"}, 28,
         ui::CalendarView::kWeekdayHeight + 4 * ui::CalendarView::kRowHeight},
        {"a month over six rows", dayOf(2026, 8, 20), {"16", "17", "18", "19", "20", "21", "22"}, 31,
         ui::CalendarView::kWeekdayHeight + 6 * ui::CalendarView::kRowHeight},
    };
    // A month's height counts the rows its days touch, with the empty places before the 1st.
    // December 2026 starts on a Tuesday: 2 + 31 = 33 places, five rows. August starts on a
    // Saturday: 6 + 31 = 37 places, six rows.
    for (const auto& c : cases) {
        const auto calendar = calendarOn(c.selected);
        EXPECT_EQ(shownTitles(*calendar), c.week) << c.name;
        EXPECT_DOUBLE_EQ(calendar->heightForScope(ui::CalendarView::Scope::week),
                         ui::CalendarView::kWeekdayHeight + ui::CalendarView::kRowHeight);
        calendar->setScope(ui::CalendarView::Scope::month);
        calendar->layoutIfNeeded();
        const auto month = shownTitles(*calendar);
        ASSERT_EQ(month.size(), c.monthDays) << c.name;
        EXPECT_EQ(month.front(), "1") << c.name << ": no days of the month before";
        EXPECT_EQ(month.back(), std::to_string(c.monthDays)) << c.name << ": none of the month after";
        EXPECT_DOUBLE_EQ(calendar->heightForScope(ui::CalendarView::Scope::month), c.monthHeight) << c.name;
    }
}

TEST(CalendarViewTest, ATapSelectsItsDayAndSwipesPageByTheScope) {
    const auto calendar = calendarOn(dayOf(2026, 12, 18));
    Day chosen;
    calendar->setOnSelectDate([&](const Day& day) { chosen = day; });
    std::vector<Day> pages;
    calendar->setOnPageChange([&](const Day& page) { pages.push_back(page); });
    // The week shown runs from the 13th to the 19th, so index 1 is Monday the 14th.
    calendar->shownDayButtons()[1]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(chosen, dayOf(2026, 12, 14));
    EXPECT_EQ(calendar->selectedDate(), dayOf(2026, 12, 14));

    // Week pages move by seven days: from the 13th to the 20th, back to the 13th, then to the 6th.
    calendar->showNextPage();
    EXPECT_EQ(calendar->currentPage(), dayOf(2026, 12, 20));
    calendar->showPreviousPage();
    calendar->showPreviousPage();
    EXPECT_EQ(calendar->currentPage(), dayOf(2026, 12, 6));
    calendar->selectDate(dayOf(2027, 1, 31));
    calendar->setScope(ui::CalendarView::Scope::month);
    calendar->showNextPage();
    EXPECT_EQ(calendar->currentPage(), dayOf(2027, 2, 1)) << "31 January pages to February";
    // The four paging calls account for all four reports. Selecting a date in another month and
    // changing the scope add none.
    EXPECT_EQ(pages.size(), 4u);
    // Closing a month that does not hold the chosen day shows its first week.
    calendar->setScope(ui::CalendarView::Scope::week);
    // 1 February 2027 is a Monday, so the week that holds it starts on Sunday 31 January.
    EXPECT_EQ(calendar->currentPage(), dayOf(2027, 1, 31));
}

TEST(CalendarViewTest, AScopeChangeTellsTheNewHeightBeforeTheNewScope) {
    const auto calendar = calendarOn(dayOf(2026, 12, 18));
    std::vector<std::string> heard;
    calendar->setOnBoundingSizeWillChange([&](ui::Size size) {
        heard.push_back("size " + std::to_string(static_cast<int>(size.height)));
    });
    calendar->setOnScopeChange([&](ui::CalendarView::Scope scope) {
        heard.push_back(scope == ui::CalendarView::Scope::month ? "month" : "week");
    });
    calendar->setScope(ui::CalendarView::Scope::month);
    // Setting the scope it already has must report nothing, so this call leaves no entry in heard.
    calendar->setScope(ui::CalendarView::Scope::month);
    calendar->setScope(ui::CalendarView::Scope::week);
    const std::vector<std::string> expected = {"size 250", "month", "size 74", "week"};
    EXPECT_EQ(heard, expected);
}

}  // namespace

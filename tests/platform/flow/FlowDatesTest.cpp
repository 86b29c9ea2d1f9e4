/*
 * Expands date placeholders in a journey's text and compares the result with a written date. The
 * day is passed in, so no result depends on when the tests run.
 */
#include "host/flow/FlowDates.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// The days a calendar trips over: a year's first, a long month's last, a leap day.
TEST(FlowDatesTest, DatesAreWorkedOutFromTheDayTheJourneyRuns) {
    struct Case {
        year_month_day today;
        std::string text;
        std::string expected;
    };
    // A month step that lands on a missing day takes the month's last: 31 March less 1M is 28
    // February in 2027 and the 29th in 2028. Single letters, as in d/M, print without a leading
    // zero. A placeholder that is no date stays as written.
    const std::vector<Case> cases = {
        {2027y / January / 1, "${today:yyyy-MM}", "2027-01"},
        {2027y / January / 1, "${today-1M:yyyy-MM}", "2026-12"},
        {2027y / January / 1, "month ${today-1M:MM} of ${today-1M:yyyy}", "month 12 of 2026"},
        {2027y / March / 31, "${today-1M:yyyy-MM-dd}", "2027-02-28"},
        {2028y / March / 31, "${today-1M:d/M}", "29/2"},
        {2028y / February / 29, "${today+1D:yyyy-MM-dd}", "2028-03-01"},
        {2028y / February / 29, "${today-12M:yyyy-MM-dd}", "2027-02-28"},
        {2026y / December / 31, "${today+1D:yyyy}", "2027"},
        {2027y / January / 1, "Rank ${copiedText}", "Rank ${copiedText}"},
        {2027y / January / 1, "no dates here", "no dates here"},
    };
    for (const Case& day : cases) {
        EXPECT_EQ(host::FlowDates::expand(day.text, day.today), day.expected) << day.text;
    }
}

TEST(FlowDatesTest, AMiswrittenDateIsAnErrorNotAText) {
    // In turn: an unknown unit, an offset that is no number, a missing closing brace and a missing
    // format.
    for (const std::string text : {"${today-1Y:yyyy}", "${today-xM:MM}", "${today:MM", "${today}"}) {
        EXPECT_THROW(host::FlowDates::expand(text, 2027y / January / 1), std::invalid_argument) << text;
    }
}

}  // namespace

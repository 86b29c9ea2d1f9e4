/*
 * Checks three rules of the economic calendar with tables of cases: which row carries the band for
 * the current time, where a day begins and ends in the device's zone, and when a drag may start to
 * switch between month and week. Moments are fixed milliseconds since the epoch, so the results do
 * not depend on when the tests run.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarDayRange.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kHourMs = 60LL * 60 * 1000;
// 2026-01-01 00:00 UTC, a Thursday.
constexpr int64_t kDayStartMs = 1'767'225'600'000;

// Hour 8 becomes kDayStartMs + 28,800,000. The rows are shared objects, so a mark set by the code
// under test is visible through this list as well.
std::vector<PXMEconomicCalendarVC::Event> eventsAtHours(const std::vector<double>& hours) {
    std::vector<PXMEconomicCalendarVC::Event> rows;
    for (const double hour : hours) {
        rows.push_back(std::make_shared<PXMEconomicCalendarListDTO>(*PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(
            Json{{"eventTime", static_cast<double>(kDayStartMs) + hour * kHourMs}})));
    }
    return rows;
}

TEST(PXMEconomicCalendarDayTest, TheBandGoesOnTheLastEventBeforeNowThatIsFollowedByOneToCome) {
    struct Case {
        const char* name;
        std::vector<double> hours;
        double nowHour;
        std::optional<size_t> marked;
    };
    // With events at 8, 9 and 15 and now at 12, the row at 9 is the last one past and 15 follows
    // it, so index 1 is marked. An event exactly at now counts as neither past nor to come, which
    // separates 8 from 15 and leaves no row to mark.
    const std::vector<Case> cases = {
        {"two past, one to come", {8, 9, 15}, 12, 1},
        {"the first row past", {8, 15, 16}, 12, 0},
        {"all past", {8, 9, 10}, 12, std::nullopt},
        {"all to come", {13, 14, 15}, 12, std::nullopt},
        {"one row", {8}, 12, std::nullopt},
        {"an event at now itself is neither", {8, 12, 15}, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rows = eventsAtHours(c.hours);
        // A mark left from an earlier load is cleared.
        rows.back()->u_showTimeSeperate = true;
        const auto marked = PXMEconomicCalendarVC::markCurrentTime(
            rows, kDayStartMs + static_cast<int64_t>(c.nowHour * kHourMs));
        EXPECT_EQ(marked, c.marked) << c.name;
        for (size_t index = 0; index < rows.size(); ++index) {
            // An empty optional equals no index, so in those cases every row must be unmarked,
            // including the last one, which was marked beforehand.
            EXPECT_EQ(rows[index]->u_showTimeSeperate, c.marked == index) << c.name << " row " << index;
        }
    }
}

TEST(PXMEconomicCalendarDayTest, ADayRunsFromItsMidnightToJustBeforeTheNextOnesInTheDeviceZone) {
    struct Case {
        const char* zone;
        int64_t moment;
        int64_t from;
        int64_t to;
    };
    // 29 March 2026: Berlin's clocks go from 02:00 to 03:00 (a 23-hour day);
    // 25 October 2026 back from 03:00 to 02:00 (25 hours).
    const std::vector<Case> cases = {
        {"UTC", kDayStartMs + 13 * kHourMs, kDayStartMs, kDayStartMs + 24 * kHourMs - 1},
        {"Europe/Berlin", 1'774'789'200'000, 1'774'738'800'000, 1'774'738'800'000 + 23 * kHourMs - 1},
        {"Europe/Berlin", 1'792'911'600'000, 1'792'879'200'000, 1'792'879'200'000 + 25 * kHourMs - 1},
        {"Asia/Tokyo", kDayStartMs + 20 * kHourMs, kDayStartMs + 15 * kHourMs, kDayStartMs + 39 * kHourMs - 1},
    };
    // In the Tokyo case, 20:00 UTC on 1 January is already 05:00 on the 2nd. That day began at
    // 15:00 UTC, so it runs from hour 15 to one millisecond before hour 39.
    for (const auto& c : cases) {
        // Has to be in place before the range is worked out, since the same moment falls on
        // different days in different zones.
        ScopedTimeZone zone(c.zone);
        const auto range = PXMEconomicCalendarDayRange::ofMoment(c.moment);
        EXPECT_EQ(range.fromMs, c.from) << c.zone << " " << c.moment;
        EXPECT_EQ(range.toMs, c.to) << c.zone << " " << c.moment;
        EXPECT_EQ(range.fromText(), std::to_string(c.from));
        EXPECT_TRUE(PXMEconomicCalendarDayRange::sameDay(c.moment, range.fromMs));
        EXPECT_TRUE(PXMEconomicCalendarDayRange::sameDay(c.moment, range.toMs));
        // toMs still belongs to the day, and one millisecond later the next day starts.
        EXPECT_FALSE(PXMEconomicCalendarDayRange::sameDay(c.moment, range.toMs + 1));
    }
}

TEST(PXMEconomicCalendarDayTest, TheScopePanBeginsUpwardsFromTheMonthOrDownwardsFromTheWeekAtTheListsTop) {
    struct Case {
        const char* name;
        double velocityY;
        bool monthScope;
        double offsetY;
        bool begins;
    };
    // A list scrolled to its top has the offset -11 here, not 0, because of the inset.
    constexpr double kInset = 11;
    const std::vector<Case> cases = {
        {"up in the month", -300, true, 200, true},
        {"up in the week", -300, false, -kInset, false},
        {"down in the week at the top", 300, false, -kInset, true},
        {"down in the week scrolled down", 300, false, 40, false},
        {"down in the month", 300, true, -kInset, false},
        {"still, in the week at the top", 0, false, -kInset, false},
    };
    // A negative velocity means upwards. From the month an upward drag begins even with the list
    // at offset 200, while from the week it must go down and the list must be at its top. A
    // velocity of 0 counts as neither direction.
    for (const auto& c : cases) {
        EXPECT_EQ(PXMEconomicCalendarVC::scopeGestureShouldBegin(c.velocityY, c.monthScope, c.offsetY, kInset), c.begins)
            << c.name;
    }
}

}  // namespace

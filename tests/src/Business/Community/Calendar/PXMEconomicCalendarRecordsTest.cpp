/*
 * Parses calendar events and event details from JSON and checks what is derived from them:
 * reminder options, trend colour, shown texts, table rows and chart points. Calls that depend on
 * the time take kNowMs instead of reading a clock, which makes cases at an exact second
 * repeatable. In a detail, one list of releases feeds both the table and the chart: the rows keep
 * the order received, while the points are the rows with a numeric actual, reversed.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// A fixed instant in milliseconds. Event times are set relative to it, so results do not depend on
// when the tests run.
constexpr int64_t kNowMs = 1'767'225'600'000;

// A double holds whole milliseconds of this size exactly, so the boundary cases lose nothing to
// rounding.
PXMEconomicCalendarListDTO eventAt(double eventTimeMs) {
    return *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(Json{{"id", "E1"}, {"eventTime", eventTimeMs}});
}

std::vector<std::string> typesOf(const std::vector<PXMEconomicCalendarPickerDataDTO>& options) {
    std::vector<std::string> types;
    for (const auto& option : options) types.push_back(option.type);
    return types;
}

// An option is offered only while more time is left than its lead. At 300 seconds the five-minute
// option is already gone, at 301 it is there. PUBLISHED has a lead of zero, so it needs an event
// that is still ahead: at 0 seconds the list is empty.
TEST(PXMEconomicCalendarRecordsTest, RemindOptionsAreThoseStillAheadOfTheEvent) {
    struct Case {
        const char* name;
        double secondsAhead;
        std::vector<std::string> types;
    };
    const std::vector<Case> cases = {
        {"exactly five minutes", 300, {"PUBLISHED"}},
        {"a second more", 301, {"PUBLISHED", "FIVE_MINUTES_AGO"}},
        {"twelve minutes", 12 * 60, {"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO"}},
        {"twenty minutes", 20 * 60, {"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO"}},
        {"exactly an hour",
         60 * 60,
         {"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO", "HALF_HOUR_AGO"}},
        {"two hours",
         2 * 60 * 60,
         {"PUBLISHED", "FIVE_MINUTES_AGO", "TEN_MINUTES_AGO", "FIFTEEN_MINUTES_AGO", "HALF_HOUR_AGO", "ONE_HOUR_AGO"}},
        {"now", 0, {}},
        {"past", -90, {}},
    };
    for (const auto& c : cases) {
        // Seconds become milliseconds here: 301 ahead gives kNowMs + 301000, and the past case of
        // -90 lies 90000 before it.
        const auto event = eventAt(static_cast<double>(kNowMs) + c.secondsAhead * 1000);
        EXPECT_EQ(typesOf(event.pickerDataModelsAt(kNowMs)), c.types) << c.name;
    }
}

TEST(PXMEconomicCalendarRecordsTest, RemindOptionsCarryTheirTitlesAndMinutes) {
    // Two hours ahead is far enough for all six options, which fixes the indexes below: 0 at
    // publication, 3 for fifteen minutes, 5 for an hour.
    const auto options = eventAt(static_cast<double>(kNowMs) + 2 * 60 * 60 * 1000).pickerDataModelsAt(kNowMs);
    ASSERT_EQ(options.size(), 6U);
    EXPECT_EQ(options[0].title, BundleEx::localized("Calendar_When_Publish"));
    EXPECT_EQ(options[0].timeOffset, 0);
    // Only the number is looked for, since the words around it come from the localized text.
    EXPECT_NE(options[3].title.find("15"), std::string::npos) << options[3].title;
    EXPECT_EQ(options[3].timeOffset, 15);
    EXPECT_EQ(options[5].timeOffset, 60);
}

TEST(PXMEconomicCalendarRecordsTest, AnEventWithoutAUsableTimeOffersNoReminder) {
    // Three ways to have no usable time: no key, a text that is no number, and a finite number far
    // beyond any 64-bit count of milliseconds.
    for (const Json& time : {Json(nullptr), Json("soon"), Json(1e300)}) {
        Json json{{"id", "E1"}};
        // A null stands for a missing key here and is never written into the JSON.
        if (!time.is_null()) json["eventTime"] = time;
        const auto event = *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(json);
        EXPECT_FALSE(event.u_eventTime()) << time.dump();
        EXPECT_TRUE(event.pickerDataModelsAt(kNowMs).empty()) << time.dump();
        EXPECT_FALSE(event.isToComeAt(kNowMs)) << time.dump();
    }
}

// The two texts are compared as numbers: "1.5" and "1.50" are equal and keep the title colour, and
// "+0.3" with its sign is above "0.2". If either side is missing, empty or the text "null", there
// is no trend and the title colour stays.
TEST(PXMEconomicCalendarRecordsTest, ActualColourComparesTheActualWithThePrevious) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        Json actualNum;
        Json previousNum;
        ui::Color colour;
    };
    const std::vector<Case> cases = {
        {"1.5", "1.50", theme.titleColor},         {"2", nullptr, theme.titleColor},
        {"", "0.1", theme.titleColor},             {"2.1", "1.9", theme.increasePriceColor},
        {"-0.3", "0.2", theme.decreasePriceColor}, {nullptr, "0.2", theme.titleColor},
        {"null", "0.2", theme.titleColor},         {"+0.3", "0.2", theme.increasePriceColor},
        {"0.3", "null", theme.titleColor},
    };
    for (const auto& c : cases) {
        Json json = Json::object();
        // nullptr leaves the key out, whereas the text "null" is sent as a value; the table has
        // cases for both.
        if (!c.actualNum.is_null()) json["actualNum"] = c.actualNum;
        if (!c.previousNum.is_null()) json["previousNum"] = c.previousNum;
        const auto event = *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(json);
        EXPECT_EQ(theme.trendColor(event.u_actualTrend()), c.colour) << json.dump();
    }
}

TEST(PXMEconomicCalendarRecordsTest, ReadsTheShownValuesFromTheirOriginalKeysAndClampsTheLevel) {
    const auto event = *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(
        Json{{"actualOriginal", "3.2%"}, {"forecastOriginal", "3.0%"}, {"previousOriginal", "2.9%"}, {"level", 7},
             {"remindStatus", "ENABLE"}, {"countryCode", "US"}});
    EXPECT_EQ(event.u_actual(), "3.2%");
    EXPECT_EQ(event.u_forecast(), "3.0%");
    EXPECT_EQ(event.u_previous(), "2.9%");
    // Levels are held to the range 0 to 3: 7 becomes 3, and -2 below becomes 0.
    EXPECT_EQ(event.level, 3);
    EXPECT_TRUE(event.u_remindStatus());
    EXPECT_EQ(event.u_flagImageName(), "US");
    EXPECT_EQ(PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(Json{{"level", -2}})->level, 0);
    for (const char* status : {"DISABLE", ""}) {
        EXPECT_FALSE(PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(Json{{"remindStatus", status}})->u_remindStatus());
    }
    // The country code serves as an image name, so a code with a dot, slash or space, or an empty
    // one, gives no name.
    for (const char* code : {"../US", "U S", "", "US.png"}) {
        EXPECT_FALSE(PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(Json{{"countryCode", code}})->u_flagImageName())
            << code;
    }
}

// A release as the server sends it: the actual both as shown and as a number text.
Json release(const char* actual, const char* forecast, const char* previous, const char* id) {
    // A null argument leaves its key out, while the text "null" is written as a value. The history
    // cases rely on that difference.
    Json json{{"id", id}};
    if (actual) json["actualOriginal"] = actual;
    if (actual) json["actualNum"] = actual;
    if (forecast) json["forecastOriginal"] = forecast;
    if (previous) json["previousOriginal"] = previous;
    return json;
}

std::vector<std::string> idsOf(const std::vector<PXMEconomicCalendarDetailDTO::Release>& records) {
    std::vector<std::string> ids;
    // A record without an id adds an empty text, so the result still has one element per record.
    for (const auto& record : records) ids.push_back(record->id.value_or(""));
    return ids;
}

// Rows take every object of the list in order and skip the rest. Points take only rows whose
// actual is a number, last row first: of A "1.5", B "null", C "n/a" and D "-1.2" they are D, A.
// The chart is also shown when just a forecast is a number, and then has no points.
TEST(PXMEconomicCalendarRecordsTest, HistoryKeepsOrderSkipsNonObjectsAndDecidesTheChart) {
    struct Case {
        const char* name;
        Json list;
        std::vector<std::string> rows;
        std::vector<std::string> points;
        bool chart;
    };
    const std::vector<Case> cases = {
        {"non-objects skipped",
         Json::array({release("1.2", "1.1", "1.0", "A"), 5, "text", nullptr, release("1.0", nullptr, "0.9", "B")}),
         {"A", "B"},
         {"B", "A"},
         true},
        {"a null actual is no point and no chart",
         Json::array({release("null", nullptr, nullptr, "A"), release(nullptr, "NULL", "", "B")}),
         {"A", "B"},
         {},
         false},
        {"an actual that is no number is left out between two that are",
         Json::array({release("1.5", nullptr, nullptr, "A"), release("null", "1.4", nullptr, "B"),
                      release("n/a", nullptr, nullptr, "C"), release("-1.2", nullptr, nullptr, "D")}),
         {"A", "B", "C", "D"},
         {"D", "A"},
         true},
        {"forecast only gives a chart without points",
         Json::array({release(nullptr, "2.0", nullptr, "A"), release("", nullptr, "1.9", "B")}),
         {"A", "B"},
         {},
         true},
        {"no list", Json(), {}, {}, false},
        {"not a list", Json("A,B"), {}, {}, false},
    };
    for (const auto& c : cases) {
        Json json{{"id", "D1"}, {"eventTitle", "CPI"}};
        // The "no list" case leaves the key out; the text "A,B" is sent and must count as no list
        // either.
        if (!c.list.is_null()) json["calendarEconomicRecordList"] = c.list;
        const auto detail = *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarDetailDTO>(json);
        EXPECT_EQ(idsOf(detail.u_calendarEconomicRecordList()), c.rows) << c.name;
        EXPECT_EQ(idsOf(detail.u_reverse_calendarEconomicRecordList()), c.points) << c.name;
        EXPECT_EQ(detail.u_showChart(), c.chart) << c.name;
    }
}

// A leading number is enough, and what follows it is not interpreted: "-1272.0K" gives -1272, not
// a thousand times that. Words such as "inf" and "nan" that number parsers often accept give no
// value, nor does "1e999", which overflows a double, nor a doubled sign.
TEST(PXMEconomicCalendarRecordsTest, OnlyATextThatStartsWithANumberIsShownOrCharted) {
    const struct {
        std::optional<std::string> text;
        std::optional<double> value;
    } cases[] = {{"2.5", 2.5},           {"+1.25", 1.25},       {"-3", -3},          {"4.5%", 4.5},
                 {"-1272.0K", -1272.0}, {"null", std::nullopt}, {"", std::nullopt}, {std::nullopt, std::nullopt},
                 {"inf", std::nullopt}, {"nan", std::nullopt},  {"1e999", std::nullopt}, {"++1", std::nullopt}};
    for (const auto& c : cases) {
        PXMEconomicCalendarListDTO event;
        event.actualNum = c.text;
        event.actual = c.text;
        event.forecast = c.text;
        event.previous = c.text;
        const std::string name = c.text.value_or("nil");
        // The expected numbers are all exact in binary, so comparing doubles for equality is sound
        // here.
        EXPECT_EQ(event.u_actualChartValue(), c.value) << name;
        // What is shown is the whole original text, such as "4.5%" with its sign, and not the
        // parsed 4.5; without a leading number nothing is shown.
        const std::optional<std::string> shown = c.value ? c.text : std::nullopt;
        EXPECT_EQ(event.u_actual(), shown) << name;
        EXPECT_EQ(event.u_forecast(), shown) << name;
        EXPECT_EQ(event.u_previous(), shown) << name;
    }
}

TEST(PXMEconomicCalendarRecordsTest, TheTableAndTheChartShareTheSameReleaseRecords) {
    const auto detail = *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarDetailDTO>(
        Json{{"calendarEconomicRecordList", Json::array({release("1.2", nullptr, nullptr, "A")})}});
    // With a single numeric release, the first row and the first point must be the same record, so
    // the size is asserted before both are indexed.
    ASSERT_EQ(detail.u_calendarEconomicRecordList().size(), 1U);
    EXPECT_EQ(detail.u_calendarEconomicRecordList()[0], detail.u_reverse_calendarEconomicRecordList()[0]);
}

}  // namespace

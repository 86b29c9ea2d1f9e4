/*
 * Feeds the statistics header with JSON-built records and reads back the texts, colours and sizes
 * it shows. handle() takes optional account figures and a list of progress records; the figures
 * fill the day label, five rows and the ranking line, while the progress records fill the master
 * panel with its four tiles. The fixture creates the view in English inside the window, so its
 * buttons can be tapped. Dates are formatted in local time, so tests that check them fix the time
 * zone.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"
#include "Business/User/Statistics/PXMStatisticsDTO.h"
#include "Business/User/Statistics/PXMStatisticsVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The colour a tile's right-hand text takes once its goal is met.
const ui::Color kStatisticsMetColour = *ui::Color::fromHex("FF902A");

// The result is dereferenced without a check, so the JSON handed in must be one the model accepts.
PXMStatisticsDTO statistics(const Json& json) { return *PXMBaseDTO::modelWithJSON<PXMStatisticsDTO>(json); }

PXMMasterRecordDTO progressRecord(const Json& json) { return *PXMBaseDTO::modelWithJSON<PXMMasterRecordDTO>(json); }

// 2026-03-02 and 2026-03-08 (UTC), the week, and March, the month.
const Json kWeek{{"startTime", "1772409600000"}, {"endTime", "1773014399999"}, {"closeCount", 4},
                 {"surplusCloseCount", 6},        {"volume", "1.5"},          {"surplusVolume", "0"},
                 {"profitLoss", "12.5"},          {"surplusProfitLoss", "-1"}, {"profitRate", "3"},
                 {"surplusProfitRate", "0.01"}};
// From midnight on 1 March to the last millisecond of 31 March in UTC, shown as "3/01-3/31".
// Surpluses of 0 and below stand for goals already met, so its tiles differ from the week's and a
// switch can be seen.
const Json kMonth{{"startTime", "1772323200000"}, {"endTime", "1775001599999"}, {"closeCount", 30},
                  {"surplusCloseCount", 0},       {"volume", "9"},            {"surplusVolume", "-1"},
                  {"profitLoss", "480"},          {"surplusProfitLoss", "0"}, {"profitRate", "12"},
                  {"surplusProfitRate", "0"}};

class PXMStatisticsVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
        // The language comes first because the view takes its placeholder texts when it is
        // created.
        view = PXMStatisticsVW::create();
        window->view()->addSubview(view);
    }
    void TearDown() override {
        // The fixture's own hold on the view is dropped before the base class takes the window
        // down.
        view.reset();
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
    // The value text of a header row: 0 profit, 1 winning trades, 2 leverage, 3 volume, 4 trading
    // cycle.
    std::string row(std::size_t index) const { return view->views()[index]->valueLabel()->text(); }
    // The right-hand text of a master tile, which says how much is left to reach the goal.
    std::string tileRight(std::size_t index) const { return view->cellViews()[index]->descL1()->text(); }

    std::shared_ptr<PXMStatisticsVW> view;
};

TEST_F(PXMStatisticsVWTest, TradingCycleReadsAsMinutesAndSecondsUpToTwoHoursThenWholeHours) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 7200 seconds is still 120 minutes and 0 seconds, while one second more switches to hours.
    // 125.7 gives 2 minutes 5 seconds: the fraction is dropped and the seconds get no leading
    // zero. Zero and negative values show dashes.
    for (const Case& c : {Case{7200, "120:0 s"}, Case{7201, "2 hours"}, Case{59, "0:59 s"}, Case{125.7, "2:5 s"},
                          Case{0, "--"}, Case{-3, "--"}}) {
        EXPECT_EQ(PXMStatisticsVW::cycleText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(PXMStatisticsVWTest, PlaceholdersStayWithoutStatistics) {
    // No figures and no records: the view must keep the texts it was created with, among them
    // "1:100" for the leverage.
    view->handle(std::nullopt, {});
    EXPECT_EQ(view->dayLabel()->text(), "0 days");
    EXPECT_EQ(row(0), "$0");
    EXPECT_EQ(row(1), "0 trades(0%)");
    EXPECT_EQ(row(2), "1:100");
    EXPECT_EQ(row(3), "0 Lots");
    EXPECT_EQ(row(4), "0 hours");
    // The expected text is built from the localized pattern by putting "0" in place of its "%@"
    // mark.
    EXPECT_EQ(view->profitCurrentRankLabel()->text(), BundleEx::localized("Ranking_Now").replace(
                                                          BundleEx::localized("Ranking_Now").find("%@"), 2, "0"));
    for (std::size_t tile = 0; tile < 4; ++tile) EXPECT_EQ(tileRight(tile), "") << tile;
}

TEST_F(PXMStatisticsVWTest, FiguresFillTheHeaderCardAndRanking) {
    ScopedTimeZone utc("UTC");
    view->handle(statistics({{"registerDay", 128},
                             {"registerTime", 1767225600000.0},
                             {"firstProfitTime", 0},
                             {"closeProfitLoss", "-1234.5"},
                             {"profitTradeCount", "2"},
                             {"tradeCount", "3"},
                             {"leverage", 500},
                             {"openVolume", "3.25"},
                             {"tradeCycle", 7201},
                             {"profitRankingInfo", {{"closeCount", 12}, {"ranking", 7}, {"profit", "356.4"},
                                                    {"tradeVolume", 3.5}}}}),
                 {});
    // In "128 days" position 0 is a digit and position 5 a letter of the word, which are the two
    // places whose font sizes are compared below.
    EXPECT_EQ(view->dayLabel()->text(), "128 days");
    // Its words are drawn smaller than its number.
    EXPECT_LT(view->dayLabel()->attributedText().attributesAt(5).font->pointSize(),
              view->dayLabel()->attributedText().attributesAt(0).font->pointSize());
    // The text "-1234.5" gains the sign before the dollar, a thousands comma and a second decimal.
    EXPECT_EQ(row(0), "-$1,234.50");
    // 2 of 3 trades is 66.7 percent, rounded to 67; a filled row leaves out the word "trades" that
    // the placeholder has.
    EXPECT_EQ(row(1), "2(67%)");
    EXPECT_EQ(row(2), "1:500");
    EXPECT_EQ(row(3), "3.25 Lots");
    EXPECT_EQ(row(4), "2 hours");
    const std::string rankText = view->profitCurrentRankLabel()->text();
    // The digit 7 occurs in none of the other ranking figures (12, 356.4, 3.5), so finding it
    // locates the place, and its position is used for the colour check.
    EXPECT_NE(rankText.find('7'), std::string::npos) << rankText;
    const ui::AttributedString shown = view->profitCurrentRankLabel()->attributedText();
    EXPECT_EQ(shown.attributesAt(rankText.find('7')).foregroundColor, PXMThemeManager::sharedManager().mainColor)
        << "the place stands out in the brand colour";
}

TEST_F(PXMStatisticsVWTest, MissingOrUnreadableFiguresShowDashesAndNoRankingMeansPlaceZero) {
    // Here a record is given but its figures are absent, null or not numbers. That shows dashes,
    // unlike a call without a record, which leaves the zeros standing.
    view->handle(statistics({{"closeProfitLoss", "abc"}, {"profitTradeCount", "x"}, {"openVolume", nullptr}}), {});
    EXPECT_EQ(row(0), "--");
    EXPECT_EQ(row(1), "--");
    EXPECT_EQ(row(2), "--") << "no leverage sent";
    EXPECT_EQ(row(3), "--");
    EXPECT_EQ(row(4), "--");
    EXPECT_NE(view->profitCurrentRankLabel()->text().find('0'), std::string::npos);
}

TEST_F(PXMStatisticsVWTest, TheMasterPanelFillsFromExactlyTwoRecordsAndSwitchesBetweenThem) {
    // The bounds are instants, and the days shown depend on the zone: five hours behind UTC, the
    // week's start would fall on 3/01 instead of 3/02.
    ScopedTimeZone utc("UTC");
    // Taken before any handle() call, to compare with after the refused lists.
    const std::string placeholder = view->masterLabel()->text();
    // One record and three records, either side of the accepted two; both must leave the panel
    // untouched.
    for (const std::vector<Json>& records : {std::vector<Json>{kWeek}, std::vector<Json>{kWeek, kMonth, kWeek}}) {
        std::vector<PXMMasterRecordDTO> made;
        for (const Json& json : records) made.push_back(progressRecord(json));
        view->handle(std::nullopt, made);
        EXPECT_EQ(view->masterLabel()->text(), placeholder) << records.size() << " records";
        EXPECT_EQ(tileRight(0), "") << records.size() << " records";
    }

    // The first record is the week and the second the month, and the week is shown first. Surplus
    // counts of 6 and 0.01 are still to go, 0 and -1 are met.
    view->handle(std::nullopt, {progressRecord(kWeek), progressRecord(kMonth)});
    EXPECT_NE(view->masterLabel()->text().find("3/02-3/08"), std::string::npos) << view->masterLabel()->text();
    EXPECT_EQ(tileRight(0), "6 more to go");
    EXPECT_EQ(tileRight(1), "Achieved") << "a surplus of 0 is met";
    EXPECT_EQ(view->cellViews()[1]->descL1()->textColor(), kStatisticsMetColour);
    EXPECT_EQ(tileRight(2), "Achieved") << "a surplus of -1 is met";
    EXPECT_EQ(tileRight(3), "0.01% to go");

    // No new handle() call follows, so the view must have kept both records to switch on a tap
    // alone.
    EXPECT_TRUE(driver->tap(*view->masterMonthButton()));
    EXPECT_TRUE(view->isMonth());
    EXPECT_TRUE(view->masterMonthButton()->isSelected());
    EXPECT_FALSE(view->masterWeekButton()->isSelected());
    EXPECT_NE(view->masterLabel()->text().find("3/01-3/31"), std::string::npos) << view->masterLabel()->text();
    EXPECT_EQ(tileRight(0), "Achieved");
    // The left-hand text of the profit tile now comes from the month's 480 rather than the week's
    // 12.5.
    EXPECT_EQ(view->cellViews()[2]->descL0()->text(), "$480.00");

    // Going back must bring the week's figures again, not just move the selection.
    EXPECT_TRUE(driver->tap(*view->masterWeekButton()));
    EXPECT_FALSE(view->isMonth());
    EXPECT_EQ(tileRight(0), "6 more to go");
}

TEST_F(PXMStatisticsVWTest, TheHeaderHasItsFittedHeight) {
    // Measured before any figures arrive: the view must already be taller than 723 points, the sum
    // of the three parts.
    EXPECT_GT(view->frame().height(), 320 + 150 + 253);
    EXPECT_EQ(view->frame().width(), 375);
}

}  // namespace

/*
 * Builds the views that show a master's trading results and reads back their labels, frames,
 * colours and drawn pixels. Daily points pass through the DTO parser into the rate chart,
 * categories go into portfolio rows and the ring, and a PXMMasterInfoDTO feeds the statistics and
 * the large figure. The fixture holds the language at English, since the expected texts are
 * English, and the expected widths belong to a screen 375 points wide. Several tests pass broken
 * or empty input to pin down what is dropped, what is kept and what falls back to a default.
 */
#include "../../../KeyWindowTest.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Other/Follow/DTO/PXMMasterDailyTradeDataModel.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterPortfolioModel.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingDataView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioItemView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingRateDataView.h"
#include "Business/Other/Follow/VW/Performance/PXMPieChart.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/RatioBarView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// 2027-03-01 12:00 UTC and the days after it.
constexpr double kFirstOfMarchMs = 1803902400000;
// Steps of whole days keep the points at noon UTC, so a local offset of less than twelve hours
// can't move a label to another date.
constexpr double kPerformanceDayMs = 24 * 60 * 60 * 1000;

// Parses through the model, so a missing time or a text such as "abc" reaches the view in the form
// the parser leaves it.
std::vector<PXMMasterDailyTradeDataModel> dailyPoints(const Json& list) {
    return PXMBaseDTO::modelArrayWithJSON<PXMMasterDailyTradeDataModel>(list);
}

// The rate is a fraction, "0.05" for 5%. The day counts from 0, so day 21 is 22 March.
Json dailyPoint(const char* profit, const char* rate, int day) {
    return {{"profit", profit}, {"profitPercent", rate}, {"time", kFirstOfMarchMs + day * kPerformanceDayMs}};
}

class MasterPerformanceViewsTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        KeyWindowTest::TearDown();
    }
};

TEST_F(MasterPerformanceViewsTest, TheRingKeepsItsRadiiInAnySquare) {
    PXMPieChart pie(ui::Rect{0, 0, 300, 300}, {{0.6, ui::Color::rgb255(56, 118, 255)}, {0.4, ui::Color::white()}});
    pie.notifyDataSetChanged();
    EXPECT_EQ(pie.outerRadius(), 77);
    EXPECT_EQ(pie.innerRadius(), 50);
    // At scale 1 a point is a pixel, so the radii serve directly as pixel offsets.
    ui::BitmapContext bitmap(ui::Size{300, 300}, 1);
    pie.draw(bitmap.context(), pie.bounds());
    const auto image = bitmap.makeImage();
    const auto alphaAt = [&image](int x, int y) {
        return image->colorAtPixel(x, y).value_or(ui::Color::clear()).alpha;
    };
    // From the centre (150, 150) straight up, where the first sector starts.
    EXPECT_LT(alphaAt(150, 150 - 48), 0.1) << "inside the hole";
    // 52 and 75 lie two pixels inside the edges at 50 and 77, as 48 and 79 lie two outside, which
    // keeps the soft edge pixels out of the check.
    EXPECT_GT(alphaAt(150, 150 - 52), 0.9);
    EXPECT_GT(alphaAt(150, 150 - 75), 0.9);
    EXPECT_LT(alphaAt(150, 150 - 79), 0.1) << "beyond the ring";
}

// The rates are 1.2%, 5%, -3% and 2%, so index 1 is the highest and index 2 the lowest. By profit
// 50.5 is the highest at both 1 and 3, which is why index 3 gains a label after the switch.
TEST_F(MasterPerformanceViewsTest, OnlyTheExtremesCarryLabelsInEitherMode) {
    const auto view = PXMMasterPerformanceTradingRateDataView::create();
    view->setModels(dailyPoints({dailyPoint("12", "0.012", 0), dailyPoint("50.5", "0.05", 1),
                                 dailyPoint("-35", "-0.03", 2), dailyPoint("50.5", "0.02", 21)}));
    EXPECT_EQ(view->valueLabel(0), "");
    EXPECT_EQ(view->valueLabel(1), "5%");
    EXPECT_EQ(view->valueLabel(2), "-3%");
    EXPECT_EQ(view->valueLabel(3), "");
    EXPECT_EQ(view->leftAxisLabel(0.02), "2%");
    // -0.001 is -0.1%, which rounds to zero at whole percents, and the sign has to go with it.
    EXPECT_EQ(view->leftAxisLabel(-0.001), "0%") << "never -0%";
    EXPECT_EQ(view->lineChart()->dataSet()->label, "Profit rate");
    EXPECT_EQ(view->xAxisLabel(0), "1st Mar");
    // The axis asks by position, not by date: 2.05 is close enough to index 2 to take its date,
    // 1.5 stays blank. The 19 days from 3 to 22 March take one step, from 2 to 3.
    EXPECT_EQ(view->xAxisLabel(2.05), "3rd Mar");
    EXPECT_EQ(view->xAxisLabel(1.5), "");
    EXPECT_EQ(view->xAxisLabel(3), "22nd Mar");
    EXPECT_EQ(view->xAxisLabel(4), "") << "no point there";

    view->profitButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(view->isProfitRateMode());
    EXPECT_TRUE(view->profitButton()->isSelected());
    EXPECT_FALSE(view->profitRateButton()->isSelected());
    EXPECT_EQ(view->lineChart()->dataSet()->label, "Profit");
    // 50.5 rounds up to 51; rounding halves to even would give 50.
    EXPECT_EQ(view->valueLabel(1), "$51") << "both points of the highest profit";
    EXPECT_EQ(view->valueLabel(3), "$51");
    // Chart labels put the minus after the dollar sign, while the balloon writes -$1,234.57.
    EXPECT_EQ(view->valueLabel(2), "$-35");
    EXPECT_EQ(view->valueLabel(0), "");
    EXPECT_EQ(view->leftAxisLabel(-35), "$-35");
    EXPECT_DOUBLE_EQ(view->lineChart()->dataSet()->entries[2].y, -35);
}

TEST_F(MasterPerformanceViewsTest, OnePointIsBothExtremesAndBadPointsAreLeftOut) {
    const auto view = PXMMasterPerformanceTradingRateDataView::create();
    // Three of the four points are dropped: one has no time, one a profit that is no number, and
    // one its rate in exponent form, which isn't accepted either. The point left sits at x 0 and
    // is both highest and lowest.
    view->setModels(dailyPoints({dailyPoint("8", "0.0725", 10), {{"profit", "3"}, {"profitPercent", "0.01"}},
                                 dailyPoint("abc", "0.01", 11), dailyPoint("4", "1e-2", 12)}));
    ASSERT_EQ(view->lineChart()->dataSet()->entries.size(), 1u);
    EXPECT_EQ(view->lineChart()->dataSet()->entries[0].x, 0);
    EXPECT_EQ(view->valueLabel(0), "7%");
    EXPECT_EQ(view->xAxisLabel(0), "11th Mar");
    EXPECT_EQ(view->markerText(0), "11th Mar\nProfit: $8.00\nProfit rate: 7.25%");
    view->setModels({});
    EXPECT_FALSE(view->lineChart()->dataSet()) << "an empty list clears the chart";
    EXPECT_EQ(view->xAxisLabel(0), "");
}

TEST_F(MasterPerformanceViewsTest, TheLargeFigureFollowsTheModeAndItsSign) {
    const auto view = PXMMasterPerformanceTradingRateDataView::create();
    EXPECT_EQ(view->amountLabel()->text(), "0%");
    auto info = std::make_shared<PXMMasterInfoDTO>();
    // This rate is already in percent, unlike the fractions of the daily points. The total is
    // shown as the text it came as, with no dollar sign or grouping.
    info->lastProfitPercent = "-4.75";
    info->totalProfit = "1234.5";
    view->setInfoModel(info);
    EXPECT_EQ(view->amountLabel()->text(), "-4.75%");
    view->selectProfitRate(false);
    EXPECT_EQ(view->amountLabel()->text(), "1234.5");
    // The record is changed in place and passed again so that the view reads it anew. A missing
    // total leaves the figure empty, not at "0" or "--".
    info->totalProfit = std::nullopt;
    view->setInfoModel(info);
    EXPECT_EQ(view->amountLabel()->text(), "");
    EXPECT_EQ(view->frame().height(), view->lineChart()->frame().maxY());
    EXPECT_EQ(view->lineChart()->frame().height(), PXMMasterPerformanceTradingRateDataView::kChartHeight);
}

TEST_F(MasterPerformanceViewsTest, ASelectedPointShowsItsDayProfitAndRateInTheBalloon) {
    const auto view = PXMMasterPerformanceTradingRateDataView::create();
    window->view()->addSubview(view);
    view->setModels(dailyPoints({dailyPoint("12", "0.012", 0), dailyPoint("-1234.567", "-0.03125", 1)}));
    view->layoutIfNeeded();
    // Calls the selection callback directly in place of a touch. -0.03125 is -3.125%, which rounds
    // away from zero to -3.13%.
    view->chartValueSelected(*view->lineChart(), ui::LineChartEntry{1, -0.03125}, 1);
    EXPECT_EQ(view->lineChart()->marker()->text, "2nd Mar\nProfit: -$1,234.57\nProfit rate: -3.13%");
}

TEST_F(MasterPerformanceViewsTest, PortfolioRowsTakeTheirCategoryColourAndShare) {
    struct Case {
        const char* code;
        int64_t wins;
        int64_t losses;
        uint32_t colour;
        double winWidth;
    };
    // These 181 points are the most a win bar can take, shared by wins / (wins + losses): 3 and 1
    // give 135.75. The loss bar starts 4 further on and runs to 360, so it is 184 less the win
    // width, and still 3 wide when there are no losses.
    const double room = 375 - 194;
    // No trades at all give half the room, negative wins count as none, and a code without a
    // colour of its own, such as BONDS, takes white.
    for (const Case& c : {Case{"FOREX", 0, 0, 0x3876FF, room / 2}, Case{"SHARE", 0, 3, 0x4BC6E0, 0},
                          Case{"METALS", 3, 1, 0x36C86E, room * 0.75}, Case{"ENERGY", 1, 1, 0xF9C934, room / 2},
                          Case{"INDICES", 2, 0, 0xFF963D, room}, Case{"CRYPTO", -2, 4, 0x13BC9E, 0},
                          Case{"BONDS", 1, 0, 0xFFFFFF, room}}) {
        PXMMasterPortfolioCategoryDataModel category;
        category.categoryCode = c.code;
        category.categoryName = "Forex";
        category.profitCount = c.wins;
        category.lossCount = c.losses;
        category.ratio = "0.2537";
        const auto colour = PXMMasterPerformanceTradingPortfolioView::colorWithCategoryCode(category.categoryCode);
        EXPECT_EQ(colour, ui::Color::fromRgbValue(c.colour)) << c.code;
        const auto row = PXMMasterPerformanceTradingPortfolioItemView::create(category, colour);
        EXPECT_DOUBLE_EQ(row->winView()->frame().width(), c.winWidth) << c.code;
        EXPECT_DOUBLE_EQ(row->lossView()->frame().minX(), 172 + c.winWidth + 4) << c.code;
        EXPECT_DOUBLE_EQ(row->lossView()->frame().maxX(), 375 - 15) << c.code;
        EXPECT_EQ(row->textLabel()->text(), "Forex 25.37%");
        EXPECT_EQ(row->frame().height(), 32);
        EXPECT_DOUBLE_EQ(PXMMasterPerformanceTradingPortfolioView::itemWithModel(category).value, 0.2537);
    }
}

TEST_F(MasterPerformanceViewsTest, ThePortfolioStacksOneRowPerCategoryAndCountsTheClosedTrades) {
    Json list = Json::array();
    for (const char* code : {"FOREX", "SHARE", "METALS", "ENERGY", "INDICES", "CRYPTO"}) {
        list.push_back({{"categoryCode", code}, {"categoryName", code}, {"ratio", "0.1"}, {"profitCount", 1}});
    }
    // METALS and ENERGY get ratios that can't be drawn. Both keep their rows, as the count of six
    // shows, and lose just their sectors.
    list[2]["ratio"] = "-0.2";
    list[3]["ratio"] = "lots";
    const auto portfolio =
        PXMBaseDTO::modelWithJSON<PXMMasterPortfolioModel>({{"closeCount", 0}, {"tradeDataListByCategoryCode", list}});
    ASSERT_TRUE(portfolio);
    const auto view = PXMMasterPerformanceTradingPortfolioView::initWithModel(*portfolio);
    ASSERT_EQ(view->items().size(), 6u);
    EXPECT_EQ(view->items()[0]->textLabel()->text(), "FOREX 10.00%");
    EXPECT_EQ(view->items().back()->frame().maxY() + 15, view->frame().height());
    for (std::size_t index = 1; index < view->items().size(); ++index) {
        EXPECT_EQ(view->items()[index]->frame().minY(), view->items()[index - 1]->frame().maxY());
    }
    EXPECT_EQ(view->pieCenterLabel()->text(), "0\nClosed trades");
    // Angles line up with the categories by index: a category without a sector leaves an empty
    // slot, so index 3 is still ENERGY.
    const auto angles = view->pieChart()->sectorAngles();
    EXPECT_FALSE(angles[2]) << "a negative ratio draws no sector";
    EXPECT_FALSE(angles[3]) << "nor one that is no number";
    EXPECT_TRUE(angles[0]);
    // A text in place of the list doesn't fail the whole record; the model is made with no
    // categories.
    const auto notAList =
        PXMBaseDTO::modelWithJSON<PXMMasterPortfolioModel>({{"closeCount", 3}, {"tradeDataListByCategoryCode", "x"}});
    ASSERT_TRUE(notAList);
    EXPECT_TRUE(notAList->tradeDataListByCategoryCode.empty());
}

TEST_F(MasterPerformanceViewsTest, TheTradeCycleReadsInMinutesUpToTwoHoursThenInHours) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // 125 is 2 * 60 + 5, written without padding. 7200 is still in minutes; 7201 goes over to
    // hours and is cut to 2. Zero and negative lengths show dashes.
    for (const Case& c : {Case{125, "2:5 s"}, Case{7200, "120:0 s"}, Case{7201, "2 hours"}, Case{1, "0:1 s"},
                          Case{0, "--"}, Case{-5, "--"}}) {
        EXPECT_EQ(PXMMasterPerformanceTradingDataView::tradeCycleText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(MasterPerformanceViewsTest, TheStatisticsShowTheRecordAndKeepItOnNil) {
    const auto view = PXMMasterPerformanceTradingDataView::create();
    EXPECT_EQ(view->profitRateView()->valueLabel()->text(), "0%");
    EXPECT_EQ(view->profitAmountView()->valueLabel()->text(), "$0");
    EXPECT_EQ(view->ratioBar()->ratio(), 0.5);
    EXPECT_EQ(view->totalVolumeView()->valueLabel()->text(), "");
    auto info = std::make_shared<PXMMasterInfoDTO>();
    info->lastProfitPercent = "-3.2";
    info->totalProfit = "-35";
    info->profitCount = 3;
    info->lossCount = 1;
    info->totalTradeCount = 4;
    info->followPeopleCount = 12;
    info->tradeCycle = 125;
    view->setInfoModel(info);
    EXPECT_EQ(view->profitRateView()->valueLabel()->text(), "-3.2%");
    EXPECT_EQ(view->profitAmountView()->valueLabel()->text(), "-$35.00");
    EXPECT_EQ(view->winRateLabel()->text(), "Win rate 75.00%");
    EXPECT_EQ(view->winCountLabel()->text(), "Profitable trades 3");
    EXPECT_EQ(view->loseCountLabel()->text(), "Losing trades 1");
    // 3 wins of 4 trades are 0.75, and the bar has 375 - 30 - 6 = 339 points to share, so the
    // winning part is 254.25 wide.
    EXPECT_DOUBLE_EQ(view->ratioBar()->winRect().width(), (375 - 30 - 6) * 0.75);
    EXPECT_EQ(view->totalCountView()->valueLabel()->text(), "4 trades");
    EXPECT_EQ(view->totalVolumeView()->valueLabel()->text(), "0 Lots");
    EXPECT_EQ(view->tradeCycleView()->valueLabel()->text(), "2:5 s");
    EXPECT_EQ(view->currentFollowersCountView()->valueLabel()->text(), "12 people");
    EXPECT_EQ(view->tradePreferenceView()->valueLabel()->text(), "--");
    const auto& theme = PXMThemeManager::sharedManager();
    EXPECT_EQ(view->profitAmountView()->valueLabel()->textColor(), theme.decreasePriceColor);
    // -0.004 rounds to zero at two decimals, so the colour has to follow the rounded amount and
    // not the raw sign.
    info->totalProfit = "-0.004";
    view->setInfoModel(info);
    EXPECT_EQ(view->profitAmountView()->valueLabel()->text(), "$0.00");
    EXPECT_EQ(view->profitAmountView()->valueLabel()->textColor(), theme.increasePriceColor) << "$0.00 is no loss";
    // A null record doesn't bring the defaults back; the last figures stay.
    view->setInfoModel(nullptr);
    EXPECT_EQ(view->winRateLabel()->text(), "Win rate 75.00%");
}

}  // namespace

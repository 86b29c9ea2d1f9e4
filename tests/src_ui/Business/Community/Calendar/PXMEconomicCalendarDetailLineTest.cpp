/*
 * Checks the scrolling line chart of a calendar event's past releases, first as plain geometry and
 * then as a view in a window. The fixture builds histories from JSON with the latest release
 * first, as input to the chart, which draws them oldest first, so indices run in opposite
 * directions. Taps are aimed by asking the chart where a point stands and converting that to
 * window coordinates, which takes in the current scroll offset. A tap on a point brings up a
 * pop-up and a dashed line, and scrolling removes both.
 */
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLinePPVW.h"
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLineVW.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "src/Util/ScopedTimeZone.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using LineVW = PXMEconomicCalendarDetailLineVW;

// 8 March 2024, 13:30 UTC, and a month between releases.
constexpr double kFirstReleaseMs = 1'709'904'600'000;
// Kept as a double, since 30 days in milliseconds, 2,592,000,000, do not fit a 32-bit int. Ten
// such months after the first release give 2 January 2025.
constexpr double kMonthMs = 30.0 * 86'400'000;

// The margins of a running chart of values such as "200.00K": the value
// labels' strip (46) and the right margin (25). A fixture test below checks
// that a chart of such releases reports them.
constexpr double kRunningChartMargins = 71;

// The strip is the shorter side less 40, and a slot is the room between the margins divided by the
// count, but at least 50. Three releases on 375 give (335 - 71) / 3 = 88 and fill the strip.
// Twelve would get 22 each, so they take 50: the chart is 71 + 600 = 671 wide and starts scrolled
// by 671 - 335 = 336.
TEST(PXMEconomicCalendarDetailLineGeometryTest, TheChartFillsTheStripOrStartsScrolledToItsEnd) {
    struct Case {
        std::size_t count;
        double shorterSide;
        double itemWidth;
        double chartWidth;
        double offset;
    };
    // A count of 0 must not divide: it gives the least slot, a chart as wide as the strip and no
    // offset.
    for (const Case& c : {Case{3, 375, 88, 335, 0}, Case{12, 375, 50, 671, 336}, Case{0, 375, 50, 335, 0},
                          Case{6, 320, 50, 371, 91}, Case{4, 320, 52.25, 280, 0}, Case{8, 414, 50, 471, 97}}) {
        const LineVW::Placement placed = LineVW::p_placement(c.count, c.shorterSide, kRunningChartMargins);
        EXPECT_DOUBLE_EQ(placed.itemWidth, c.itemWidth) << c.count << " on " << c.shorterSide;
        EXPECT_DOUBLE_EQ(placed.chartWidth, c.chartWidth) << c.count << " on " << c.shorterSide;
        EXPECT_DOUBLE_EQ(placed.contentOffsetX, c.offset) << c.count << " on " << c.shorterSide;
    }
}

// The left edge is 20 plus the labels' width, less what has been scrolled, and never below 20.
// With labels of 25 an offset of 10 gives 45 - 10 = 35, and from 25 on it stays at 20.
TEST(PXMEconomicCalendarDetailLineGeometryTest, APopupOnTheLeftClearsTheValueLabelsWhileTheyShow) {
    for (const auto& [offset, left] : {std::pair{0.0, 45.0}, {10.0, 35.0}, {25.0, 20.0}, {200.0, 20.0}}) {
        EXPECT_DOUBLE_EQ(LineVW::p_popupLeft(offset, 25), left) << offset;
    }
}

// The unit comes from data and is added after the number has been formatted. The case with percent
// signs shows that it is never read as a format itself.
TEST(PXMEconomicCalendarDetailLineGeometryTest, ValueLabelsAppendTheUnitAsPlainText) {
    const struct {
        double value;
        std::optional<std::string> unit;
        const char* text;
    } cases[] = {{12.5, "K", "12.50K"}, {12.5, std::nullopt, "12.50"}, {-0.126, "%", "-0.13%"},
                 {3, "%d%s%n", "3.00%d%s%n"}, {0, "", "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(LineVW::p_axisText(c.value, c.unit), c.text) << c.text;
}

// Builds histories, puts the chart view on screen and finds its points; the two builders differ in
// whether the figures are counted up or given.
class PXMEconomicCalendarDetailLineTest : public KeyWindowTest {
protected:
    // A history of count releases, the latest first as the server lists
    // them, each with an actual; the one at noForecast has no forecast.
    static std::shared_ptr<const PXMEconomicCalendarDetailDTO> detail(int count, int noForecast = -1) {
        // The loop counts down so that the newest comes first. Index 0 is the oldest release, and
        // each carries its index as its figure: index 10 reads 10.5K.
        Json list = Json::array();
        for (int index = count - 1; index >= 0; --index) {
            Json release{{"eventTime", kFirstReleaseMs + index * kMonthMs},
                         {"actualOriginal", std::to_string(index) + ".5K"},
                         {"actualNum", std::to_string(index) + ".5"},
                         {"actualUnit", "K"},
                         {"previousOriginal", "1.0K"}};
            // The key is left out altogether, not set to an empty text. The default of -1 matches
            // no index, so every release then has a forecast.
            if (index != noForecast) release["forecastOriginal"] = "2.0K";
            list.push_back(release);
        }
        return std::make_shared<PXMEconomicCalendarDetailDTO>(*PXMBaseDTO::modelWithJSON<PXMEconomicCalendarDetailDTO>(
            Json{{"id", "7"}, {"calendarEconomicRecordList", list}}));
    }

    // A history of releases, the latest first, with these actual number texts (K units).
    static std::shared_ptr<const PXMEconomicCalendarDetailDTO> detailOf(const std::vector<std::string>& actuals) {
        // The first text is the newest release. Of five, it lies five months after the base time
        // and the last one month after.
        Json list = Json::array();
        for (std::size_t index = 0; index < actuals.size(); ++index) {
            // A figure given as "null" keeps that word in both texts and gets no unit, standing
            // for a release without a figure.
            list.push_back({{"eventTime", kFirstReleaseMs + static_cast<double>(actuals.size() - index) * kMonthMs},
                            {"actualOriginal", actuals[index] == "null" ? "null" : actuals[index] + "K"},
                            {"actualNum", actuals[index]},
                            {"actualUnit", "K"}});
        }
        return std::make_shared<PXMEconomicCalendarDetailDTO>(*PXMBaseDTO::modelWithJSON<PXMEconomicCalendarDetailDTO>(
            Json{{"id", "7"}, {"calendarEconomicRecordList", list}}));
    }

    // The view sets its own size from the model, so just its origin is moved. It needs a root
    // controller and a layout before points can be located or tapped.
    std::shared_ptr<LineVW> shown(const std::shared_ptr<const PXMEconomicCalendarDetailDTO>& model) {
        auto root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        auto line = LineVW::initWithModel(model);
        line->setFrame({0, 100, line->frame().width(), line->frame().height()});
        root->view()->addSubview(line);
        window->layoutIfNeeded();
        return line;
    }

    // Where point index stands, in window coordinates.
    static ui::Point pointInWindow(const LineVW& line, std::size_t index) {
        // The index counts drawn points from the oldest and must be below their number. The result
        // holds for the present scroll offset, so it has to be asked for again after scrolling.
        const auto& chart = *line.chartView();
        const auto entry = chart.dataSet()->entries[index];
        const ui::Point inChart = chart.geometry().point(entry);
        return chart.convertPointTo(inChart, nullptr);
    }

    static std::string popupValue(const std::shared_ptr<PXMTitleValueNewView>& row) {
        return row->valueLabel()->text();
    }
};

TEST_F(PXMEconomicCalendarDetailLineTest, TheStripStartsAtTheLatestReleaseUnderStillValueLabels) {
    // Dates are shown in local time, so the zone is pinned for as long as this object lives;
    // elsewhere the day could differ.
    ScopedTimeZone utc("UTC");
    const auto line = shown(detail(12));
    EXPECT_EQ(line->frame().size, (ui::Size{375, 196}));
    EXPECT_EQ(line->scrollView()->frame(), (ui::Rect{20, 0, 335, 162}));
    // The left margin is read from the chart, because it depends on the width of the value labels,
    // and these figures are shorter than those behind the constant above.
    const double margins = line->chartView()->leftMargin() + 25;
    EXPECT_DOUBLE_EQ(line->chartView()->frame().width(), margins + 12 * 50);
    // The largest offset there is, which puts the chart's right end at the strip's right end.
    EXPECT_DOUBLE_EQ(line->scrollView()->contentOffset().x, margins + 12 * 50 - 335);
    // The first point is the oldest release, the last the newest, in view at the right.
    const auto& chart = *line->chartView();
    EXPECT_EQ(chart.xAxisTexts().front(), "03-08");
    EXPECT_DOUBLE_EQ(chart.dataSet()->entries.back().y, 11.5);
    const ui::Point last = pointInWindow(*line, 11);
    EXPECT_GT(last.x, 375.0 / 2);
    // The strip ends at 20 + 335 = 355, so the newest point is visible without scrolling.
    EXPECT_LT(last.x, 355);
    // Point i over the middle of its slot.
    EXPECT_DOUBLE_EQ(chart.geometry().point(chart.dataSet()->entries[3]).x, chart.leftMargin() + 3.5 * 50);
    for (const auto& text : chart.leftAxisTexts()) EXPECT_EQ(text.back(), 'K') << text;
    // The labels are a picture laid over the strip's left end, exactly as wide as the chart's left
    // margin.
    EXPECT_EQ(line->yLabelView()->frame(), (ui::Rect{20, 0, chart.leftMargin(), 162}));
    ASSERT_NE(line->yLabelView()->image(), nullptr);
    EXPECT_EQ(line->yLabelView()->superview().get(), line.get()) << "above the strip, not in it";
    EXPECT_NE(line->tipLabel()->text().find(": "), std::string::npos);
}

TEST_F(PXMEconomicCalendarDetailLineTest, ATapOnAPointShowsItsReleaseBesideItAndAScrollRemovesIt) {
    ScopedTimeZone utc("UTC");
    // Index 10, counted from the oldest, has no forecast, which the pop-up has to show as two
    // dashes.
    const auto line = shown(detail(12, 10));
    // With the strip at its end the point stands at 255, whatever the left margin: 20 + 525 - 290.
    // That is right of the middle at 187.5.
    ASSERT_TRUE(driver->tapAt(pointInWindow(*line, 10)));
    advance(400);
    ASSERT_NE(line->popupView(), nullptr);
    ASSERT_NE(line->dashView(), nullptr);
    EXPECT_EQ(popupValue(line->popupView()->forecastView()), "--");
    EXPECT_EQ(popupValue(line->popupView()->actualView()), "10.5K");
    EXPECT_EQ(popupValue(line->popupView()->timeView()), "25-01-02");
    EXPECT_DOUBLE_EQ(line->popupView()->frame().height(), 84);
    // A point in the right half: the pop-up on the left, past the scrolled-away labels.
    EXPECT_DOUBLE_EQ(line->popupView()->frame().x(), 20);
    EXPECT_DOUBLE_EQ(line->popupView()->frame().y(), 0);
    // The dashed line is a child of the scrolling strip, so its x is the chart's own, not the
    // window's, while the pop-up is placed in the outer view.
    EXPECT_EQ(line->dashView()->superview().get(), line->scrollView().get());
    EXPECT_DOUBLE_EQ(line->dashView()->frame().x(), line->chartView()->leftMargin() + 10.5 * 50);

    // A point in the left half replaces both, the pop-up against the right edge.
    const auto first = line->popupView();
    // Two slots further left the point is at 155, now in the left half, so the pop-up changes
    // sides.
    ASSERT_TRUE(driver->tapAt(pointInWindow(*line, 8)));
    advance(400);
    ASSERT_NE(line->popupView(), nullptr);
    EXPECT_NE(line->popupView(), first);
    // The old pop-up is still held by this test, so its missing superview proves that it was taken
    // off the screen.
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_DOUBLE_EQ(line->popupView()->frame().maxX(), 375);
    EXPECT_EQ(popupValue(line->popupView()->forecastView()), "2.0K");

    // Away from every point: nothing changes.
    const auto shownPopup = line->popupView();
    const ui::Point beside = pointInWindow(*line, 8);
    // 30 points below the point is too far to count as a hit, and a miss does not close what is
    // open.
    ASSERT_TRUE(driver->tapAt({beside.x, beside.y + 30}));
    advance(400);
    EXPECT_EQ(line->popupView(), shownPopup);

    // A single point of movement is enough; otherwise the pop-up would stay while its release
    // moves away beneath it.
    line->scrollView()->setContentOffset({line->scrollView()->contentOffset().x - 1, 0});
    EXPECT_EQ(line->popupView(), nullptr);
    EXPECT_EQ(line->dashView(), nullptr);
    EXPECT_EQ(shownPopup->superview(), nullptr);
}

// Ties the constant to a real chart: the geometry table rests on 71, and this fails if labels such
// as "200.00K" come to need another width. Five releases get 264 / 5 = 52.8 each.
TEST_F(PXMEconomicCalendarDetailLineTest, ARunningChartOfThousandsHasTheMarginsTheGeometryTableUses) {
    const auto line = shown(detailOf({"185.4", "180.0", "169.2", "190.8", "200.1"}));
    EXPECT_DOUBLE_EQ(line->chartView()->leftMargin() + 25, kRunningChartMargins);
    const LineVW::Placement placed = LineVW::p_placement(5, 375, kRunningChartMargins);
    EXPECT_DOUBLE_EQ(line->itemWidth(), placed.itemWidth);
    EXPECT_DOUBLE_EQ(line->chartView()->frame().width(), placed.chartWidth);
}

TEST_F(PXMEconomicCalendarDetailLineTest, AReleasePublishedWithoutAFigureIsLeftOutOfTheLineAndTheAxis) {
    ScopedTimeZone utc("UTC");
    const auto line = shown(detailOf({"185.4", "180.0", "null", "169.2", "190.8"}));
    const auto& chart = *line->chartView();
    // The release without a figure adds no entry, so four points are left of five; drawn as zero
    // it would pull the whole axis down.
    ASSERT_EQ(chart.dataSet()->entries.size(), 4U);
    for (const auto& entry : chart.dataSet()->entries) EXPECT_GT(entry.y, 160) << entry.x;
    // The lowest value label stays near the lowest figure, far from zero.
    const auto labels = chart.leftAxisTexts();
    ASSERT_FALSE(labels.empty());
    // stod() reads the leading number and stops at the unit.
    EXPECT_GT(std::stod(labels.front()), 100) << labels.front();
    // Each point still opens its own release.
    ASSERT_TRUE(driver->tapAt(pointInWindow(*line, 1)));
    advance(400);
    ASSERT_NE(line->popupView(), nullptr);
    EXPECT_EQ(popupValue(line->popupView()->actualView()), "169.2K");
}

TEST_F(PXMEconomicCalendarDetailLineTest, AShortHistoryFillsTheStripAndDoesNotScroll) {
    const auto line = shown(detail(3));
    EXPECT_DOUBLE_EQ(line->chartView()->frame().width(), 335);
    EXPECT_DOUBLE_EQ(line->scrollView()->contentOffset().x, 0);
    // The slots share what the margins leave, so all three fit and the offset stays 0.
    EXPECT_DOUBLE_EQ(line->itemWidth(), (335 - line->chartView()->leftMargin() - 25) / 3);
    // Scrolled fully left, a point in the right half puts the pop-up past the labels.
    ASSERT_TRUE(driver->tapAt(pointInWindow(*line, 2)));
    advance(400);
    ASSERT_NE(line->popupView(), nullptr);
    // Nothing is scrolled away here, so the labels still show and the pop-up starts where they
    // end, not at 20 as on the long chart.
    EXPECT_DOUBLE_EQ(line->popupView()->frame().x(), 20 + line->chartView()->leftMargin());
}

}  // namespace

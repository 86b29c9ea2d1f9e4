/*
 * Checks a bar of K-line time frames and a column of chart indicators, both put into a window as
 * subviews. The frame tests build a bar from a list of frames and then select by code, by index or
 * by a handed frame. After a selection they compare the bar's own index with its title view, and
 * two of them also check what the click callback recorded. The last test connects an indicator
 * table to a chart and reads the highlighted names back after each row is chosen, even once the
 * chart is gone.
 */
#include "Common/Chart/EIChartIndexCell.h"
#include "Common/Chart/PXMChartIndexTableVW.h"
#include "Common/Chart/PXMKLineTypeDTO.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineChart.h"

#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class PXMKlineTypeVWTest : public KeyWindowTest {
protected:
    // The callback is set before the bar enters the window, so a report made while it is added or
    // laid out would land in calls too. SelectionByCodeAndIndex relies on there being none: its
    // first step expects a total of exactly 1. The lambda captures the fixture, and calls is not
    // cleared when a second bar is made in the same test.
    std::shared_ptr<PXMKlineTypeVW> makeBar(PXMKLineTypeDTO::List frames) {
        auto bar = PXMKlineTypeVW::create(ui::Rect(0, 100, 375, 30), std::move(frames));
        bar->clickCallBack = [this](const std::shared_ptr<PXMKLineTypeDTO>& frame, int64_t index) {
            calls.emplace_back(frame->title, index);
        };
        window->view()->addSubview(bar);
        window->layoutIfNeeded();
        return bar;
    }

    // The tick frame takes index 0 and moves each candle frame up by one: DAY is at 6 in the
    // default list and at 7 here, HOUR4 at 5 and at 6.
    static PXMKLineTypeDTO::List quoteFrames() {
        auto frames = PXMKLineTypeDTO::defaultLineTypeArray();
        frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
        return frames;
    }

    // Title and index of each reported frame, oldest first.
    std::vector<std::pair<std::string, int64_t>> calls;
};

TEST_F(PXMKlineTypeVWTest, DefaultFramesAreNineFreshRecords) {
    const auto first = PXMKLineTypeDTO::defaultLineTypeArray();
    const auto second = PXMKLineTypeDTO::defaultLineTypeArray();
    // Stops the test on a wrong count, because the loop below uses the same index for the nine
    // expected entries.
    ASSERT_EQ(first.size(), 9u);
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"MINUTE1", 60},    {"MINUTE5", 300},   {"MINUTE15", 900}, {"MINUTE30", 1800},   {"MINUTE60", 3600},
        {"HOUR4", 14400}, {"DAY", 86400}, {"WEEK", 604800}, {"MONTH", 2592000}};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(std::make_pair(first[i]->code, first[i]->seconds), expected[i]);
        EXPECT_FALSE(first[i]->isTLine);
        // Compares the pointers, not the contents: two calls must not share a record. The title
        // change after the loop shows the same through its effect, as the second list still reads
        // M1.
        EXPECT_NE(first[i], second[i]);
    }
    first[0]->title = "changed";
    EXPECT_EQ(second[0]->title, "M1");
    const auto tick = PXMKLineTypeDTO::timeTypeModel();
    EXPECT_TRUE(tick->isTLine);
    // The tick frame has the same code as the one-minute candles, so the code alone cannot tell
    // the two apart; isTLine does.
    EXPECT_EQ(tick->code, "MINUTE1");
    EXPECT_EQ(tick->title, "Time");

    PXMKLineTypeDTO fromServer;
    // The JSON names differ from the fields: type fills code and desc fills title.
    fromServer.setWithJSON({{"type", "DAY"}, {"desc", "Day"}, {"seconds", 86400}});
    EXPECT_EQ(fromServer.code, "DAY");
    EXPECT_EQ(fromServer.title, "Day");
}

TEST_F(PXMKlineTypeVWTest, SelectionByCodeAndIndex) {
    const auto bar = makeBar(quoteFrames());
    ASSERT_EQ(bar->titleView()->titles().size(), 10u);
    EXPECT_EQ(bar->selectIndex(), 0);
    EXPECT_TRUE(bar->selectedTimeViewModel()->isTLine);

    // The steps run in order on one bar, so each row starts from the selection the row before it
    // left. The calls field is the running total of reports, not the number for that step: a row
    // that repeats the total above it expects silence.
    struct Step {
        std::string code;  // empty: select by index
        int64_t index;
        int64_t selected;
        std::size_t calls;
    };
    const Step steps[] = {
        {"DAY", 0, 7, 1},
        {"DAY", 0, 7, 1},       // the selected tab again reports nothing
        {"MINUTE1", 0, 1, 2},   // M1's candles, though the tick frame before them shares the code
        {"", 10, 1, 2},         // past the end
        {"", -1, 1, 2},
        {"YEAR", 0, 1, 2},      // no frame has it
        {"", 3, 3, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code + std::to_string(step.index));
        if (step.code.empty()) {
            bar->updateMftKLineViewTimeModeOfLocationIndex(step.index);
        } else {
            bar->changeMftKLineViewsTimeModeOfTheCode(step.code);
        }
        // The bar's index and the title view's index are checked apart, since a rejected index
        // such as 10 or -1 must leave both of them where they were.
        EXPECT_EQ(bar->selectIndex(), step.selected);
        EXPECT_EQ(calls.size(), step.calls);
        EXPECT_EQ(bar->titleView()->selectedIndex(), step.selected);
    }
    // The callback recorded the title M15, not the code MINUTE15, together with the position in
    // the ten-frame list.
    EXPECT_EQ(calls.back(), std::make_pair(std::string("M15"), int64_t{3}));
}

// A frame handed from one bar to another keeps its kind: M1 stays candles and
// the tick line stays the tick line; a bar without the tick line takes M1.
TEST_F(PXMKlineTypeVWTest, AHandedFrameKeepsTheTickLineAndM1Apart) {
    // The same code can lead to different places: MINUTE1 gives index 1 on the quote bar as
    // candles, 0 there as the tick line, and 0 on a position's bar either way.
    struct Case {
        const char* name;
        bool toQuoteBar;  // else the nine candle frames of a position
        bool tick;
        std::string code;
        int64_t selected;
    };
    const Case cases[] = {
        {"M1 to the quote bar", true, false, "MINUTE1", 1},
        {"tick line to the quote bar", true, true, "MINUTE1", 0},
        {"4H to the quote bar", true, false, "HOUR4", 6},
        {"M1 to a position's bar", false, false, "MINUTE1", 0},
        {"tick line to a position's bar", false, true, "MINUTE1", 0},
        {"4H to a position's bar", false, false, "HOUR4", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bar = makeBar(c.toQuoteBar ? quoteFrames() : PXMKLineTypeDTO::defaultLineTypeArray());
        // Moves the selection off its starting place first. A new bar starts at 0, so without this
        // step the cases that expect 0 would pass even if selectTimeFrame did nothing.
        bar->updateMftKLineViewTimeModeOfLocationIndex(3);
        // Title and seconds are the same in each case, even for HOUR4, whose own frame has 14400
        // seconds. The match can therefore rest only on the code and isTLine.
        auto frame = PXMKLineTypeDTO::modelWithTitle("handed", c.code, 60);
        frame->isTLine = c.tick;
        bar->selectTimeFrame(*frame);
        EXPECT_EQ(bar->selectIndex(), c.selected);
        EXPECT_EQ(bar->titleView()->selectedIndex(), c.selected);
        // A tick frame given to a position's bar ends on M1, which is a candle frame, so the flag
        // is expected only where the bar has a tick line.
        EXPECT_EQ(bar->selectedTimeViewModel()->isTLine, c.tick && c.toQuoteBar);
        bar->removeFromSuperview();
    }
    PXMKLineTypeDTO unknown;
    unknown.code = "YEAR";
    const auto bar = makeBar(quoteFrames());
    bar->selectTimeFrame(unknown);
    // An unknown code leaves the selection where it was, here the starting index 0.
    EXPECT_EQ(bar->selectIndex(), 0);
}

TEST_F(PXMKlineTypeVWTest, AnEmptyListHasNoSelection) {
    const auto bar = makeBar({});
    EXPECT_EQ(bar->selectedTimeViewModel(), nullptr);
    // With no frames even index 0 is past the end, so nothing may be selected or reported.
    bar->updateMftKLineViewTimeModeOfLocationIndex(0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PXMKlineTypeVWTest, IndicatorColumnHighlightsAndSwitches) {
    auto chart = KLineChart::create(ui::Rect(0, 0, 335, 300));
    window->view()->addSubview(chart);
    const auto bars = chart_test::candles(60);
    chart->setKLineArray(KLineChart::Candles(bars.begin(), bars.end()));
    chart->updateChart(true);
    const auto menu = PXMChartIndexTableVW::create(ui::Rect(335, 100, 40, 240));
    menu->setKChart(chart);
    window->view()->addSubview(menu);
    menu->reloadData();
    window->layoutIfNeeded();

    ASSERT_EQ(menu->numberOfSectionsInTableView(*menu), 2);
    EXPECT_EQ(menu->numberOfRowsInSection(*menu, 0) + menu->numberOfRowsInSection(*menu, 1), 6);
    // Six rows of 40 points fill the 240 points of the column's frame.
    EXPECT_DOUBLE_EQ(*menu->heightForRowAtIndexPath(*menu, {0, 0}), 40);

    // Collects names group by group, so a name from section 0 comes before one from section 1
    // whatever order they were chosen in.
    const auto highlighted = [&menu] {
        std::vector<std::string> names;
        for (const auto& group : menu->menuDatas()) {
            for (const auto& name : group) {
                if (menu->isHighlighted(name)) names.push_back(name);
            }
        }
        return names;
    };
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"MA", "MACD"}));
    // The path is section, then row. Choosing BOLL replaces MA in its own section and leaves MACD
    // in the other one alone.
    menu->didSelectRowAtIndexPath(*menu, {0, 2});
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"BOLL", "MACD"}));
    menu->didSelectRowAtIndexPath(*menu, {1, 1});
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"BOLL", "KDJ"}));
    // Choosing the highlighted row again keeps it; it does not switch the indicator off.
    menu->didSelectRowAtIndexPath(*menu, {1, 1});
    EXPECT_EQ(highlighted(), (std::vector<std::string>{"BOLL", "KDJ"}));

    const auto cell = std::dynamic_pointer_cast<EIChartIndexCell>(menu->cellForRowAtIndexPath(*menu, {0, 2}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nameLabel()->text(), "BOLL");
    EXPECT_EQ(cell->nameLabel()->textColor(), PXMThemeManager::sharedManager().titleColor);

    int settings = 0;
    menu->onSettingEventBlock = [&settings] { ++settings; };
    menu->onSettingButtonClicked();
    EXPECT_EQ(settings, 1);

    // The window's view and the local pointer both have to let go before the chart can be
    // destroyed. That it then expires shows that the menu does not keep its chart alive. Choosing
    // a row afterwards must do no harm, and no name counts as highlighted.
    chart->removeFromSuperview();
    std::weak_ptr<KLineChart> gone = chart;
    chart.reset();
    ASSERT_TRUE(gone.expired());
    menu->didSelectRowAtIndexPath(*menu, {0, 0});
    EXPECT_TRUE(highlighted().empty());
}

}  // namespace

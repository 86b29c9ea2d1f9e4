/*
 * Runs indicator layers against Lua scripts and a settings file written into a temporary folder. A
 * test writes its script and settings, asks the fixture for a layer, and the layer runs the script
 * over its candles when they are set; the test then reads the rows, range, paths or titles. Files
 * must therefore be written before the layer is made. Rows come back as an optional: no value
 * means the script gave nothing usable, while an empty list is a valid answer.
 */
#include "StockChart/Charts/KLineSettingManager.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "StockChart/KLineIndex/KLineIndexManager.h"

#include "support/TemporaryFolder.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using OrderedJson = nlohmann::ordered_json;

// Layers over scripts and settings of the test's own: each script answers
// the rows it is given in its text.
class IndexLayersTest : public ::testing::Test {
protected:
    // The folder has to exist before a script can be written into it. GAP, defined in the library
    // script, is the number the layers read as "no value"; an empty settings list makes them use
    // their built-in periods.
    void SetUp() override {
        std::filesystem::create_directories(scripts());
        writeScript("IndexLibrary", "GAP = 1.1754943508222875e-38\n");
        writeSettings("[]");
    }

    std::filesystem::path scripts() const { return temporary_.path() / "IndexLuaCode"; }
    // The stream is a temporary, so the file is closed and complete when the statement ends.
    // Writing the same name again replaces the script.
    void writeScript(const std::string& name, const std::string& text) {
        std::ofstream(scripts() / (name + ".lua")) << text;
    }
    // An entry function that answers the rows, whatever it is given.
    void answer(const std::string& name, const std::string& rows) {
        // The entry function is the script's name followed by "Index". Lua drops arguments a
        // function does not declare, so this form fits any indicator.
        writeScript(name, "function " + name + "Index() return " + rows + " end");
    }
    void writeSettings(const std::string& json) { std::ofstream(temporary_.path() / "KLineSetting.json") << json; }

    // Makes new managers on each call, so the layer sees the files as they are now. That also
    // destroys the managers handed to the previous layer as plain pointers, so finish with one
    // layer before asking for the next.
    std::shared_ptr<BaseIndexLayer> layer(const std::string& name, std::size_t candleCount = 4,
                                          const std::string& close = "1.1") {
        settings_ = std::make_unique<KLineSettingManager>(temporary_.path() / "KLineSetting.json");
        indexes_ = std::make_unique<KLineIndexManager>(scripts());
        auto layer = BaseIndexLayer::layerWithName(name);
        layer->setSettingManager(settings_.get());
        layer->setIndexManager(indexes_.get());
        // The 40 by 100 frame keeps the arithmetic simple: four candles get 10 points each, and
        // five get 8.
        layer->setFrame(ui::Rect(0, 0, 40, 100));
        std::vector<std::shared_ptr<KLineAbstract>> candles;
        for (std::size_t i = 0; i < candleCount; ++i) {
            auto candle = std::make_shared<KLineDataDTO>();
            candle->openPrice = candle->highestPrice = candle->lowestPrice = "1.1";
            // Titles take their decimals from this text, so the default "1.1" gives one decimal.
            candle->closePrice = close;
            candle->newvol = 10;
            candles.push_back(candle);
        }
        // The candles go in last: setting them produces the rows, which needs both managers in
        // place.
        layer->setKLineArray(candles);
        return layer;
    }

    static std::size_t strokes(const ui::ShapeLayer& line) {
        std::size_t count = 0;
        for (const auto& element : line.path().value_or(ui::BezierPath()).elements()) {
            if (element.kind == ui::BezierPath::Element::Kind::moveTo) ++count;
        }
        return count;
    }

    // Declared first and so destroyed last, after the managers that were given paths inside the
    // folder.
    TemporaryFolder temporary_;
    std::unique_ptr<KLineSettingManager> settings_;
    std::unique_ptr<KLineIndexManager> indexes_;
};

// The script answers a new random number on every run, so a layer's rows
// show whether it ran the script or took its predecessor's rows.
TEST_F(IndexLayersTest, ARebuildTakesThePredecessorsRowsOnlyForTheSameInput) {
    writeScript("MA", "function MAIndex(rows) local out = {} for i = 1, #rows do out[i] = {MA5 = math.random()} end "
                      "return out end");
    // Made while the file still holds an empty list; otherSettings comes after the rewrite. The
    // two share a path but not their content.
    KLineSettingManager settings(temporary_.path() / "KLineSetting.json");
    writeSettings(R"([{"code": "MA", "items": [{"value": 7}]}])");
    KLineSettingManager otherSettings(temporary_.path() / "KLineSetting.json");
    KLineIndexManager indexes(scripts());
    // Builds new bar objects on each call, so "the same input" below means equal values, not the
    // same pointers.
    const auto candles = [](const std::string& lastClose) {
        BaseIndexLayer::Candles bars;
        for (const char* close : {"1.1", "1.2"}) {
            auto bar = std::make_shared<KLineDataDTO>();
            bar->openPrice = bar->highestPrice = bar->lowestPrice = "1.1";
            bar->closePrice = close;
            bars.push_back(bar);
        }
        std::static_pointer_cast<KLineDataDTO>(bars.back())->closePrice = lastClose;
        return bars;
    };
    const auto rebuilt = [&](const std::shared_ptr<BaseIndexLayer>& previous, const BaseIndexLayer::Candles& bars,
                             KLineSettingManager& from) {
        auto next = BaseIndexLayer::layerWithName("MA");
        next->setSettingManager(&from);
        next->setIndexManager(&indexes);
        // The predecessor must be known before the candles arrive, as that is when the layer
        // either takes its rows or runs the script.
        next->setPredecessor(previous);
        next->setKLineArray(bars);
        return next;
    };
    const auto first = rebuilt(nullptr, candles("1.2"), settings);
    ASSERT_TRUE(first->datas().has_value());
    // Equal random numbers can only mean that the script was not run again. A changed last close,
    // other settings or no predecessor must each lead to a new run.
    EXPECT_EQ(rebuilt(first, candles("1.2"), settings)->datas(), first->datas());
    EXPECT_NE(rebuilt(first, candles("1.3"), settings)->datas(), first->datas());
    EXPECT_NE(rebuilt(first, candles("1.2"), otherSettings)->datas(), first->datas());
    EXPECT_NE(rebuilt(nullptr, candles("1.2"), settings)->datas(), first->datas());
}

TEST_F(IndexLayersTest, GapsStartAndSplitLines) {
    answer("MA", "{{MA5 = GAP}, {MA5 = 1}, {MA5 = GAP}, {MA5 = 3}, {MA5 = 4}}");
    writeSettings(R"([{"code": "MA", "items": [{"value": 5}]}])");
    const auto ma = layer("MA", 5);
    ASSERT_EQ(ma->aryLineLayer().size(), 1u);
    // The arguments after the range are the maximum and then the minimum of the scale.
    ma->updateLayerWithRange({0, 5}, 4, 1);
    const auto& elements = ma->aryLineLayer()[0]->path()->elements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].kind, ui::BezierPath::Element::Kind::moveTo);  // index 1
    EXPECT_EQ(elements[1].kind, ui::BezierPath::Element::Kind::moveTo);  // index 3, after the gap
    EXPECT_EQ(elements[2].kind, ui::BezierPath::Element::Kind::lineTo);  // index 4
    // Five candles share 40 points, 8 each, so the middle of candle 1 is at 1.5 * 8 = 12. Its
    // value equals the minimum and lies on the bottom edge, y = 100.
    EXPECT_NEAR(elements[0].points[0].x, 12, 1e-9);
    EXPECT_NEAR(elements[0].points[0].y, 100, 1e-9);
}

TEST_F(IndexLayersTest, RegisteringAgainReplacesTheLines) {
    answer("MA", "{{MA5 = 1, MA10 = 2}, {MA5 = 1, MA10 = 2}}");
    writeSettings(R"([{"code": "MA", "items": [{"value": 5}, {"value": 10}]}])");
    const auto ma = layer("MA", 2);
    // The helper has already set candles once, so this is the second registration. The line layers
    // must stay at two, in the list and among the sublayers alike.
    ma->setKLineArray({});
    EXPECT_EQ(ma->aryLineLayer().size(), 2u);
    EXPECT_EQ(ma->sublayers().size(), 2u);
    ma->setFrame(ui::Rect(10, 0, 300, 80));
    // Lines take the layer's new size but sit at its own origin, not at the x = 10 it has in its
    // parent.
    for (const auto& line : ma->aryLineLayer()) EXPECT_EQ(line->frame(), ui::Rect(0, 0, 300, 80));
}

TEST_F(IndexLayersTest, NoCandlesGiveNoValuesWhateverTheScriptWouldAnswer) {
    answer("MA", "{{MA5 = 1, MA10 = 2}, {MA5 = 1, MA10 = 2}}");
    const auto ma = layer("MA", 2);
    ma->setKLineArray({});
    // An empty list, not a missing one: having no candles is not a failure of the script.
    ASSERT_TRUE(ma->datas());
    EXPECT_TRUE(ma->datas()->empty());
}

TEST_F(IndexLayersTest, TheRangeWidensOnlyWhereRowsLieOutside) {
    answer("MACD", "{{DIFF = -1, DEA = GAP, STICK = -0.5}, {DIFF = -2, DEA = -3, STICK = -0.2}}");
    const auto macd = layer("MACD", 2);
    double max = kChartMaxSearchStart;
    double min = kChartMinSearchStart;
    // Both limits are passed in and widened in place. The range asks for ten rows where two exist,
    // so it has to be cut to what is there.
    macd->getIndexWithRange({0, 10}, max, min);
    // Every value below zero: zero sits at the top edge.
    EXPECT_EQ(max, kChartMaxSearchStart);
    // The lowest value is the DEA of the second row.
    EXPECT_EQ(min, -3);
    // The rows lie between -3 and -0.2, inside these limits, and must not narrow them.
    max = 5;
    min = -5;
    macd->getIndexWithRange({0, 2}, max, min);
    EXPECT_EQ(max, 5);
    EXPECT_EQ(min, -5);
}

// Bars grow from zero, so a layer that draws bars holds zero in its range:
// lines and bars then share one scale. A layer of lines only keeps its lowest
// value as the bottom.
TEST_F(IndexLayersTest, ALayerWithBarsHoldsZeroInItsRange) {
    struct Case {
        const char* name;
        const char* rows;
        double min;
    };
    const Case cases[] = {
        {"MACD", "{{DIFF = 2, DEA = 1.5, STICK = 1}, {DIFF = 3, DEA = 2, STICK = 2}}", 0},
        {"RSI", "{{RSI6 = 40, RSI12 = 45, RSI24 = 50}, {RSI6 = 42, RSI12 = 46, RSI24 = 52}}", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.name, c.rows);
        const auto indicator = layer(c.name, 2);
        // Start values are set afresh for each case, since the call only widens what it is given.
        double max = kChartMaxSearchStart;
        double min = kChartMinSearchStart;
        indicator->getIndexWithRange({0, 2}, max, min);
        // The lowest MACD value is 1, yet its bars pull the minimum down to 0; RSI draws lines
        // alone and keeps its 40.
        EXPECT_EQ(min, c.min);
    }
}

TEST_F(IndexLayersTest, MacdBarsSplitAtZeroAndLieAboveTheLines) {
    answer("MACD", "{{DIFF = 1, DEA = 1, STICK = 0}, {DIFF = 1, DEA = 1, STICK = -0.5},"
                   " {DIFF = 1, DEA = 1, STICK = 2}, {DIFF = 1, DEA = 1, STICK = GAP}}");
    const auto macd = layer("MACD");
    // From 2 to -2 over 100 points is 25 points a unit, with zero at y = 50. The bar of candle 1
    // is centred at 15 and one point wide, so it starts at 14.5, and -0.5 reaches 12.5 points
    // down.
    macd->updateLayerWithRange({0, 4}, 2, -2);
    ASSERT_NE(macd->positiveLayer(), nullptr);
    // The last sublayer is drawn on top.
    EXPECT_EQ(macd->sublayers().back(), macd->positiveLayer());
    EXPECT_EQ(macd->barScaler()->barWidth, 1);
    const auto bars = [](const ui::ShapeLayer& layer) {
        std::vector<ui::Rect> rects;
        const auto& elements = layer.path()->elements();
        // A bar takes five path elements, and those at i and i + 2 are opposite corners. The bound
        // also admits a last bar of four elements, without its closing one. Taking minimum and
        // absolute difference gives the same rectangle whichever way it was drawn.
        for (std::size_t i = 0; i + 4 < elements.size() + 1; i += 5) {
            const ui::Point a = elements[i].points[0];
            const ui::Point c = elements[i + 2].points[0];
            rects.emplace_back(std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y));
        }
        return rects;
    };
    const auto up = bars(*macd->positiveLayer());
    const auto down = bars(*macd->negativeLayer());
    // Both paths hold one rectangle per candle, flat where the bar belongs to the other side, so
    // an index here is a candle index.
    ASSERT_EQ(up.size(), 4u);
    ASSERT_EQ(down.size(), 4u);
    EXPECT_EQ(up[0].size.height, 0);    // zero: an up bar of no height
    EXPECT_EQ(down[1], ui::Rect(14.5, 50, 1, 12.5));  // -0.5 hangs below the zero line at 50
    EXPECT_EQ(up[1].size.height, 0);
    EXPECT_EQ(up[2].size.height, 50);
    EXPECT_EQ(up[3].size.height, 0);    // no value, no bar
}

// Each script answers one row made of the parameters it was given.
struct FallbackCase {
    const char* name;
    const char* settings;
    // A Lua table body that copies the parameters into the keys of a row, where the test can read
    // them.
    const char* echo;
    IndexRow expected;
};

class SettingsFallbackTest : public IndexLayersTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(SettingsFallbackTest, ParametersComeFromFittingSettingsOnly) {
    const FallbackCase& c = GetParam();
    writeSettings(c.settings);
    // The parameters are the last argument, so a[#a] finds them however many arguments come
    // before. The row is wrapped in a list, as a script's answer has to be.
    writeScript(c.name, std::string("function ") + c.name + "Index(...) local a = {...}; local p = a[#a]; return {" +
                            c.echo + "} end");
    const auto result = layer(c.name, 1);
    ASSERT_TRUE(result->datas().has_value());
    ASSERT_EQ(result->datas()->size(), 1u);
    EXPECT_EQ(result->datas()->front(), c.expected);
}

// The keys only carry the parameters back: a DIFF of 12 here means that SHORT was 12.
constexpr const char* kMacdEcho = "{DIFF = p.SHORT, DEA = p.LONG, STICK = p.M}";
constexpr const char* kKdjEcho = "{k = p.n, d = p.m1, j = p.m2}";
constexpr const char* kBollEcho = "{m = p.SD, t = p.WIDTH, b = 0}";

// Settings are taken whole or not at all. MACD with three items uses 8, 17 and 5, but with two it
// falls back to 12, 26 and 9 and does not mix them. One item too many is refused too, as for KDJ
// and BOLL, and MAVOL with a single period gets its built-in four. The index in the test name
// keeps cases of the same indicator apart.
INSTANTIATE_TEST_SUITE_P(
    Layers, SettingsFallbackTest,
    ::testing::Values(
        FallbackCase{"MACD", "[]", kMacdEcho, {{"DIFF", 12}, {"DEA", 26}, {"STICK", 9}}},
        FallbackCase{"MACD", R"([{"code": "MACD", "items": [{"value": 8}, {"value": 17}, {"value": 5}]}])", kMacdEcho,
                     {{"DIFF", 8}, {"DEA", 17}, {"STICK", 5}}},
        FallbackCase{"MACD", R"([{"code": "MACD", "items": [{"value": 8}, {"value": 17}]}])", kMacdEcho,
                     {{"DIFF", 12}, {"DEA", 26}, {"STICK", 9}}},
        FallbackCase{"KDJ", R"([{"code": "KDJ", "items": [{"value": 14}, {"value": 4}, {"value": 5}]}])", kKdjEcho,
                     {{"k", 14}, {"d", 4}, {"j", 5}}},
        FallbackCase{"KDJ", R"([{"code": "KDJ", "items": [{"value": 14}, {"value": 4}, {"value": 5}, {"value": 1}]}])",
                     kKdjEcho, {{"k", 9}, {"d", 3}, {"j", 3}}},
        FallbackCase{"BOLL", R"([{"code": "BOLL", "items": [{"value": 20}, {"value": 3}]}])", kBollEcho,
                     {{"m", 20}, {"t", 3}, {"b", 0}}},
        FallbackCase{"BOLL", R"([{"code": "BOLL", "items": [{"value": 20}, {"value": 3}, {"value": 1}]}])", kBollEcho,
                     {{"m", 12}, {"t", 2}, {"b", 0}}},
        FallbackCase{"MAVOL", R"([{"code": "MAVOL", "items": [{"value": 3}]}])",
                     "{MAVOL5 = p[1], MAVOL10 = p[2], MAVOL20 = p[3], MAVOL40 = p[4]}",
                     {{"MAVOL5", 5}, {"MAVOL10", 10}, {"MAVOL20", 20}, {"MAVOL40", 40}}}),
    [](const auto& testCase) { return std::string(testCase.param.name) + std::to_string(testCase.index); });

TEST_F(IndexLayersTest, PeriodLayersFollowTheirSettingsOneToOne) {
    answer("MA", "{{MA7 = 1, MA30 = 2}}");
    writeSettings(R"([{"code": "MA", "items": [{"value": 7}, {"value": 30}]}])");
    const auto ma = layer("MA", 1);
    EXPECT_EQ(ma->titles(), (std::vector<std::string>{"MA7", "MA30"}));
    ASSERT_EQ(ma->aryLineLayer().size(), 2u);
    // Colours go by position in the settings, not by period: the first line has this colour here
    // with period 7, as MA5 does in the title test.
    EXPECT_EQ(ma->aryLineLayer()[0]->strokeColor(), ui::Color::rgb255(215, 161, 104));
    EXPECT_EQ(ma->aryLineLayer()[1]->strokeColor(), ui::Color::rgb255(115, 190, 222));
    // Without settings the built-in periods draw.
    writeSettings("[]");
    // No EMA script exists in this test, so the titles come from the periods and not from any
    // rows.
    EXPECT_EQ(layer("EMA", 1)->titles(), (std::vector<std::string>{"EMA5", "EMA10", "EMA20", "EMA40"}));
}

// Stands in "none" for an absent title, so that one string comparison covers both outcomes.
std::string textOf(const std::optional<ui::AttributedString>& title) { return title ? title->string() : "none"; }

TEST_F(IndexLayersTest, TitlesNameEachSeriesWithItsValue) {
    answer("KDJ", "{{k = 1.5, d = 2, j = 0.5}}");
    answer("MA", "{{MA5 = 1.26, MA10 = GAP, MA20 = 3, MA40 = 4}}");
    answer("MAVOL", "{{MAVOL5 = 1}}");
    const auto kdj = layer("KDJ", 1);
    EXPECT_EQ(textOf(kdj->attrStringWithIndex(0)), "   K:1.50   D:2.00   J:0.50");
    // There is one row, so index 1 is past the end and -1 before the start; neither gives a title.
    EXPECT_EQ(textOf(kdj->attrStringWithIndex(1)), "none");
    EXPECT_EQ(textOf(kdj->attrStringWithIndex(-1)), "none");
    const auto ma = layer("MA", 1);
    const auto title = ma->attrStringWithIndex(0);
    ASSERT_TRUE(title.has_value());
    // A series still warming up (fewer bars than its period) has no value yet.
    EXPECT_TRUE(title->string().starts_with("   MA5:1.3   MA10:--   MA20:3.0")) << title->string();
    // Three spaces come first, so position 4 falls inside "MA5", which has the colour of its line.
    EXPECT_EQ(title->attributesAt(4).foregroundColor, ui::Color::rgb255(215, 161, 104));
    const auto mavol = layer("MAVOL", 1);
    mavol->setIndexTitleAttrDic(ui::TextAttributes{.foregroundColor = ui::Color::white()});
    // The volume title lists the periods and no values, so it is there even for an index without a
    // row.
    EXPECT_EQ(textOf(mavol->attrStringWithIndex(5)), "MAVOL(5, 10, 20, 40)");
    EXPECT_EQ(mavol->attrStringWithIndex(-1)->attributesAt(0).foregroundColor, ui::Color::white());
}

// Price indicators read in the symbol's decimals, taken from the closes
// (the longest, as the server drops trailing zeros); KDJ and RSI, which run
// from 0 to 100, in two. The lower axis uses the same decimals. A value that
// rounds to zero reads as zero, not as a negative zero; a series without a
// value for the bar (too few bars for its period) reads "--".
TEST_F(IndexLayersTest, TitlesTakeTheSymbolsDecimalsOrTwoForOscillators) {
    struct Case {
        const char* name;
        const char* rows;
        const char* close;
        const char* title;
    };
    // A close of "1.0912" has four decimals and shows 0.00031234 as 0.0003; "1.09123" has five and
    // shows 0.00031. With five, -0.00000499 rounds to zero and loses its sign, while -0.0000051
    // becomes -0.00001. A period whose key the row lacks, such as MA20 in the first case, reads
    // "--" just as a GAP does.
    const Case cases[] = {
        {"MA", "{{MA5 = 1.269276, MA10 = GAP}}", "1.26730", "   MA5:1.26928   MA10:--   MA20:--   MA40:--"},
        {"EMA", "{{EMA5 = 43210.5551}}", "43210.55", "   EMA5:43210.56   EMA10:--   EMA20:--   EMA40:--"},
        {"BOLL", "{{m = 151.23456, t = 152, b = 150}}", "151.234", "   M:151.235   T:152.000   B:150.000"},
        {"MACD", "{{DIFF = 0.00031234, DEA = -0.0002, STICK = 0.00022468}}", "1.0912",
         "   DIFF:0.0003   DEA:-0.0002   STICK:0.0002"},
        {"MACD", "{{DIFF = 0.00031234, DEA = -0.0002, STICK = 0.00022468}}", "1.09123",
         "   DIFF:0.00031   DEA:-0.00020   STICK:0.00022"},
        {"MACD", "{{DIFF = -0.000001, DEA = -0.00000499, STICK = -0.0000051}}", "1.09123",
         "   DIFF:0.00000   DEA:0.00000   STICK:-0.00001"},
        {"RSI", "{{RSI6 = 27.135675, RSI12 = 50, RSI24 = 99.999}}", "1.26730", "   RSI6:27.14   RSI12:50.00   RSI24:100.00"},
        {"KDJ", "{{k = 81.5, d = 2, j = 0.5}}", "43210.55", "   K:81.50   D:2.00   J:0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.close);
        answer(c.name, c.rows);
        const auto shown = layer(c.name, 1, c.close);
        EXPECT_EQ(textOf(shown->attrStringWithIndex(0)), c.title);
    }
}

TEST_F(IndexLayersTest, AMissingScriptEmptiesOnlyItsOwnLayer) {
    answer("MA", "{{MA5 = 1, MA10 = 1, MA20 = 1, MA40 = 1}}");
    const auto macd = layer("MACD", 1);
    EXPECT_FALSE(macd->datas().has_value());
    EXPECT_EQ(textOf(macd->attrStringWithIndex(0)), "none");
    // Updating without rows must still work and leave paths that exist but are empty, as the
    // checks below dereference them.
    macd->updateLayerWithRange({0, 1}, 1, -1);
    EXPECT_TRUE(macd->positiveLayer()->path()->isEmpty());
    EXPECT_TRUE(macd->aryLineLayer()[0]->path()->isEmpty());
    // Uses the same script folder, which shows that the failed indicator does not affect another
    // one.
    const auto ma = layer("MA", 1);
    ASSERT_TRUE(ma->datas().has_value());
    EXPECT_NE(textOf(ma->attrStringWithIndex(0)), "none");
}

TEST_F(IndexLayersTest, AResultThatIsNoListOfRowsIsNoData) {
    // A list whose entries are numbers and not rows.
    answer("RSI", "{1, 2, 3}");
    EXPECT_FALSE(layer("RSI", 3)->datas().has_value());
    // A single row that is not wrapped in a list.
    answer("RSI", "{RSI6 = 1}");
    EXPECT_FALSE(layer("RSI", 3)->datas().has_value());
}

TEST(IndexLayerNamesTest, LayersAreMadeByName) {
    for (const char* name : {"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI", "MAVOL"}) {
        const auto layer = BaseIndexLayer::layerWithName(name);
        ASSERT_NE(layer, nullptr) << name;
        // The code equals the name asked for, and no manager is needed to create a layer.
        EXPECT_EQ(layer->code(), name);
    }
    // An unknown name gives null, so a caller has to check before using the layer.
    EXPECT_EQ(BaseIndexLayer::layerWithName("MIKE"), nullptr);
}

}  // namespace

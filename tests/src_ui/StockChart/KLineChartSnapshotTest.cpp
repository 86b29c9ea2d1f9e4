/*
 * Renders charts into PNG files, reads them back and looks for the expected colours at the
 * expected places. The candles come from a JSON file with fixed data, so the pictures do not
 * depend on live quotes. One test assembles the volume bars, indicator layers and crosshair by
 * hand on a base chart; the other lets the finished candle chart place its indicators itself. Both
 * take a second picture with the indicator layers hidden, which shows that the colours found
 * earlier came from those layers. Areas and points are converted to window coordinates first,
 * because the picture is of the whole window.
 */
#include "StockChart/Charts/BaseStockChart.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"

#include "BuildPaths.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartPixelProbe.h"
#include "support/TemporaryFolder.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kWidth = 375;
// The width one candle takes up, gap included: the volume bars are drawn one point narrower, at 5.
constexpr double kCandleWidth = 6;
constexpr double kPriceHeight = 250;
// These two areas give a top and a height; their zero width is not used, since the layers take the
// width of the whole content.
const ui::Rect kVolumeArea(0, 260, 0, 70);
const ui::Rect kLowerArea(0, 340, 0, 80);

// The indicator settings' palette and the bar colours, as the indicators
// draw their lines and bars.
const ui::Color kLine0 = ui::Color::rgb255(215, 161, 104);
const ui::Color kLine1 = ui::Color::rgb255(115, 190, 222);
const ui::Color kLine2 = ui::Color::rgb255(62, 121, 202);
const ui::Color kLine3 = ui::Color::rgb255(110, 226, 121);
// The bar colours are expected with MACD; KDJ and RSI draw lines alone, and their areas must show
// neither colour.
const ui::Color kBarUp = ui::Color::rgb255(234, 82, 83);
const ui::Color kBarDown = ui::Color::rgb255(77, 166, 73);
// A line 1 pt long at scale 3 is three pixels; a drawn line crosses a pane.
constexpr std::size_t kDrawnPixels = 60;

class KLineChartSnapshotTest : public KeyWindowTest {
protected:
    // Parsing throws when the file is missing or is not valid JSON, so a test stops there instead
    // of drawing an empty chart.
    static std::vector<std::shared_ptr<KLineDataDTO>> fixedCandles() {
        std::ifstream in(std::string(VEXLIN_SOURCE_DIR) + "/tests/data/kline_candles.json");
        return KLineDataDTO::candlesWithJSON(nlohmann::ordered_json::parse(in));
    }

    // The window as written to a PNG at the screen's scale and read back.
    ui::ImagePtr writtenPicture(const std::string& name) {
        // Pending layout is carried out first, so the picture shows the frames as they now stand.
        window->layoutIfNeeded();
        const auto file = folder_.path() / (name + ".png");
        EXPECT_TRUE(window->writePng(file, 3));
        std::ifstream png(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        // Scale 3 is given again on reading, so the size comes back in points: 1125 by 2436 pixels
        // are 375 by 812.
        auto picture = ui::Image::fromData(bytes, 3);
        EXPECT_NE(picture, nullptr);
        if (picture) {
            EXPECT_EQ(picture->size(), (ui::Size{375, 812}));
        }
        // May be null. The ASSERT macros need a function that returns void, so the checks in here
        // let the run go on and the caller has to assert the pointer before using it.
        return picture;
    }

    // Whether each colour shows in the area (and each other one nowhere in it).
    static void expectColours(const ui::Image& picture, const ui::Rect& area, const std::vector<ui::Color>& drawn,
                              const std::vector<ui::Color>& absent) {
        const auto name = [](const ui::Color& colour) {
            return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
                   std::to_string(colour.blue) + ")";
        };
        for (const ui::Color& colour : drawn) {
            // Three pixels thick, a line reaches 60 pixels after 20 columns, less than 7 pt of its
            // length. Lines partly hidden by others still pass, while a few stray pixels do not.
            // An absent colour gets no such leeway: one pixel fails.
            EXPECT_GE(chartColourPixels(picture, area, colour), kDrawnPixels) << name(colour);
        }
        for (const ui::Color& colour : absent) EXPECT_EQ(chartColourPixels(picture, area, colour), 0u) << name(colour);
    }

    TemporaryFolder folder_;
};

// A rising bar is one whose close is above its open.
class RisingVolumeChart : public BaseStockChart {
public:
    // The views are set up after construction, when a shared_ptr already owns the chart and
    // overrides such as volumIsRed are in effect.
    static std::shared_ptr<RisingVolumeChart> create(const ui::Rect& frame) {
        std::shared_ptr<RisingVolumeChart> chart(new RisingVolumeChart(frame));
        chart->setupViews();
        return chart;
    }
    // Chooses the colour of a volume bar. A candle that closes where it opened does not count as
    // rising. The cast throws for a record of another type, so this chart takes KLineDataDTO
    // records.
    bool volumIsRed(const ChartRecord& record) const override {
        const auto& candle = dynamic_cast<const KLineDataDTO&>(record);
        return std::stod(candle.closePrice) > std::stod(candle.openPrice);
    }

private:
    using BaseStockChart::BaseStockChart;
};

TEST_F(KLineChartSnapshotTest, VolumeBarsIndicatorsAndCrosshairDraw) {
    const auto records = fixedCandles();
    ASSERT_EQ(records.size(), 120u);
    const std::vector<std::shared_ptr<KLineAbstract>> candles(records.begin(), records.end());
    const double contentWidth = kCandleWidth * static_cast<double>(candles.size());
    // The newest 60 of 120 candles, indices 60 to 119. The content is 120 * 6 = 720 wide and
    // scrolled by 720 - 375 = 345, so candle 60 begins at x 15 on screen and candle 119 ends at
    // the right edge.
    const ChartRange visible{candles.size() - 60, 60};

    const auto chart = RisingVolumeChart::create(ui::Rect(0, 100, kWidth, 430));
    // White matters later: the check of the gap between two volume bars looks for this colour.
    chart->setBackgroundColor(ui::Color::white());
    window->view()->addSubview(chart);
    chart->scrollView()->setContentSize({contentWidth, 430});
    chart->backScrollView()->setContentSize({contentWidth, 430});
    chart->scrollView()->setContentOffset({contentWidth - kWidth, 0});

    // Volume bars.
    DBarScaler& volumes = *chart->volumScaler();
    // The scaler works along the whole content, not the visible part, so a bar's place follows
    // from its candle's index and scrolling does not change it.
    volumes.rect = ui::Rect(0, 0, contentWidth, kVolumeArea.size.height);
    volumes.barWidth = kCandleWidth - 1;
    volumes.setObjAry(std::vector<std::shared_ptr<ChartRecord>>(records.begin(), records.end()),
                      [](const ChartRecord& r) { return dynamic_cast<const VolumeAbstract&>(r).ggVolume(); });
    double volumeMax = 0;
    double volumeMin = 0;
    getMax(volumes.lineObjAry(), volumeMax, volumeMin,
           [](const ChartRecord& r) { return dynamic_cast<const VolumeAbstract&>(r).ggVolume(); }, visible, 0);
    volumes.max = volumeMax;
    volumes.setAroundNumber(0);
    volumes.setMin(volumeMin);
    // Laying out the bars comes last, once the rectangle, bar width, records and both ends of the
    // scale are set.
    volumes.updateScalerWithRange(visible);
    chart->redVolumLayer()->setFillColor(KLineDataDTO::kRiseColor);
    chart->greenVolumLayer()->setFillColor(KLineDataDTO::kFallColor);
    chart->setVolumRect(ui::Rect(0, kVolumeArea.origin.y, contentWidth, kVolumeArea.size.height));
    chart->updateVolumLayer(visible);

    // MA over the price area, MACD in the lower area.
    double max = 0;
    double min = 0;
    std::size_t maxIndex = 0;
    std::size_t minIndex = 0;
    // The visible candles' price range is what MA starts from, because its lines share the price
    // area and its scale. The two index results are required by the call and not used further.
    getKLineMax(candles, max, min, maxIndex, minIndex, visible);
    const auto ma = BaseIndexLayer::layerWithName("MA");
    ma->setFrame(ui::Rect(0, 0, contentWidth, kPriceHeight));
    ma->setKLineArray(candles);
    // The values are computed before the layer is updated, since the update draws them.
    ma->getIndexWithRange(visible, max, min);
    ma->updateLayerWithRange(visible, max, min);
    chart->scrollView()->layer()->addSublayer(ma);

    // MACD has its area to itself, so its search starts from the constants for an empty range
    // instead of from prices, which would distort its scale.
    double lowerMax = kChartMaxSearchStart;
    double lowerMin = kChartMinSearchStart;
    const auto macd = BaseIndexLayer::layerWithName("MACD");
    macd->setFrame(ui::Rect(0, kLowerArea.origin.y, contentWidth, kLowerArea.size.height));
    macd->setKLineArray(candles);
    macd->getIndexWithRange(visible, lowerMax, lowerMin);
    macd->updateLayerWithRange(visible, lowerMax, lowerMin);
    chart->scrollView()->layer()->addSublayer(macd);
    ASSERT_TRUE(ma->datas().has_value());
    ASSERT_TRUE(macd->datas().has_value());
    // Eight characters: three spaces and "DIFF:". Index 100 lies within the visible candles, for
    // which the values were computed.
    EXPECT_EQ(macd->attrStringWithIndex(100)->string().substr(0, 8), "   DIFF:");

    // The titles of the bar under the crosshair, fixed over the scrolling content.
    const std::size_t selected = visible.location + 30;
    // Both pairs need the same type for the list to compile, which is why the first top is written
    // 2.0 and not 2.
    for (const auto& [layer, top] : {std::pair{ma, 2.0}, std::pair{macd, kLowerArea.origin.y}}) {
        auto title = std::make_shared<ui::ChartTextRenderer>();
        title->attributedText = layer->attrStringWithIndex(static_cast<int64_t>(selected));
        title->anchor = {0, top};
        chart->stringLayer()->addRenderer(title);
    }

    // The crosshair at the centre of a bar.
    const auto crosshair = CrissCrossQueryView::create(ui::Rect(0, 0, kWidth, kPriceHeight + 20));
    chart->addSubview(crosshair);
    crosshair->setHidden(false);
    crosshair->xAxisOffsetY = kPriceHeight + 2;
    crosshair->rightKLinePadding = 50;
    crosshair->setYString(candles[selected]->ggClose(), candles[selected]->ggKLineDateStr());
    // The centre of candle 90 is at 90.5 * 6 = 543 in the content; less the scroll offset of 345
    // that is x 198 in the crosshair's view, which does not scroll.
    crosshair->setCenterPoint({(static_cast<double>(selected) + 0.5) * kCandleWidth - (contentWidth - kWidth), 120});

    const auto picture = writtenPicture("kline_chart");
    ASSERT_NE(picture, nullptr);

    // What must be drawn, where the chart's own geometry puts it: the
    // tallest visible volume bar in the colour of its candle's direction,
    // and the crosshair's lines through its centre.
    const auto& bars = volumes.barRects();
    std::size_t tallest = visible.location;
    for (std::size_t i = visible.location; i < visible.end(); ++i) {
        // Bars are indexed by candle, not by place in the view. With equal heights the first one
        // stays chosen.
        if (bars[i].height() > bars[tallest].height()) tallest = i;
    }
    const ui::Point layerOrigin = chart->redVolumLayer()->frame().origin;
    // Bar rectangles are relative to the volume layer, so its origin is added before the scroll
    // view converts the point to the window, scroll offset included.
    const ui::Point barCentre = chart->scrollView()->convertPointTo(
        {layerOrigin.x + bars[tallest].midX(), layerOrigin.y + bars[tallest].midY()}, nullptr);
    const bool rising = chart->volumIsRed(*records[tallest]);
    EXPECT_TRUE(chartDrawsColourAt(*picture, barCentre, rising ? KLineDataDTO::kRiseColor : KLineDataDTO::kFallColor))
        << "volume bar " << tallest;
    // Bars 5 wide stand 6 apart, so half a point left of the bar is the middle of the 1 pt gap.
    // White there shows that the bars are not drawn too wide or run together.
    const double barLeft = barCentre.x - bars[tallest].width() / 2;
    EXPECT_TRUE(chartDrawsColourAt(*picture, {barLeft - 0.5, barCentre.y}, ui::Color::white())) << "the gap before it";

    const auto& vertical = *crosshair->xLine();
    const auto& horizontal = *crosshair->yLine();
    // The two sample points keep away from the crossing: this one is at height 30 while the
    // horizontal line is at 120, and the next is 30 to the right of the vertical line. A hit on
    // one line therefore cannot come from the other.
    const ui::Point onVertical = crosshair->convertPointTo({vertical.start.x, 30}, nullptr);
    EXPECT_TRUE(chartDrawsColourAt(*picture, onVertical, vertical.color, 0.15, 0.5)) << "the crosshair's vertical line";
    const ui::Point onHorizontal = crosshair->convertPointTo({vertical.start.x + 30, horizontal.start.y}, nullptr);
    EXPECT_TRUE(chartDrawsColourAt(*picture, onHorizontal, horizontal.color, 0.15, 0.5))
        << "the crosshair's horizontal line";

    // The indicators' lines in their areas, below the titles: MA's four over
    // the prices, MACD's two lines and its bars in the lower area; none of
    // their colours once the layers are off.
    const ui::Rect priceArea = chart->convertRectTo(ui::Rect(0, 20, kWidth, kPriceHeight - 20), nullptr);
    // Leaving out the top 20 pt keeps the title's text out of the count. The area starts at 360 in
    // the chart, well below the volume bars that end at 330, so their colours cannot be taken for
    // MACD's.
    const ui::Rect lowerArea =
        chart->convertRectTo(ui::Rect(0, kLowerArea.origin.y + 20, kWidth, kLowerArea.size.height - 20), nullptr);
    expectColours(*picture, priceArea, {kLine0, kLine1, kLine2, kLine3}, {});
    expectColours(*picture, lowerArea, {kLine0, kLine1, kBarUp, kBarDown}, {kLine2, kLine3});
    // The titles, volume bars and crosshair stay in place, so the second picture differs by the
    // indicator layers alone.
    ma->setHidden(true);
    macd->setHidden(true);
    const auto withoutIndicators = writtenPicture("kline_chart_without_indicators");
    ASSERT_NE(withoutIndicators, nullptr);
    expectColours(*withoutIndicators, priceArea, {}, {kLine0, kLine1, kLine2, kLine3});
    expectColours(*withoutIndicators, lowerArea, {}, {kLine0, kLine1, kLine2, kLine3, kBarUp, kBarDown});
}

// The candle chart draws the chosen main and lower indicators, each in its
// own area and in its own line colours, and no colour of a line it does not
// have there; with its layer off, none of them. MA and EMA, KDJ and RSI share
// their colours: the title line over each area names what is drawn there.
TEST_F(KLineChartSnapshotTest, TheChartDrawsEachIndicatorInItsArea) {
    struct Case {
        const char* main;
        const char* lower;
        const char* mainTitle;
        const char* lowerTitle;
        std::vector<ui::Color> mainLines;
        std::vector<ui::Color> mainAbsent;
        std::vector<ui::Color> lowerLines;
        std::vector<ui::Color> lowerAbsent;
    };
    // Three pairs cover the three main and three lower indicators. MA and EMA have four lines and
    // use up the line palette, so nothing is left for their absent list; BOLL has three and must
    // not show the fourth colour.
    const Case cases[] = {
        {"MA", "MACD", "   MA5:", "   DIFF:", {kLine0, kLine1, kLine2, kLine3}, {},
         {kLine0, kLine1, kBarUp, kBarDown}, {kLine2, kLine3}},
        {"EMA", "KDJ", "   EMA5:", "   K:", {kLine0, kLine1, kLine2, kLine3}, {},
         {kLine0, kLine1, kLine2}, {kLine3, kBarUp, kBarDown}},
        {"BOLL", "RSI", "   M:", "   RSI6:", {kLine0, kLine1, kLine2}, {kLine3},
         {kLine0, kLine1, kLine2}, {kLine3, kBarUp, kBarDown}},
    };
    const auto records = fixedCandles();
    window->view()->setBackgroundColor(ui::Color::white());
    const auto chart = KLineChart::create(ui::Rect(0, 100, kWidth, 430));
    chart->setBackgroundColor(ui::Color::white());
    window->view()->addSubview(chart);
    window->layoutIfNeeded();
    chart->setKLineArray(KLineChart::Candles(records.begin(), records.end()));
    chart->updateChart(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.main) + " and " + c.lower);
        // The same call takes main and lower names, and choosing one leaves the other area's
        // indicator as it was; the two title checks below depend on that.
        chart->setIndex(c.main);
        chart->setIndex(c.lower);
        chart->scrollChartToRightAnimated(false);
        // The areas left of the price strip, below each area's title line.
        const ui::Rect candles = chart->redLineLayer()->frame();
        const ui::Rect lower = chart->volumIndexLayer()->frame();
        // The layers' frames belong to the scrolling content, so their tops and heights are used
        // while the width comes from the visible part of the scroll view.
        const double visible = chart->scrollView()->bounds().width();
        const double lowerTitle = chart->lableVolumIndex()->frame().maxY();
        const ui::Rect mainArea = chart->convertRectTo(ui::Rect(0, candles.minY(), visible, candles.height()), nullptr);
        const ui::Rect lowerArea =
            chart->convertRectTo(ui::Rect(0, lowerTitle, visible, lower.maxY() - lowerTitle), nullptr);

        const auto picture = writtenPicture(std::string("kline_") + c.main + "_" + c.lower);
        ASSERT_NE(picture, nullptr);
        // Checked besides the colours because MA drawn in place of EMA, or RSI in place of KDJ,
        // would show the same ones.
        EXPECT_TRUE(chart->lableKLineIndex()->text().starts_with(c.mainTitle)) << chart->lableKLineIndex()->text();
        EXPECT_TRUE(chart->lableVolumIndex()->text().starts_with(c.lowerTitle)) << chart->lableVolumIndex()->text();
        expectColours(*picture, mainArea, c.mainLines, c.mainAbsent);
        expectColours(*picture, lowerArea, c.lowerLines, c.lowerAbsent);

        // No indicator occurs in two cases, so hiding these layers does not take away anything a
        // later case looks for.
        chart->kLineIndexLayer()->setHidden(true);
        chart->volumIndexLayer()->setHidden(true);
        const auto off = writtenPicture(std::string("kline_") + c.main + "_" + c.lower + "_off");
        ASSERT_NE(off, nullptr);
        // The colours that were just found must now be gone. Had the candles or the background
        // supplied them, they would still be here.
        expectColours(*off, mainArea, {}, c.mainLines);
        expectColours(*off, lowerArea, {}, c.lowerLines);
    }
}

}  // namespace

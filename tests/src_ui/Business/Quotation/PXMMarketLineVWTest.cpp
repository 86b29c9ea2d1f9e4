/*
 * Checks the small price line of a symbol: where its points lie, which colour it takes and when it
 * is drawn again. Numbers enter through setValues, or through setModel, which reads a symbol's
 * cached closes and picks the colour from its bid and previous close. The tests then read the
 * paths, colours and order of the layers. A new drawing makes new layers while a recolouring keeps
 * them, so comparing layer pointers tells the two apart.
 */
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"

#include "src_ui/KeyWindowTest.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<ui::Point>;

// The points a path passes through, in order (its closing element left out).
Points pointsOf(const std::shared_ptr<ui::ShapeLayer>& layer) {
    // Takes the first point of each element, which is enough for a path of moves and straight
    // lines. The layer must exist, so call this after something has been drawn.
    Points points;
    for (const auto& element : layer->path()->elements()) {
        if (element.kind != ui::BezierPath::Element::Kind::close) points.push_back(element.points[0]);
    }
    return points;
}

void expectPoints(const Points& actual, const Points& expected) {
    // The loop indexes both lists by the same number, so it must not run when the sizes differ.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
    }
}

// A 150 x 38 line on the default 375-point screen.
class PXMMarketLineVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        // The points depend on the size of the view, so it is placed and laid out before any
        // values arrive.
        line = PXMMarketLineVW::create(ui::Rect(0, 0, 150, 38));
        window->view()->addSubview(line);
        window->layoutIfNeeded();
    }

    static std::shared_ptr<PXMSymbolDTO> symbolWithCloses(const std::vector<std::string>& closes, const char* bid,
                                                          const char* yc) {
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->bid = bid;
        symbol->yc = yc;
        symbol->selectKlineCache = nlohmann::ordered_json::array();
        // The two inner pairs become one JSON object with the keys c and t. Closes are stored as
        // text, and the time is 0 because no check here looks at it.
        for (const auto& close : closes) symbol->selectKlineCache.push_back({{"c", close}, {"t", 0}});
        return symbol;
    }

    std::shared_ptr<PXMMarketLineVW> line;
};

TEST_F(PXMMarketLineVWTest, AZeroFrameTakesTheDefaultSize) {
    EXPECT_EQ(PXMMarketLineVW::create()->frame().size, (ui::Size{58, 27}));
}

TEST_F(PXMMarketLineVWTest, ThirtyRisingValuesSpanTheViewInsideTheInset) {
    std::vector<double> values;
    Points expected;
    for (int i = 0; i < 30; ++i) {
        // The step is the width divided by the number of values, 150 / 30 = 5, so the last point
        // lies at 145 and not at the right edge. Vertically the lowest value sits at 38 - 4 = 34
        // and the highest at 4, which leaves 30 points for the 29 steps between them.
        values.push_back(1 + i);
        expected.push_back({5.0 * i, 34 - 30.0 * i / 29});
    }
    line->setValues(values);
    expectPoints(pointsOf(line->lineShapeLayer()), expected);
    // The dashed line follows the latest value.
    EXPECT_NEAR(line->line()->frame().y(), 4, 1e-9);
    // The dashed line crosses the full width, past the last point at 145.
    EXPECT_DOUBLE_EQ(line->line()->frame().width(), 150);
}

TEST_F(PXMMarketLineVWTest, ShapesForFewOrEqualValues) {
    struct Case {
        const char* name;
        std::vector<double> values;
        Points line;
        Points area;  // then closed
    };
    // Two values give a step of 150 / 2 = 75. Equal values, or a single one, have no range to
    // scale by and lie at y = 0, outside the usual inset. The area starts in the lower left
    // corner, follows the line and ends in the lower right corner at x = 150, wherever the last
    // point is.
    const Case cases[] = {
        {"two values", {1, 2}, {{0, 34}, {75, 4}}, {{0, 38}, {0, 34}, {75, 4}, {150, 38}}},
        {"equal values along the top", {3, 3, 3}, {{0, 0}, {50, 0}, {100, 0}},
         {{0, 38}, {0, 0}, {50, 0}, {100, 0}, {150, 38}}},
        {"one value", {7}, {{0, 0}}, {{0, 38}, {0, 0}, {150, 38}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line->setValues(c.values);
        expectPoints(pointsOf(line->lineShapeLayer()), c.line);
        expectPoints(pointsOf(line->viewShareLayer()), c.area);
    }
}

TEST_F(PXMMarketLineVWTest, TheColourFollowsTheBidAgainstThePreviousClose) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* bid;
        const char* yc;
        ui::Color color;
    };
    const Case cases[] = {
        {"1.2", "1.20", theme.increasePriceColor},  // equal as decimals: rising
        {"1.3", "1.2", theme.increasePriceColor},
        {"1.1", "1.2", theme.decreasePriceColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bid) + " vs " + c.yc);
        line->setModel(symbolWithCloses({"1.1", "1.3", "1.2"}, c.bid, c.yc));
        EXPECT_EQ(line->values(), (std::vector<double>{1.1, 1.3, 1.2}));
        EXPECT_EQ(line->lineShapeLayer()->strokeColor(), c.color);
        // The area takes the line's colour at a tenth of its opacity, so both must change
        // together.
        EXPECT_EQ(line->viewShareLayer()->fillColor(), c.color.withAlpha(0.1));
    }
}

// Quotes change the symbol in place: the minute line it carries is read
// again only when it changed.
TEST_F(PXMMarketLineVWTest, AQuoteRecoloursTheDrawingAndNewClosesDrawItAnew) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto symbol = symbolWithCloses({"1.1", "1.3", "1.2"}, "1.3", "1.2");
    line->setModel(symbol);
    const auto drawn = line->lineShapeLayer();
    ASSERT_EQ(drawn->strokeColor(), theme.increasePriceColor);

    symbol->bid = "1.1";
    line->setModel(symbol);
    // The closes are the same, so the layers stay and just their colours change.
    EXPECT_EQ(line->lineShapeLayer(), drawn);
    EXPECT_EQ(drawn->strokeColor(), theme.decreasePriceColor);
    EXPECT_EQ(line->viewShareLayer()->fillColor(), theme.decreasePriceColor.withAlpha(0.1));

    // The symbol object is still the same one, so comparing pointers would miss this. The view has
    // to notice that the closes themselves differ from those it last read.
    symbol->selectKlineCache.push_back({{"c", "1.0"}, {"t", 0}});
    line->setModel(symbol);
    EXPECT_NE(line->lineShapeLayer(), drawn);
    EXPECT_EQ(line->values(), (std::vector<double>{1.1, 1.3, 1.2, 1.0}));

    // Values drawn directly give way to the symbol's closes again.
    line->setValues({5, 6});
    line->setModel(symbol);
    EXPECT_EQ(line->values(), (std::vector<double>{1.1, 1.3, 1.2, 1.0}));
}

// The broker's minute entries are outside input: one without a usable
// close is left out rather than drawn as a spike down to 0.
TEST_F(PXMMarketLineVWTest, EntriesWithoutAUsableCloseAreSkipped) {
    auto symbol = symbolWithCloses({"1.1"}, "1.3", "1.2");
    // Five entries have no usable close: a missing key, an empty text, a null, a text that is no
    // number, and a bare string where an object is expected. The last two are usable, so with the
    // first 1.1 three values remain, in their order.
    for (const auto& entry : {nlohmann::ordered_json{{"t", 0}}, nlohmann::ordered_json{{"c", ""}, {"t", 0}},
                              nlohmann::ordered_json{{"c", nullptr}, {"t", 0}},
                              nlohmann::ordered_json{{"c", "abc"}, {"t", 0}}, nlohmann::ordered_json("1.2"),
                              nlohmann::ordered_json{{"c", "1.3"}, {"t", 0}}, nlohmann::ordered_json{{"c", "0"}}}) {
        symbol->selectKlineCache.push_back(entry);
    }
    line->setModel(symbol);
    EXPECT_EQ(line->values(), (std::vector<double>{1.1, 1.3, 0})) << "a close of 0 is a close";
}

TEST_F(PXMMarketLineVWTest, EachDrawingReplacesBothLayersBeneathTheDashedLine) {
    line->setValues({1, 2, 3});
    // Holding the old layer keeps it alive, so a new layer cannot get the same address and the
    // count below is reliable.
    const auto firstLine = line->lineShapeLayer();
    line->setValues({3, 2, 1});
    const auto& sublayers = line->layer()->sublayers();
    EXPECT_EQ(std::count(sublayers.begin(), sublayers.end(), firstLine), 0);
    ASSERT_GE(sublayers.size(), 3u);
    // Order from back to front: the area, the line over it, and the dashed line last. New layers
    // have to go in beneath the dashed one, not on top.
    EXPECT_EQ(sublayers[0], line->viewShareLayer());
    EXPECT_EQ(sublayers[1], line->lineShapeLayer());
    EXPECT_EQ(sublayers.back(), line->line()->layer());
}

TEST_F(PXMMarketLineVWTest, ASymbolWithoutClosesClearsThePreviousSymbolsLine) {
    line->setModel(symbolWithCloses({"1", "2", "3"}, "3", "1"));
    ASSERT_NE(line->lineShapeLayer(), nullptr);
    // A reused row gets a symbol whose cached closes are empty.
    line->setModel(symbolWithCloses({}, "1", "1"));
    EXPECT_EQ(line->lineShapeLayer(), nullptr);
    EXPECT_EQ(line->viewShareLayer(), nullptr);
    EXPECT_EQ(line->layer()->sublayers().size(), 1u);  // only the dashed line's
    // With nothing to follow, the dashed line rests at half the height, 38 / 2 = 19.
    EXPECT_NEAR(line->line()->frame().y(), 19, 1e-9);
    line->setValues({2, 1});
    // An empty list given directly clears the drawing just as a symbol without closes does.
    line->setValues({});
    EXPECT_EQ(line->lineShapeLayer(), nullptr);
}

}  // namespace

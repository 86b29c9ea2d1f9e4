/*
 * Checks where a chart label's box lands and what the chart renderers leave in a bitmap. The box
 * tests measure the text themselves and compare the label's frame with that size plus the insets,
 * so they don't depend on exact glyph widths. The drawing tests render into small bitmaps at scale
 * 1 and read single pixels back, so a point in the code is a pixel in the image.
 */
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/text/AttributedString.h"
#include "ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ui::Color pixel(const ui::BitmapContext& bitmap, int x, int y) {
    // A coordinate outside the image reads as clear, so an alpha of 0 can also mean that the
    // bitmap was missed.
    return bitmap.makeImage()->colorAtPixel(x, y).value_or(ui::Color::clear());
}

bool near(const ui::Color& a, const ui::Color& b) {
    // 0.02 of the 0 to 1 range is about five steps of 255, which leaves room for rounding.
    return std::fabs(a.red - b.red) < 0.02 && std::fabs(a.green - b.green) < 0.02 && std::fabs(a.blue - b.blue) < 0.02 &&
           std::fabs(a.alpha - b.alpha) < 0.02;
}

ui::Size textSize(const ui::ChartTextRenderer& label) {
    return ui::TextLayout(ui::AttributedString(label.text, ui::TextAttributes{.font = label.font})).size();
}

struct AnchorCase {
    ui::Point ratio;
    double dx;  // in box widths
    double dy;  // in box heights
};

TEST(ChartTextRendererTest, TheAnchorRatioPlacesTheBox) {
    ui::ChartTextRenderer label;
    label.text = "1.2345";
    label.insets = {2, 3, 4, 5};
    label.anchor = {100, 50};
    const ui::Size text = textSize(label);
    // Insets run top, left, bottom, right: 3 + 5 widen the box by 8, and 2 + 4 make it 6 taller.
    const double width = text.width + 8;
    const double height = text.height + 6;
    // A ratio moves the box by (ratio - 1) / 2 of its size: 1 starts it at the anchor, 0 centres
    // it there and -1 ends it there.
    for (const AnchorCase& c : {AnchorCase{{1, 1}, 0, 0}, AnchorCase{{0, 0}, -0.5, -0.5}, AnchorCase{{-1, -1}, -1, -1},
                                AnchorCase{{0, 1}, -0.5, 0}, AnchorCase{{1, 0}, 0, -0.5}}) {
        label.anchorRatio = c.ratio;
        EXPECT_EQ(label.boxFrame(), ui::Rect(100 + c.dx * width, 50 + c.dy * height, width, height))
            << c.ratio.x << "," << c.ratio.y;
    }
}

TEST(ChartTextRendererTest, TheHorizontalRangeKeepsTheBoxInside) {
    ui::ChartTextRenderer label;
    label.text = "2024/03/15 10:30";
    label.anchorRatio = {0, 1};
    label.horizontalRange = ui::ChartTextRenderer::Range{0, 375};
    const double width = textSize(label).width;
    // Centred at 2 the box would begin left of 0, and at 374 it would end past 375, so both are
    // pushed back to the edge; at 200 it fits and stays centred.
    for (const auto& [x, left] : std::vector<std::pair<double, double>>{{2, 0}, {200, 200 - width / 2}, {374, 375 - width}}) {
        label.anchor = {x, 10};
        EXPECT_DOUBLE_EQ(label.boxFrame().origin.x, left) << x;
    }
}

TEST(ChartCanvasLayerTest, RenderersDrawInTheirOrder) {
    auto canvas = std::make_shared<ui::ChartCanvasLayer>();
    canvas->setFrame(ui::Rect(0, 0, 20, 20));
    auto red = std::make_shared<ui::ChartLineRenderer>();
    red->start = {0, 10};
    red->end = {20, 10};
    red->width = 4;
    red->color = ui::Color::rgb255(255, 0, 0);
    // A copy of the red line covers the same pixels, 8 to 12 down, so the colour at (10, 10) tells
    // which was drawn last.
    auto blue = std::make_shared<ui::ChartLineRenderer>(*red);
    blue->color = ui::Color::rgb255(0, 0, 255);
    canvas->addRenderer(red);
    canvas->addRenderer(blue);
    ASSERT_EQ(canvas->renderers().size(), 2u);

    ui::BitmapContext bitmap({20, 20}, 1);
    canvas->drawInContext(bitmap.context());
    EXPECT_TRUE(near(pixel(bitmap, 10, 10), ui::Color::rgb255(0, 0, 255)));
    EXPECT_EQ(pixel(bitmap, 10, 2).alpha, 0);

    canvas->removeRenderer(blue.get());
    ui::BitmapContext again({20, 20}, 1);
    canvas->drawInContext(again.context());
    EXPECT_TRUE(near(pixel(again, 10, 10), ui::Color::rgb255(255, 0, 0)));
}

TEST(ChartTextRendererTest, TheBoxIsFilledBehindTheText) {
    ui::ChartTextRenderer label;
    label.text = "8";
    label.fillColor = ui::Color::rgb255(68, 68, 68);
    label.textColor = ui::Color::white();
    // The padding of 6 on the left keeps column 1 free of the glyph, so that pixel shows the fill
    // alone.
    label.insets = {0, 6, 0, 6};
    label.anchor = {0, 0};
    ui::BitmapContext bitmap({40, 40}, 1);
    label.drawInContext(bitmap.context());
    EXPECT_TRUE(near(pixel(bitmap, 1, 2), ui::Color::rgb255(68, 68, 68)));
    label.text.clear();
    label.attributedText = ui::AttributedString("8", ui::TextAttributes{.foregroundColor = ui::Color::white()});
    ui::BitmapContext attributed({40, 40}, 1);
    label.drawInContext(attributed.context());
    EXPECT_TRUE(near(pixel(attributed, 1, 2), ui::Color::rgb255(68, 68, 68)));
    // With both kinds of text empty the label draws nothing, not even its fill.
    label.attributedText = ui::AttributedString();
    ui::BitmapContext empty({40, 40}, 1);
    label.drawInContext(empty.context());
    EXPECT_EQ(pixel(empty, 1, 2).alpha, 0);
}

}  // namespace

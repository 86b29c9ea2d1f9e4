/*
 * Checks that a dash line view makes its shape layer during layout, from the size of its frame,
 * and makes a new one when that size changes. The helper puts a line into the fixture's window and
 * lays the window out, so the layer can be read straight after. The second test builds its line by
 * hand, because it needs the moment before a frame is set.
 */
#include "StockChart/DashLine/PXMDashLineView.h"

#include "src_ui/KeyWindowTest.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

namespace {

class PXMDashLineViewTest : public KeyWindowTest {
protected:
    std::shared_ptr<PXMDashLineView> makeLine(const ui::Rect& frame, bool horizontal) {
        auto line = PXMDashLineView::dashLineViewWithMftSettleLineLength(2, 2, ui::Color::black(), ui::Color::clear(),
                                                                         horizontal);
        line->setFrame(frame);
        window->view()->addSubview(line);
        window->layoutIfNeeded();
        return line;
    }
};

TEST_F(PXMDashLineViewTest, DashesFillTheLineAlongItsDirection) {
    struct Case {
        ui::Rect frame;
        bool horizontal;
        double length;     // of the path
        double lineWidth;  // the view's thickness
        ui::Point position;
    };
    // The layer sits at half the line's length. Across it, the horizontal line expects the full
    // thickness (y is 1 of 1) and the vertical one half of it (x is 0.5 of 1).
    const Case cases[] = {
        {ui::Rect(0, 0, 300, 1), true, 300, 1, {150, 1}},
        {ui::Rect(50, 0, 1, 120), false, 120, 1, {0.5, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal);
        const auto line = makeLine(c.frame, c.horizontal);
        const auto& layer = line->shapeLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->lineDashPattern(), (std::vector<double>{2, 2}));
        EXPECT_DOUBLE_EQ(layer->lineWidth(), c.lineWidth);
        EXPECT_DOUBLE_EQ(layer->position().x, c.position.x);
        EXPECT_DOUBLE_EQ(layer->position().y, c.position.y);
        const ui::Rect path = layer->path()->bounds();
        EXPECT_DOUBLE_EQ(c.horizontal ? path.width() : path.height(), c.length);
        line->removeFromSuperview();
    }
}

TEST_F(PXMDashLineViewTest, ANewSizeReplacesTheLayer) {
    const auto line = PXMDashLineView::dashLineViewWithMftSettleLineLength(2, 2, ui::Color::black(),
                                                                          ui::Color::clear(), true);
    window->view()->addSubview(line);
    window->layoutIfNeeded();
    EXPECT_EQ(line->shapeLayer(), nullptr);  // never sized: nothing drawn

    line->setFrame(ui::Rect(0, 0, 100, 1));
    window->layoutIfNeeded();
    // This copy keeps the old layer alive after the view drops it, so its missing superlayer can
    // still be checked.
    const auto first = line->shapeLayer();
    ASSERT_NE(first, nullptr);
    line->setFrame(ui::Rect(0, 0, 200, 1));
    window->layoutIfNeeded();
    ASSERT_NE(line->shapeLayer(), first);
    EXPECT_EQ(first->superlayer(), nullptr);
    EXPECT_DOUBLE_EQ(line->shapeLayer()->path()->bounds().width(), 200);

    // The redraw takes effect at once, with no layout pass, and replaces the layer: a second
    // sublayer would mean the old dashes still show.
    line->redrawWithMftSettleLineLength(4, 1, ui::Color::white(), ui::Color::clear());
    EXPECT_EQ(line->shapeLayer()->lineDashPattern(), (std::vector<double>{4, 1}));
    EXPECT_EQ(line->layer()->sublayers().size(), 1u);
}

}  // namespace

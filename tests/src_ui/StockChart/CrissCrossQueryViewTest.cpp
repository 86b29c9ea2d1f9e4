/*
 * Checks the crosshair view and the data box it carries. A shown view with one tick is the common
 * start; tests then move the centre point and read back where the box, lines and labels landed.
 * The box remembers its side between moves, so the order of the placements matters. The last test
 * sizes the box by itself, from the number of rows it holds.
 */
#include "StockChart/DTO/TimeModel.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"
#include "StockChart/QueryView/QueryView.h"

#include "Extension/NSString+TextSize.h"
#include "ui/controls/Label.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/kit/ChartTextRenderer.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<CrissCrossQueryView> shownCrosshair() {
    auto view = CrissCrossQueryView::create(ui::Rect(0, 0, 375, 300));
    // The tick gives the box its rows and so its height, which the placement test reads before
    // moving anything.
    view->queryView()->setQueryData(TimeModel::tickWithJSON({{"c", "1.2300"}, {"t", 60000}}));
    view->setHidden(false);
    return view;
}

struct PlacementCase {
    double x;
    double boxX;
    bool animated;
};

TEST(CrissCrossQueryViewTest, TheBoxKeepsAwayFromTheFinger) {
    const auto view = shownCrosshair();
    const double boxHeight = view->queryView()->size().height;
    // The first placement goes to the left edge, not animated.
    view->setCenterPoint({200, 50});
    EXPECT_EQ(view->queryView()->frame(), ui::Rect(0, 0, 120, boxHeight));
    EXPECT_EQ(view->queryView()->layer()->animationForKey(CrissCrossQueryView::kBoxMoveAnimationKey), nullptr);
    // The view is 375 wide and the box 120, so its right-hand place is 375 - 120 = 255. The cases
    // run in sequence: 100 lies under the box at the left and sends it right, 200 is clear of it
    // and moves nothing, 300 lies under it at the right and sends it back, and 254 leaves it
    // there.
    for (const PlacementCase& c : {PlacementCase{100, 255, true}, PlacementCase{200, 255, false},
                                   PlacementCase{300, 0, true}, PlacementCase{254, 0, false}}) {
        // Old animations are removed so that one found afterwards was added by this placement.
        view->queryView()->layer()->removeAllAnimations();
        view->setCenterPoint({c.x, 50});
        EXPECT_EQ(view->queryView()->frame().origin.x, c.boxX) << c.x;
        EXPECT_EQ(view->queryView()->layer()->animationForKey(CrissCrossQueryView::kBoxMoveAnimationKey) != nullptr,
                  c.animated)
            << c.x;
    }
    // Hiding forgets the animation: the next placement is immediate again.
    view->setHidden(true);
    EXPECT_FALSE(view->isNeedAnimation);
    EXPECT_TRUE(view->cirssLayer()->renderers().empty());
    view->setHidden(false);
    view->setCenterPoint({100, 50});
    EXPECT_EQ(view->queryView()->frame().origin.x, 255);
    EXPECT_EQ(view->queryView()->layer()->animationForKey(CrissCrossQueryView::kBoxMoveAnimationKey), nullptr);
}

TEST(CrissCrossQueryViewTest, LinesAndLabelsFollowTheCentre) {
    const auto view = shownCrosshair();
    view->rightKLinePadding = 50;
    view->xAxisOffsetY = 202;
    view->setYString("1.23456", "2024/03/15 10:30");
    // Empty strings must leave the earlier texts in place.
    view->setYString("", "");
    EXPECT_EQ(view->yAxisLable()->text, "1.23456");
    EXPECT_EQ(view->xAxisLable()->text, "2024/03/15 10:30");
    EXPECT_EQ(view->cirssLayer()->renderers().size(), 4u);

    // The centre lies 25 points beyond the right edge. The vertical line is held at 375, while the
    // horizontal one ends at 375 - 50 = 325, short of the right padding.
    view->setCenterPoint({400, 80});
    EXPECT_EQ(view->xLine()->start, (ui::Point{375, 0}));
    EXPECT_EQ(view->xLine()->end, (ui::Point{375, 300}));
    EXPECT_EQ(view->yLine()->end, (ui::Point{325, 80}));
    EXPECT_EQ(view->yAxisLable()->anchor, (ui::Point{0, 80}));
    // The anchor follows the unclamped centre, half a point on; it is the label's box that is
    // pushed back inside.
    EXPECT_EQ(view->xAxisLable()->anchor, (ui::Point{400.5, 202}));
    // The time label stays inside the view.
    const ui::Rect label = view->xAxisLable()->boxFrame();
    EXPECT_EQ(label.origin.x + label.size.width, 375);
    EXPECT_EQ(label.origin.y, 202);
    // The price label hangs right of its anchor, centred on the line.
    const ui::Rect price = view->yAxisLable()->boxFrame();
    EXPECT_EQ(price.origin.x, 0);
    EXPECT_NEAR(price.origin.y + price.size.height / 2, 80, 1e-9);
}

TEST(CrissCrossQueryViewTest, TheChangeLabelAppearsOnlyWithText) {
    const auto view = shownCrosshair();
    view->setCenterPoint({200, 80});
    // Without a change text the move to y = 80 leaves this anchor at the origin.
    EXPECT_EQ(view->yRationLable()->anchor, (ui::Point{0, 0}));
    view->setYString("1.2", "10:30", "+1.25%");
    view->setCenterPoint({200, 90});
    EXPECT_EQ(view->yRationLable()->anchor, (ui::Point{342, 90}));
}

TEST(QueryViewTest, TheBoxSizeFollowsTheRows) {
    QueryView box;
    const double row = zt_sizeWithFont("1", box.textFont).height;
    box.setQueryData(nullptr);
    // No data leaves the bare margins. Each row then adds its height and 3 points, so two rows
    // make 6 + 2 * (row + 3) = 2 * row + 12.
    EXPECT_EQ(box.size(), (ui::Size{120, 6}));
    auto tick = TimeModel::tickWithJSON({{"c", "1.2300"}, {"t", 60000}});
    box.setQueryData(tick);
    EXPECT_EQ(box.size(), (ui::Size{120, 2 * row + 12}));
    EXPECT_EQ(box.getLableWithTag(0)->text(), " 价格");
    // Tags run in pairs, title then value, so tag 2 is the title of the second row. The value
    // drops the trailing zeros of "1.2300".
    EXPECT_EQ(box.getLableWithTag(1)->text(), "1.23");
    EXPECT_EQ(box.getLableWithTag(1)->frame(), ui::Rect(0, 3, 115, row));
    EXPECT_EQ(box.getLableWithTag(2)->frame().origin.y, 6 + row);
}

}  // namespace

#include "Util/Formview/PXMFormVW.h"

#include "Util/Formview/PXMFormCell.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/ImageView.h"
#include "Business/Common/View/PXMLabel.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;

class PXMFormVWTest : public KeyWindowTest {
protected:
    std::shared_ptr<PXMFormVW> shown(double width, std::vector<PXMFormVW::Row> rows) {
        auto form = PXMFormVW::initWithViewWidth(width, std::move(rows));
        window->view()->addSubview(form);
        window->layoutIfNeeded();
        return form;
    }
    // The colour of the drawn ruling at a point of the view, in points.
    static ui::Color rulingAt(const PXMFormVW& form, ui::Point point) {
        const double scale = ui::Screen::main().scale();
        const auto& image = form.backgroundImageView()->image();
        return *image->colorAtPixel(static_cast<int>(std::floor(point.x * scale)),
                                    static_cast<int>(std::floor(point.y * scale)));
    }
};

// A hairline falls across two pixel rows or columns, each half covered, so
// a pixel of the ruling is any clearly darker one; the paper is white.
bool inked(const ui::Color& color) { return color.red < 0.75 && color.green < 0.75 && color.blue < 0.75; }
bool paper(const ui::Color& color) { return color.red > 0.98 && color.green > 0.98 && color.blue > 0.98; }

TEST_F(PXMFormVWTest, RowsOfUnequalLengthShareTheLongestRowsColumns) {
    auto form = shown(300, {{"Rank", "Profit", "Reward"}, {"1st"}, {"2nd", "50 USD"}});
    EXPECT_EQ(form->rows(), 3);
    EXPECT_EQ(form->columns(), 3);
    EXPECT_EQ(form->itemWidth(), 100);
    EXPECT_EQ(form->itemHeights(), (std::vector<double>{50, 50, 50}));
    EXPECT_EQ(form->frame(), Rect(0, 0, 300, 150));
    expectRectNear(form->collection()->frame(), Rect(0, 0, 300, 150));
    // Short rows keep their texts in the first columns, under the ruling.
    const auto second = form->collection()->cellForItemAtIndexPath({2, 1});
    ASSERT_NE(second, nullptr);
    expectRectNear(second->frame(), Rect(100, 100, 100, 50));

    const auto cell = std::dynamic_pointer_cast<PXMFormCell>(form->collection()->cellForItemAtIndexPath({1, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), "1st");
    expectRectNear(cell->frame(), Rect(0, 50, 100, 50));
    EXPECT_EQ(form->collection()->cellForItemAtIndexPath({1, 1}), nullptr);
    const auto last = form->collection()->cellForItemAtIndexPath({0, 2});
    ASSERT_NE(last, nullptr);
    expectRectNear(last->frame(), Rect(200, 0, 100, 50));
}

TEST_F(PXMFormVWTest, ALongTextMakesItsRowTallEnoughToShowEveryLine) {
    const std::string rule =
        "Profits are counted on closed positions only, in the account currency, from Monday's open to Friday's close.";
    auto form = shown(240, {{"Rule", rule}, {"a", "b"}});
    const double tall = form->itemHeights().at(0);
    EXPECT_GT(tall, 50);
    EXPECT_EQ(form->itemHeights().at(1), 50);
    EXPECT_EQ(form->frame().height(), tall + 50);

    const auto cell = std::dynamic_pointer_cast<PXMFormCell>(form->collection()->cellForItemAtIndexPath({0, 1}));
    ASSERT_NE(cell, nullptr);
    expectRectNear(cell->textLabel()->frame(), Rect(0, 0, 120, tall));
    // The label, margins included, needs the whole row but for the point of the rule.
    const double needed = cell->textLabel()->sizeThatFits({120, 0}).height;
    EXPECT_LE(needed, tall);
    EXPECT_GE(needed, tall - 1.5);
}

TEST_F(PXMFormVWTest, TheRulingDividesEveryColumnAndAllButTheLastRow) {
    auto grid = shown(300, {{"a", "b", "c"}, {"d"}});
    // The inner vertical lines run through the short row too.
    EXPECT_TRUE(inked(rulingAt(*grid, {100, 75})));
    EXPECT_TRUE(inked(rulingAt(*grid, {200, 25})));
    EXPECT_TRUE(inked(rulingAt(*grid, {150, 50})));
    EXPECT_TRUE(paper(rulingAt(*grid, {50, 25})));
    EXPECT_TRUE(paper(rulingAt(*grid, {250, 75})));
    // The frame along the edges.
    EXPECT_TRUE(inked(rulingAt(*grid, {150, 0.1})));
    EXPECT_TRUE(inked(rulingAt(*grid, {299.9, 50})));

    auto single = shown(300, {{"only"}});
    EXPECT_TRUE(paper(rulingAt(*single, {150, 25})));
    EXPECT_TRUE(inked(rulingAt(*single, {150, 49.9})));  // the frame, not a rule
}

TEST_F(PXMFormVWTest, ATableWithoutTextsHasNoAreaAndDrawsNothing) {
    for (const auto& rows : {std::vector<PXMFormVW::Row>{}, std::vector<PXMFormVW::Row>{{}, {}}}) {
        auto form = shown(300, rows);
        EXPECT_EQ(form->columns(), 0);
        EXPECT_EQ(form->itemWidth(), 0);
        EXPECT_EQ(form->frame().height(), 0);
        EXPECT_EQ(form->backgroundImageView()->image(), nullptr);
        form->removeFromSuperview();
    }
}

}  // namespace

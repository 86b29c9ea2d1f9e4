/*
 * Checks where a stack view puts its arranged views and how large it wants to be. makeStack()
 * builds a stack of 300 by 50 points with a spacing of 10 and hands the views back through its
 * second parameter, in the order of the sizes. A test then sets the properties it is about, lets
 * layoutIfNeeded() place the views, and compares their frames with ones worked out by hand.
 */
#include "ui/controls/StackView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::Size;
using ui::StackView;
using ui::View;

// A view with a natural size of its own.
class SizedView : public View {
public:
    explicit SizedView(Size intrinsic) : intrinsic_(intrinsic) {}
    Size intrinsicContentSize() const override { return intrinsic_; }

private:
    Size intrinsic_;
};

// Stands for no natural length along one axis: {kNone, 10} has a height of 10 and leaves the width
// open.
constexpr double kNone = View::kNoIntrinsicMetric;

// Appends to views, so the caller passes an empty vector where expectFrames() is to compare it
// with a full list of frames.
std::shared_ptr<StackView> makeStack(const std::vector<Size>& sizes, std::vector<std::shared_ptr<View>>& views) {
    auto stack = std::make_shared<StackView>(Rect(0, 0, 300, 50));
    for (const Size& size : sizes) {
        views.push_back(std::make_shared<SizedView>(size));
        stack->addArrangedSubview(views.back());
    }
    stack->setSpacing(10);
    return stack;
}

void expectFrames(const std::vector<std::shared_ptr<View>>& views, const std::vector<Rect>& expected) {
    // Must stop the helper on a mismatch, as the loop indexes both lists by the size of the first.
    ASSERT_EQ(views.size(), expected.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE("view " + std::to_string(i));
        EXPECT_NEAR(views[i]->frame().x(), expected[i].x(), 1e-9);
        EXPECT_NEAR(views[i]->frame().y(), expected[i].y(), 1e-9);
        EXPECT_NEAR(views[i]->frame().width(), expected[i].width(), 1e-9);
        EXPECT_NEAR(views[i]->frame().height(), expected[i].height(), 1e-9);
    }
}

TEST(StackViewTest, DistributionsShareTheLengthAlongTheAxis) {
    using D = StackView::Distribution;
    struct Case {
        const char* name;
        D distribution;
        std::vector<Size> sizes;
        std::vector<Rect> frames;
    };
    // Two spacings leave 280 of the 300 points. In the shortage case the widths add up to 330, so
    // the last view loses 50 and gets 40. fillProportionally scales 40, 60 and 40, which make 140,
    // by 2. equalSpacing divides the 150 points the views leave into two gaps of 75, which puts
    // the second view at 115. Widths of 320 leave nothing for gaps, so the spacing of 10 stays and
    // the last view shrinks from 80 to 40.
    const Case cases[] = {
        {"fill: the view without a width takes the slack",
         D::fill,
         {{40, 20}, {kNone, 10}, {60, 30}},
         {{0, 0, 40, 50}, {50, 0, 180, 50}, {240, 0, 60, 50}}},
        {"fill: else the last view takes it",
         D::fill,
         {{40, 20}, {60, 30}, {50, 10}},
         {{0, 0, 40, 50}, {50, 0, 60, 50}, {120, 0, 180, 50}}},
        {"fill: a shortage comes off the last views",
         D::fill,
         {{40, 20}, {200, 30}, {90, 10}},
         {{0, 0, 40, 50}, {50, 0, 200, 50}, {260, 0, 40, 50}}},
        {"fillEqually",
         D::fillEqually,
         {{40, 20}, {60, 30}, {kNone, 10}},
         {{0, 0, 280.0 / 3, 50}, {280.0 / 3 + 10, 0, 280.0 / 3, 50}, {2 * 280.0 / 3 + 20, 0, 280.0 / 3, 50}}},
        {"fillProportionally",
         D::fillProportionally,
         {{40, 20}, {60, 30}, {40, 10}},
         {{0, 0, 80, 50}, {90, 0, 120, 50}, {220, 0, 80, 50}}},
        {"equalSpacing",
         D::equalSpacing,
         {{40, 20}, {60, 30}, {50, 10}},
         {{0, 0, 40, 50}, {115, 0, 60, 50}, {250, 0, 50, 50}}},
        {"equalSpacing keeps at least the spacing",
         D::equalSpacing,
         {{140, 20}, {100, 30}, {80, 10}},
         {{0, 0, 140, 50}, {150, 0, 100, 50}, {260, 0, 40, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<View>> views;
        auto stack = makeStack(c.sizes, views);
        stack->setDistribution(c.distribution);
        stack->layoutIfNeeded();
        expectFrames(views, c.frames);
    }
}

TEST(StackViewTest, AlignmentsPlaceTheViewsAcrossTheAxis) {
    using A = StackView::Alignment;
    struct Case {
        A alignment;
        std::vector<Rect> frames;
    };
    // The second view has no width and takes 300 - 40 - 10 = 250. Across the axis a height of 20
    // leaves 30 of the 50 points: center puts half of that, 15, above the view and trailing all of
    // it.
    const Case cases[] = {
        {A::fill, {{0, 0, 40, 50}, {50, 0, 250, 50}}},
        {A::leading, {{0, 0, 40, 20}, {50, 0, 250, 35}}},
        {A::center, {{0, 15, 40, 20}, {50, 7.5, 250, 35}}},
        {A::trailing, {{0, 30, 40, 20}, {50, 15, 250, 35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        std::vector<std::shared_ptr<View>> views;
        auto stack = makeStack({{40, 20}, {kNone, kNone}}, views);
        // A view without a breadth of its own keeps its frame's.
        views[1]->setFrame({0, 0, 0, 35});
        stack->setAlignment(c.alignment);
        stack->layoutIfNeeded();
        expectFrames(views, c.frames);
    }
}

TEST(StackViewTest, VerticalStackInsideMarginsLeavesHiddenViewsOut) {
    std::vector<std::shared_ptr<View>> views;
    auto stack = makeStack({{40, 20}, {60, 30}, {50, 10}}, views);
    stack->setFrame({0, 0, 100, 200});
    stack->setAxis(StackView::Axis::vertical);
    stack->setAlignment(StackView::Alignment::center);
    stack->setLayoutMargins({5, 10, 5, 10});
    stack->setLayoutMarginsRelativeArrangement(true);
    stack->setDistribution(StackView::Distribution::equalSpacing);
    views[1]->setHidden(true);
    stack->layoutIfNeeded();
    EXPECT_EQ(views[0]->frame(), Rect(30, 5, 40, 20));
    EXPECT_EQ(views[2]->frame(), Rect(25, 185, 50, 10));
    // The hidden view adds neither length nor spacing: 20 + 10 + 10 and margins of 10 make 50. The
    // set spacing counts here, not the wider gap of the layout.
    EXPECT_EQ(stack->intrinsicContentSize(), (Size{70, 50}));

    views[1]->setHidden(false);
    stack->setNeedsLayout();
    stack->layoutIfNeeded();
    // The gaps share what the views leave: (190 - 60) / 2.
    EXPECT_EQ(views[1]->frame(), Rect(20, 5 + 20 + 65, 60, 30));
    EXPECT_EQ(stack->intrinsicContentSize(), (Size{80, 20 + 30 + 10 + 20 + 10}));
}

TEST(StackViewTest, ArrangedViewsComeAndGo) {
    std::vector<std::shared_ptr<View>> views;
    auto stack = makeStack({{40, 20}, {60, 30}}, views);
    EXPECT_EQ(stack->subviews().size(), 2u);
    auto first = std::make_shared<SizedView>(Size{10, 10});
    stack->insertArrangedSubview(first, 0);
    EXPECT_EQ(stack->arrangedSubviews().front(), first);

    // Leaving the line keeps the view on screen; leaving the stack takes it out of the line.
    stack->removeArrangedSubview(views[0].get());
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
    EXPECT_EQ(views[0]->superview(), stack);
    views[1]->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews(), std::vector<std::shared_ptr<View>>{first});
    // The view taken out of the line is still a subview, yet it no longer counts, and a single
    // view brings no spacing.
    EXPECT_EQ(stack->intrinsicContentSize(), (Size{10, 10}));
}

}  // namespace

/*
 * Builds small view trees, ties their views together with constraints, lays them out and compares
 * the resulting frames with values worked out by hand or from the labels' own measurements. Most
 * tests share one order: add the views to the tree, activate the constraints, call layoutIfNeeded
 * on the top view, then read frames, which are in the superview's coordinates. Several then change
 * one input, such as a constant, a priority, a text or a frame, and lay out again, so that
 * updating an existing layout is tested as well as the first one. The parameterized suites run one
 * body over a table of numbers. Tests about contradictions, open positions or refused constraints
 * also count the recorded warnings.
 */
#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "ui/controls/Label.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/text/Font.h"
#include "ui/view/Renderer.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using layout_test::ContentView;
using layout_test::expectFrame;
using layout_test::LogRecorder;
using ui::Label;
using ui::LayoutAxis;
using ui::LayoutConstraint;
using ui::LayoutPriority;
using ui::Rect;
using ui::Size;
using ui::View;
using Constraints = std::vector<std::shared_ptr<LayoutConstraint>>;

constexpr const char* kLongText =
    "Your margin level has fallen below the required level. Add funds or close positions to avoid a stop out "
    "of your open trades.";

// Changes the object passed in and returns the same pointer, so that a constraint can get its
// priority inside the list given to activate. The callers here use it before activation.
std::shared_ptr<LayoutConstraint> withPriority(std::shared_ptr<LayoutConstraint> constraint, double priority) {
    constraint->setPriority(priority);
    return constraint;
}

// A screen-sized top view laid out by its frame, as a window's root view is.
class AutoLayoutTest : public ::testing::Test {
protected:
    // Switches off the translation of the autoresizing mask, so that the view's frame is not
    // turned into constraints. Position and size must then come from the constraints a test adds
    // or from the view's content. Extra arguments go to the view's constructor, such as the
    // content size of a ContentView.
    template <class ViewType = View, class... Arguments>
    std::shared_ptr<ViewType> addConstrained(View& parent, Arguments&&... arguments) {
        auto view = std::make_shared<ViewType>(std::forward<Arguments>(arguments)...);
        ui::setTranslatesAutoresizingMaskIntoConstraints(*view, false);
        parent.addSubview(view);
        return view;
    }
    // Measures from the root's edges, even for a view deeper in the tree, and leaves width and
    // height to the caller. The two constraints do nothing until the caller activates them.
    Constraints pinTopLeft(View& view, double x, double y) {
        return {ui::leftAnchor(view).constraintEqualTo(ui::leftAnchor(*root), x),
                ui::topAnchor(view).constraintEqualTo(ui::topAnchor(*root), y)};
    }

    // Keeps the default mask translation, so its frame is an input to the layout: a view pinned 15
    // from both sides is 375 - 30 = 345 wide.
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 375, 812));
};

TEST_F(AutoLayoutTest, CardFollowsTheHeightOfTheLabelsStackedInIt) {
    auto card = addConstrained(*root);
    auto title = addConstrained<Label>(*card);
    title->setText("Margin call");
    auto body = addConstrained<Label>(*card);
    // Zero lifts the limit on lines, so the long text can wrap and the label's height depends on
    // its width.
    body->setNumberOfLines(0);
    body->setText(kLongText);
    // The vertical constraints form an unbroken chain from the card's top through title and body
    // to its bottom. No constraint states the card's height, so it has to come from the labels.
    // The title's right edge is only bounded, which lets it keep its natural width.
    LayoutConstraint::activate({
        ui::leftAnchor(*card).constraintEqualTo(ui::leftAnchor(*root), 15),
        ui::rightAnchor(*card).constraintEqualTo(ui::rightAnchor(*root), -15),
        ui::topAnchor(*card).constraintEqualTo(ui::topAnchor(*root), 100),
        ui::topAnchor(*title).constraintEqualTo(ui::topAnchor(*card), 12),
        ui::leftAnchor(*title).constraintEqualTo(ui::leftAnchor(*card), 12),
        ui::rightAnchor(*title).constraintLessThanOrEqualTo(ui::rightAnchor(*card), -12),
        ui::topAnchor(*body).constraintEqualTo(ui::bottomAnchor(*title), 8),
        ui::leftAnchor(*body).constraintEqualTo(ui::leftAnchor(*card), 12),
        ui::rightAnchor(*body).constraintEqualTo(ui::rightAnchor(*card), -12),
        ui::bottomAnchor(*card).constraintEqualTo(ui::bottomAnchor(*body), 12),
    });

    // The card gets 375 - 15 - 15 = 345 in width, and the body 345 - 12 - 12 = 321.
    root->layoutIfNeeded();

    const Size titleSize = title->intrinsicContentSize();
    // The body wraps at the card's width less its insets.
    const double bodyHeight = body->sizeThatFits({321, 0}).height;
    // Makes sure the text really wraps to several lines. With a body of one line the height checks
    // below would pass without showing that wrapping reaches the card.
    ASSERT_GT(bodyHeight, 2 * titleSize.height);
    expectFrame(*title, {12, 12, titleSize.width, titleSize.height});
    expectFrame(*body, {12, 20 + titleSize.height, 321, bodyHeight});
    expectFrame(*card, {15, 100, 345, 12 + titleSize.height + 8 + bodyHeight + 12});

    // No constraint changes here: the new text alone has to make the next layout measure the body
    // again and shrink the card.
    body->setText("Funds added");
    root->layoutIfNeeded();
    const double shortHeight = body->sizeThatFits({321, 0}).height;
    EXPECT_LT(shortHeight, bodyHeight);
    expectFrame(*card, {15, 100, 345, 12 + titleSize.height + 8 + shortHeight + 12});
}

// Priorities for two rival widths of the same view, 100 for narrow and 200 for wide. The expected
// width is that of the winner.
struct PriorityCase {
    double narrowPriority;
    double widePriority;
    double expectedWidth;
};

class PriorityConflictTest : public AutoLayoutTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(PriorityConflictTest, TheHigherPriorityWinsAndSwappingThemSwapsTheResult) {
    const PriorityCase& c = GetParam();
    auto view = addConstrained(*root);
    auto narrow = withPriority(ui::widthAnchor(*view).constraintEqualToConstant(100), c.narrowPriority);
    auto wide = withPriority(ui::widthAnchor(*view).constraintEqualToConstant(200), c.widePriority);
    LayoutConstraint::activate(pinTopLeft(*view, 0, 0));
    // Both widths are active at once, and they can't both hold. The height has no rival, so the
    // priorities decide nothing but the width.
    LayoutConstraint::activate({narrow, wide, ui::heightAnchor(*view).constraintEqualToConstant(20)});

    root->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(view->frame().width(), c.expectedWidth);

    // The swap below is made on active constraints. It is skipped where it would turn a required
    // constraint into an optional one or the reverse, so such a case checks the first layout
    // alone.
    if (c.narrowPriority == LayoutPriority::required || c.widePriority == LayoutPriority::required) return;
    narrow->setPriority(c.widePriority);
    wide->setPriority(c.narrowPriority);
    root->layoutIfNeeded();
    // The two widths add up to 300, so the other one is 300 less the expected one: where 100 won
    // before, 200 must win now.
    EXPECT_DOUBLE_EQ(view->frame().width(), 300 - c.expectedWidth);
}

// The pairs 999 with 998 and 1 with 2 show that a difference of one decides, near either end of
// the range. The stronger constraint holds in full, with no compromise such as 150.
INSTANTIATE_TEST_SUITE_P(Priorities, PriorityConflictTest,
                         ::testing::Values(PriorityCase{750, 250, 100}, PriorityCase{250, 750, 200},
                                           PriorityCase{999, 998, 100}, PriorityCase{1, 2, 200},
                                           PriorityCase{LayoutPriority::required, 999, 100}));

// The root's width for the second layout and the width the view must then have.
struct InequalityCase {
    double rootWidth;
    double expectedWidth;
};

class InequalityTest : public AutoLayoutTest, public ::testing::WithParamInterface<InequalityCase> {};

// The view would be 500 wide, may not come closer than 20 to the root's
// sides (at 999), and is never below 100 (required).
TEST_P(InequalityTest, BoundsHoldInTheOrderOfTheirPriorities) {
    auto view = addConstrained(*root);
    LayoutConstraint::activate(pinTopLeft(*view, 20, 0));
    // An optional equality that can't hold still pulls the width as near to 500 as the stronger
    // bounds allow. Without that pull the width would be open anywhere between its lower and upper
    // bound.
    LayoutConstraint::activate({
        withPriority(ui::widthAnchor(*view).constraintEqualToConstant(500), 500),
        withPriority(ui::rightAnchor(*view).constraintLessThanOrEqualTo(ui::rightAnchor(*root), -20), 999),
        ui::widthAnchor(*view).constraintGreaterThanOrEqualToConstant(100),
        ui::heightAnchor(*view).constraintEqualToConstant(44),
    });
    // Lays out once at the fixture's width of 375, so that the result below comes from updating a
    // finished layout after the root's frame changes.
    root->layoutIfNeeded();

    root->setFrame({0, 0, GetParam().rootWidth, 812});
    root->layoutIfNeeded();

    expectFrame(*view, {20, 0, GetParam().expectedWidth, 44});
}

// With the left edge at 20, a root of 375 allows a right edge of 355, so the width is 335. A root
// of 600 allows 560, and the wanted 500 fits. A root of 120 allows 80, below the required 100, so
// the bound at 999 gives way and the width is 100.
INSTANTIATE_TEST_SUITE_P(RootWidths, InequalityTest,
                         ::testing::Values(InequalityCase{375, 335}, InequalityCase{600, 500},
                                           InequalityCase{120, 100}));

// One layout rule with the frame it must produce. The name becomes part of the test's name, so
// GoogleTest needs it to be unique and made of letters, digits or underscores.
struct MultiplierCase {
    std::string name;
    // A function and not a ready list, because the views it ties together don't exist until the
    // test body runs.
    std::function<Constraints(View& view, View& root)> constraints;
    Rect expected;
};

class MultiplierTest : public AutoLayoutTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(MultiplierTest, ScalesTheSecondItem) {
    auto view = addConstrained(*root);
    LayoutConstraint::activate(GetParam().constraints(*view, *root));
    root->layoutIfNeeded();
    expectFrame(*view, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Multipliers, MultiplierTest,
    ::testing::Values(
        MultiplierCase{"HalfTheRootsWidth",
                       [](View& view, View& root) -> Constraints {
                           // Multiplier first, then constant: 375 * 0.5 + 0 = 187.5.
                           return {ui::widthAnchor(view).constraintEqualTo(ui::widthAnchor(root), 0.5, 0),
                                   ui::heightAnchor(view).constraintEqualToConstant(10),
                                   ui::leftAnchor(view).constraintEqualTo(ui::leftAnchor(root)),
                                   ui::topAnchor(view).constraintEqualTo(ui::topAnchor(root))};
                       },
                       {0, 0, 187.5, 10}},
        MultiplierCase{"AspectRatioWithConstant",
                       [](View& view, View& root) -> Constraints {
                           // The constant is added after scaling: 200 * 0.25 + 6 = 56. Adding it
                           // first would give 51.5. Both anchors belong to the same view, so its
                           // height follows its own width.
                           return {ui::widthAnchor(view).constraintEqualToConstant(200),
                                   ui::heightAnchor(view).constraintEqualTo(ui::widthAnchor(view), 0.25, 6),
                                   ui::leftAnchor(view).constraintEqualTo(ui::leftAnchor(root)),
                                   ui::topAnchor(view).constraintEqualTo(ui::topAnchor(root))};
                       },
                       {0, 0, 200, 56}},
        MultiplierCase{"CentredWithAtMostAThirdOfTheHeight",
                       [](View& view, View& root) -> Constraints {
                           // The height wants 1000 at priority 500 and is held at a third of the
                           // root's, 812 / 3 or about 270.67. Centring then puts the top at 406
                           // less half of that, about 270.67, and the left edge at 187.5 - 50 =
                           // 137.5.
                           return {ui::widthAnchor(view).constraintEqualToConstant(100),
                                   ui::heightAnchor(view).constraintLessThanOrEqualTo(ui::heightAnchor(root), 1.0 / 3,
                                                                                      0),
                                   withPriority(ui::heightAnchor(view).constraintEqualToConstant(1000), 500),
                                   ui::centerXAnchor(view).constraintEqualTo(ui::centerXAnchor(root)),
                                   ui::centerYAnchor(view).constraintEqualTo(ui::centerYAnchor(root))};
                       },
                       {137.5, 406 - 812.0 / 6, 100, 812.0 / 3}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(AutoLayoutTest, ConstantChangesMoveTheViewsThatFollow) {
    auto first = addConstrained(*root);
    auto second = addConstrained(*root);
    auto third = addConstrained(*root);
    // Kept in a variable because the test changes this gap later. The gap between second and third
    // stays at 8 throughout.
    auto spacing = ui::topAnchor(*second).constraintEqualTo(ui::bottomAnchor(*first), 8);
    LayoutConstraint::activate(pinTopLeft(*first, 0, 10));
    LayoutConstraint::activate({spacing, ui::topAnchor(*third).constraintEqualTo(ui::bottomAnchor(*second), 8)});
    // The same height, left edge and width for the three rows, so that they differ in their
    // vertical position alone.
    for (const auto& row : {first, second, third}) {
        LayoutConstraint::activate({ui::heightAnchor(*row).constraintEqualToConstant(30),
                                    ui::leftAnchor(*row).constraintEqualTo(ui::leftAnchor(*root)),
                                    ui::widthAnchor(*row).constraintEqualTo(ui::widthAnchor(*root))});
    }
    root->layoutIfNeeded();
    // The first row spans 10 to 40, the second 48 to 78, so the third starts at 86.
    expectFrame(*third, {0, 86, 375, 30});

    // The third row isn't named by this constraint. It moves because it hangs from the second,
    // which now spans 60 to 90.
    spacing->setConstant(20);
    root->layoutIfNeeded();

    expectFrame(*second, {0, 60, 375, 30});
    expectFrame(*third, {0, 98, 375, 30});
    EXPECT_TRUE(spacing->isActive());

    // A constant set while inactive applies on activation.
    spacing->setActive(false);
    spacing->setConstant(0);
    spacing->setActive(true);
    root->layoutIfNeeded();
    // With no gap the second row spans 40 to 70, so the third starts at 78. A result of 98 would
    // mean that the constant set while inactive was lost.
    expectFrame(*third, {0, 78, 375, 30});
}

// The bottom of each line of ink (text without descenders) of a view drawn on
// white, in its superview's coordinates: where the lines' baselines lie.
std::vector<double> inkLineBottoms(const View& view) {
    const auto image = ui::Renderer::snapshot(view);
    cairo_surface_t* surface = image->surface();
    // Completes pending drawing, which cairo asks for before the pixels of a surface are read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    std::vector<double> bottoms;
    bool inLine = false;
    // Runs one row past the image. That row counts as blank, so a line of ink touching the bottom
    // edge is still closed and recorded.
    for (int y = 0; y <= height; ++y) {
        bool inked = false;
        // Stops at the first inked pixel of the row. The test of y against the height keeps the
        // extra last row from being read.
        for (int x = 0; y < height && x < width && !inked; ++x) inked = ui::test::isInk(surface, x, y);
        // Here y is the first blank row under the ink, which is the lower edge of the last inked
        // row. Dividing by the scale turns pixels into points: at scale 3, row 60 lies 20 points
        // below the view's top.
        if (inLine && !inked) bottoms.push_back(view.frame().y() + y / image->scale());
        inLine = inked;
    }
    return bottoms;
}

TEST_F(AutoLayoutTest, TextAlignedByBaselinesSitsOnOneLine) {
    using AnchorOf = ui::LayoutYAxisAnchor (*)(View&);
    // Pairs a baseline anchor with the line of the two-line label on which it must lie.
    struct Case {
        const char* name;
        AnchorOf anchor;
        std::size_t line;  // of the two-line label
    };
    const Case cases[] = {{"first", ui::firstBaselineAnchor, 0}, {"last", ui::lastBaselineAnchor, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own top view, so no view or constraint of the first case takes part
        // in the second.
        auto screen = std::make_shared<View>(Rect(0, 0, 375, 300));
        auto lines = addConstrained<Label>(*screen);
        lines->setNumberOfLines(0);
        lines->setFont(ui::Font::system(13));
        // The letter H has no descender, so the lower edge of its ink marks the baseline. The line
        // break gives the label two baselines to tell apart.
        lines->setText("HHH\nHHH");
        auto large = addConstrained<Label>(*screen);
        large->setFont(ui::Font::system(34));
        large->setText("HHH");
        for (const auto& label : {lines, large}) label->setBackgroundColor(ui::Color::white());
        auto box = addConstrained<ContentView>(*screen, Size{10, 10});
        // Neither the large label nor the box has a constraint on its top or bottom edge. Their
        // vertical positions come from the baselines alone, and the box is tied to the large
        // label, so an error there would carry over to it.
        LayoutConstraint::activate({
            ui::leftAnchor(*lines).constraintEqualTo(ui::leftAnchor(*screen), 20),
            ui::topAnchor(*lines).constraintEqualTo(ui::topAnchor(*screen), 40),
            ui::leftAnchor(*large).constraintEqualTo(ui::rightAnchor(*lines), 10),
            c.anchor(*large).constraintEqualTo(c.anchor(*lines)),
            ui::leftAnchor(*box).constraintEqualTo(ui::rightAnchor(*large), 10),
            ui::lastBaselineAnchor(*box).constraintEqualTo(c.anchor(*large)),
        });
        screen->layoutIfNeeded();

        const auto lineBottoms = inkLineBottoms(*lines);
        // Also guards the indexing below, where the second case reads element 1.
        ASSERT_EQ(lineBottoms.size(), 2u);
        const double baseline = lineBottoms[c.line];
        // Within a pixel or so at scale 3; the bottom edges lie a descender apart.
        const auto largeBottoms = inkLineBottoms(*large);
        ASSERT_EQ(largeBottoms.size(), 1u);
        EXPECT_NEAR(largeBottoms[0], baseline, 0.5);
        // Rules out that the bottom edges were aligned in place of the baselines: the large label
        // must reach more than 5 points below the shared line.
        EXPECT_GT(large->frame().maxY(), baseline + 5);
        // A view without text has its baselines at its bottom edge.
        EXPECT_NEAR(box->frame().maxY(), baseline, 0.5);

        // Larger text keeps writing on the same line.
        large->setFont(ui::Font::system(48));
        // The two-line label is unchanged, so the baseline measured before still applies. The
        // larger label has to move its top up to keep its text on it.
        screen->layoutIfNeeded();
        EXPECT_NEAR(inkLineBottoms(*large).at(0), baseline, 0.5);
        EXPECT_NEAR(box->frame().maxY(), baseline, 0.5);
    }
}

// The two views are naturally 100 and 80 wide with a gap of 10 between them, 190 in all. A row of
// 300 leaves 110 to hand out, where hugging decides; a row of 150 lacks 40, where compression
// resistance decides.
struct ContentPriorityCase {
    std::string name;
    double rowWidth;
    double leftHugging, rightHugging;
    double leftCompression, rightCompression;
    double expectedLeftWidth, expectedRightWidth;
};

class ContentPriorityTest : public AutoLayoutTest, public ::testing::WithParamInterface<ContentPriorityCase> {};

// Two labels side by side fill a row: the one that hugs less stretches, the
// one that resists less is squeezed.
TEST_P(ContentPriorityTest, DecidesWhichLabelGivesWay) {
    const ContentPriorityCase& c = GetParam();
    auto row = addConstrained(*root);
    auto left = addConstrained<ContentView>(*row, Size{100, 20});
    auto right = addConstrained<ContentView>(*row, Size{80, 20});
    ui::setContentHuggingPriority(*left, c.leftHugging, LayoutAxis::horizontal);
    ui::setContentHuggingPriority(*right, c.rightHugging, LayoutAxis::horizontal);
    ui::setContentCompressionResistancePriority(*left, c.leftCompression, LayoutAxis::horizontal);
    ui::setContentCompressionResistancePriority(*right, c.rightCompression, LayoutAxis::horizontal);
    LayoutConstraint::activate(pinTopLeft(*row, 0, 0));
    // The row's ends and the gap are required, so one of the views has to leave its natural width.
    // Centring puts views 20 high at (44 - 20) / 2 = 12.
    LayoutConstraint::activate({
        ui::widthAnchor(*row).constraintEqualToConstant(c.rowWidth),
        ui::heightAnchor(*row).constraintEqualToConstant(44),
        ui::leftAnchor(*left).constraintEqualTo(ui::leftAnchor(*row)),
        ui::leftAnchor(*right).constraintEqualTo(ui::rightAnchor(*left), 10),
        ui::rightAnchor(*right).constraintEqualTo(ui::rightAnchor(*row)),
        ui::centerYAnchor(*left).constraintEqualTo(ui::centerYAnchor(*row)),
        ui::centerYAnchor(*right).constraintEqualTo(ui::centerYAnchor(*row)),
    });

    root->layoutIfNeeded();

    expectFrame(*left, {0, 12, c.expectedLeftWidth, 20});
    expectFrame(*right, {c.expectedLeftWidth + 10, 12, c.expectedRightWidth, 20});
}

// The left view takes the spare 110 and becomes 210 when it hugs at 250 against 251; in the second
// case the right one becomes 80 + 110 = 190. In the narrow row the 40 missing come off the view
// that resists less: 80 - 40 = 40 on the right, or 100 - 40 = 60 on the left. The equal hugging
// priorities of the narrow cases don't matter there, since no view grows.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContentPriorityTest,
    ::testing::Values(ContentPriorityCase{"LeftStretches", 300, 250, 251, 750, 750, 210, 80},
                      ContentPriorityCase{"RightStretches", 300, 260, 250, 750, 750, 100, 190},
                      ContentPriorityCase{"RightIsSqueezed", 150, 250, 250, 750, 749, 100, 40},
                      ContentPriorityCase{"LeftIsSqueezed", 150, 250, 250, 700, 750, 60, 80}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(AutoLayoutTest, FittingSizeOfASelfSizingCellFollowsItsWidthAndLeavesItsFrame) {
    // A cell's content view is laid out by its frame; its labels by constraints.
    auto content = std::make_shared<View>(Rect(0, 0, 320, 44));
    auto title = addConstrained<Label>(*content);
    title->setText("EURUSD");
    auto detail = addConstrained<Label>(*content);
    detail->setNumberOfLines(0);
    detail->setText(kLongText);
    // The chain from the content's top to its bottom is what carries the labels' heights into the
    // fitting height. The left and right constraints on the detail label fix the width at which it
    // wraps.
    LayoutConstraint::activate({
        ui::topAnchor(*title).constraintEqualTo(ui::topAnchor(*content), 10),
        ui::leftAnchor(*title).constraintEqualTo(ui::leftAnchor(*content), 15),
        ui::topAnchor(*detail).constraintEqualTo(ui::bottomAnchor(*title), 4),
        ui::leftAnchor(*detail).constraintEqualTo(ui::leftAnchor(*content), 15),
        ui::rightAnchor(*detail).constraintEqualTo(ui::rightAnchor(*content), -15),
        ui::bottomAnchor(*detail).constraintEqualTo(ui::bottomAnchor(*content), -10),
    });

    // The width is required, so 375 is taken as given. The height of 0 has the low fitting
    // priority: it pulls the content together as far as the labels let it.
    const Size wide = ui::systemLayoutSizeFittingSize(*content, {375, 0}, LayoutPriority::required,
                                                      LayoutPriority::fittingSizeLevel);
    // Measures the same tree again at another width, so a wrapping width kept from the first call
    // would show up as a wrong height.
    const Size narrow = ui::systemLayoutSizeFittingSize(*content, {250, 0}, LayoutPriority::required,
                                                        LayoutPriority::fittingSizeLevel);

    const double titleHeight = title->intrinsicContentSize().height;
    EXPECT_DOUBLE_EQ(wide.width, 375);
    // The detail label has the given width less 15 on both sides: 345 of 375 here, and 220 of 250
    // below.
    EXPECT_NEAR(wide.height, 10 + titleHeight + 4 + detail->sizeThatFits({345, 0}).height + 10, 1e-6);
    EXPECT_DOUBLE_EQ(narrow.width, 250);
    EXPECT_NEAR(narrow.height, 10 + titleHeight + 4 + detail->sizeThatFits({220, 0}).height + 10, 1e-6);
    EXPECT_GT(narrow.height, wide.height);
    // Measuring neither changes the frame nor is bound by it: the widths above are 375 and 250
    // although the content is 320 wide.
    expectFrame(*content, {0, 0, 320, 44});
}

TEST_F(AutoLayoutTest, TreeMeasuredOnItsOwnIsLaidOutWhereItIsShownAndAgainWhenItComesBack) {
    // A cell's content, measured before it is shown, as a list measures a
    // new or recycled cell: a badge inset on every side.
    auto content = std::make_shared<View>();
    auto badge = addConstrained<ContentView>(*content, Size{40, 20});
    LayoutConstraint::activate({
        ui::topAnchor(*badge).constraintEqualTo(ui::topAnchor(*content), 8),
        ui::leftAnchor(*badge).constraintEqualTo(ui::leftAnchor(*content), 12),
        ui::rightAnchor(*badge).constraintEqualTo(ui::rightAnchor(*content), -12),
        ui::bottomAnchor(*badge).constraintEqualTo(ui::bottomAnchor(*content), -8),
    });
    // Measures first, while the content has no superview, and adds it to the root afterwards. The
    // second call runs after the content was removed, so it goes through the same path again.
    const auto measureAndShowAt = [&](double y) {
        // Both targets are 0 at the low fitting priority, so the badge and its insets decide the
        // size.
        const Size fitted = ui::systemLayoutSizeFittingSize(*content, {0, 0}, LayoutPriority::fittingSizeLevel,
                                                            LayoutPriority::fittingSizeLevel);
        if (!content->superview()) root->addSubview(content);
        // The content is laid out by its frame, so the measured size has to be written to it. The
        // badge then fills it less the insets.
        content->setFrame({0, y, fitted.width, fitted.height});
        root->layoutIfNeeded();
    };

    measureAndShowAt(100);
    // 12 + 40 + 12 = 64 wide and 8 + 20 + 8 = 36 high.
    expectFrame(*content, {0, 100, 64, 36});
    expectFrame(*badge, {12, 8, 40, 20});

    // Taken out, given new content and measured on its own before the tree
    // it left has laid out again.
    content->removeFromSuperview();
    badge->setContentSize({60, 30});
    measureAndShowAt(200);
    // The new badge gives 12 + 60 + 12 = 84 and 8 + 30 + 8 = 46. Sizes of 64 and 36 would mean
    // that the earlier measurement was used again.
    expectFrame(*content, {0, 200, 84, 46});
    expectFrame(*badge, {12, 8, 60, 30});
}

TEST_F(AutoLayoutTest, CompressedFittingSizeComesFromTheContent) {
    // Smaller than the insets and badge need, so a measurement bound by this frame could not give
    // the expected size.
    auto header = std::make_shared<View>(Rect(0, 0, 10, 10));
    auto badge = addConstrained<ContentView>(*header, Size{60, 24});
    LayoutConstraint::activate({
        ui::leftAnchor(*badge).constraintEqualTo(ui::leftAnchor(*header), 8),
        ui::rightAnchor(*badge).constraintEqualTo(ui::rightAnchor(*header), -8),
        ui::topAnchor(*badge).constraintEqualTo(ui::topAnchor(*header), 4),
        ui::bottomAnchor(*badge).constraintEqualTo(ui::bottomAnchor(*header), -4),
    });

    const Size size = ui::systemLayoutSizeFittingSize(*header, ui::kLayoutFittingCompressedSize,
                                                      LayoutPriority::fittingSizeLevel,
                                                      LayoutPriority::fittingSizeLevel);

    // 8 + 60 + 8 = 76 wide, and below it 4 + 24 + 4 = 32 high.
    EXPECT_DOUBLE_EQ(size.width, 76);
    EXPECT_DOUBLE_EQ(size.height, 32);
}

TEST_F(AutoLayoutTest, ContradictingRequiredConstraintIsLeftOutAndLoggedOnce) {
    LogRecorder log;
    auto view = addConstrained(*root);
    LayoutConstraint::activate(pinTopLeft(*view, 0, 0));
    auto kept = ui::widthAnchor(*view).constraintEqualToConstant(100);
    // Stays inactive during the first layout, so that the width of 100 is already settled when the
    // contradiction arrives.
    auto broken = ui::widthAnchor(*view).constraintEqualToConstant(200);
    LayoutConstraint::activate({kept, ui::heightAnchor(*view).constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    broken->setActive(true);

    root->layoutIfNeeded();
    // Forces another pass with nothing changed, to show that the same contradiction isn't logged
    // again.
    root->setNeedsLayout();
    root->layoutIfNeeded();
    // A new constant still contradicts the width of 100. It must neither win nor bring a second
    // warning, but it is remembered for later.
    broken->setConstant(300);
    root->layoutIfNeeded();

    EXPECT_DOUBLE_EQ(view->frame().width(), 100);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Breaking"), std::string::npos) << log.warnings[0];
    // Being active means taking part in the layout, not being fulfilled: the constraint left out
    // stays active and can return.
    EXPECT_TRUE(broken->isActive());

    // Without the constraint it contradicted, it holds again.
    kept->setActive(false);
    root->layoutIfNeeded();
    // The width is 300, the constant set while the constraint was left out, and not the original
    // 200.
    EXPECT_DOUBLE_EQ(view->frame().width(), 300);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(AutoLayoutTest, ViewsLaidOutByFrameKeepTheirFramesAndOthersFollowThem) {
    // Keeps the default mask translation and appears in no constraint, so layout must leave it
    // where its frame puts it.
    auto badge = std::make_shared<View>(Rect(10, 20, 30, 30));
    root->addSubview(badge);
    auto unconstrained = addConstrained(*root);
    // Has the translation switched off and no constraints either. With nothing to decide its
    // place, it keeps the frame set here.
    unconstrained->setFrame({50, 60, 70, 80});
    auto banner = std::make_shared<View>(Rect(0, 0, 375, 60));
    root->addSubview(banner);
    auto label = addConstrained<ContentView>(*root, Size{120, 18});
    // Ties a constrained view to one laid out by its frame. The influence runs one way: the
    // banner's bottom at 60 puts the label at 68, and the label can't move the banner.
    LayoutConstraint::activate({ui::topAnchor(*label).constraintEqualTo(ui::bottomAnchor(*banner), 8),
                                ui::leftAnchor(*label).constraintEqualTo(ui::leftAnchor(*banner), 16)});

    root->layoutIfNeeded();

    expectFrame(*badge, {10, 20, 30, 30});
    expectFrame(*unconstrained, {50, 60, 70, 80});
    expectFrame(*banner, {0, 0, 375, 60});
    expectFrame(*label, {16, 68, 120, 18});

    // The banner's bottom moves from 60 to 90, so the label must follow from 68 to 98.
    banner->setFrame({0, 0, 375, 90});
    root->layoutIfNeeded();
    expectFrame(*banner, {0, 0, 375, 90});
    expectFrame(*label, {16, 98, 120, 18});
}

TEST_F(AutoLayoutTest, ConstraintsBetweenCousinsMeetInTheirCommonAncestor) {
    auto upper = std::make_shared<View>(Rect(0, 100, 375, 200));
    auto lower = std::make_shared<View>(Rect(40, 300, 300, 400));
    root->addSubview(upper);
    root->addSubview(lower);
    auto price = addConstrained<ContentView>(*upper, Size{80, 20});
    auto change = addConstrained<ContentView>(*lower, Size{60, 20});
    // The last two constraints join views with different superviews, so their edges have to be
    // compared in one coordinate system before the offsets 5 and 30 mean anything.
    LayoutConstraint::activate({
        ui::leftAnchor(*price).constraintEqualTo(ui::leftAnchor(*upper), 60),
        ui::bottomAnchor(*price).constraintEqualTo(ui::bottomAnchor(*upper), -10),
        ui::leftAnchor(*change).constraintEqualTo(ui::rightAnchor(*price), 5),
        ui::topAnchor(*change).constraintEqualTo(ui::bottomAnchor(*price), 30),
    });

    root->layoutIfNeeded();

    // The bottom edge lies at 200 - 10 = 190 in the upper view, so the top is at 170.
    expectFrame(*price, {60, 170, 80, 20});
    // In the root: price ends at x 140 and y 290; lower starts at (40, 300).
    expectFrame(*change, {105, 20, 60, 20});
}

TEST_F(AutoLayoutTest, RemovingAViewDeactivatesTheConstraintsThatTieItToTheRest) {
    LogRecorder log;
    auto card = addConstrained(*root);
    auto label = addConstrained<ContentView>(*card, Size{100, 20});
    auto footer = addConstrained(*root);
    // This constraint and the next are held in variables so that their state can be read after the
    // removal: one lies wholly within the card's subtree, the other crosses its border.
    auto inside = ui::leftAnchor(*label).constraintEqualTo(ui::leftAnchor(*card), 12);
    auto below = ui::topAnchor(*footer).constraintEqualTo(ui::bottomAnchor(*card), 10);
    LayoutConstraint::activate(pinTopLeft(*card, 0, 0));
    LayoutConstraint::activate({inside, below, ui::topAnchor(*label).constraintEqualTo(ui::topAnchor(*card)),
                                ui::widthAnchor(*card).constraintEqualToConstant(200),
                                ui::heightAnchor(*card).constraintEqualToConstant(50),
                                ui::leftAnchor(*footer).constraintEqualTo(ui::leftAnchor(*root)),
                                ui::widthAnchor(*footer).constraintEqualTo(ui::widthAnchor(*card)),
                                ui::heightAnchor(*footer).constraintEqualToConstant(30)});
    root->layoutIfNeeded();
    expectFrame(*footer, {0, 60, 200, 30});
    // With the card in place the layout is fully determined, so the warning counted later arises
    // after the removal.
    EXPECT_TRUE(log.warnings.empty());

    card->removeFromSuperview();
    root->layoutIfNeeded();

    EXPECT_FALSE(below->isActive());
    EXPECT_TRUE(inside->isActive());
    // The footer's top and width came from the card: it keeps the last ones.
    expectFrame(*footer, {0, 60, 200, 30});
    EXPECT_EQ(log.warnings.size(), 1u);

    root->addSubview(card);
    // The earlier pair from pinTopLeft tied the card to the root and went with the removal, so a
    // new pair is needed, here with other offsets.
    LayoutConstraint::activate(pinTopLeft(*card, 20, 40));
    root->layoutIfNeeded();
    // The card's size of 200 by 50 and the label's place in it come from constraints that stayed
    // active while the card was out of the tree. They are not activated again.
    expectFrame(*card, {20, 40, 200, 50});
    expectFrame(*label, {12, 0, 100, 20});
}

TEST_F(AutoLayoutTest, OpenPositionKeepsTheFrameAndIsReportedOnce) {
    LogRecorder log;
    auto floating = addConstrained(*root);
    // The position is the part that must survive. The size of zero is replaced by the constraints'
    // 50 by 40.
    floating->setFrame({5, 7, 0, 0});
    // The counterpart with a full set of constraints, which must not be reported as ambiguous.
    auto placed = addConstrained(*root);
    LayoutConstraint::activate({ui::widthAnchor(*floating).constraintEqualToConstant(50),
                                ui::heightAnchor(*floating).constraintEqualToConstant(40)});
    LayoutConstraint::activate(pinTopLeft(*placed, 0, 0));
    LayoutConstraint::activate({ui::widthAnchor(*placed).constraintEqualToConstant(50),
                                ui::heightAnchor(*placed).constraintEqualToConstant(40)});

    root->layoutIfNeeded();
    // Forces a second pass, in which the position is still open but must not be reported again.
    root->setNeedsLayout();
    root->layoutIfNeeded();

    expectFrame(*floating, {5, 7, 50, 40});
    EXPECT_TRUE(ui::hasAmbiguousLayout(*floating));
    EXPECT_FALSE(ui::hasAmbiguousLayout(*placed));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("open"), std::string::npos) << log.warnings[0];
}

TEST_F(AutoLayoutTest, ViewsInSeparateTreesCannotBeConstrained) {
    LogRecorder log;
    auto inTree = addConstrained(*root);
    // Not added to any view, so it shares no ancestor with the view in the root.
    auto elsewhere = std::make_shared<View>();
    auto constraint = ui::leftAnchor(*inTree).constraintEqualTo(ui::leftAnchor(*elsewhere));

    // Creating the constraint was allowed; activating it is what gets refused, with a warning and
    // without an exception. No layout pass is needed for that.
    constraint->setActive(true);

    EXPECT_FALSE(constraint->isActive());
    // The refused constraint must leave nothing behind on the view that is in the tree.
    EXPECT_TRUE(ui::constraintsOf(*inTree).empty());
    EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace

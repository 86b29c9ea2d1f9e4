/*
 * Checks constraint building end to end: a block describes constraints through a ConstraintMaker,
 * root->layoutIfNeeded() solves them, and the resulting frame is compared with numbers worked out
 * by hand. The table-driven suite covers single descriptions made with makeConstraints. The tests
 * after it call makeConstraints first and then updateConstraints or remakeConstraints on the same
 * view, and look at which constraint objects survive as well as at the frame. Layout has to run
 * between changing constraints and reading a frame.
 */
#include "LayoutTestSupport.h"

#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using layout_test::expectFrame;
using ui::ConstraintMaker;
using ui::EdgeInsets;
using ui::Point;
using ui::Rect;
using ui::Size;
using ui::View;

// A root view with a header laid out by its frame, and the view under test.
class ConstraintMakerTest : public ::testing::Test {
protected:
    // The member initializers have run by the time this body does, so the views exist. GoogleTest
    // builds a new fixture for each test, so constraints never carry over.
    ConstraintMakerTest() {
        root->addSubview(header);
        root->addSubview(view);
    }

    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 375, 812));
    std::shared_ptr<View> header = std::make_shared<View>(Rect(0, 0, 375, 60));
    // Built without a frame, so the position and size the tests read come from the constraints.
    std::shared_ptr<View> view = std::make_shared<View>();
};

struct MakeCase {
    std::string name;
    // The table is built before a fixture exists, so a block receives the views as arguments
    // instead of capturing them.
    std::function<void(ConstraintMaker& make, View& root, View& header, View& view)> block;
    Rect expected;
};

// WithParamInterface adds GetParam() to a fixture that does not itself derive from TestWithParam.
class MakeTest : public ConstraintMakerTest, public ::testing::WithParamInterface<MakeCase> {};

TEST_P(MakeTest, LaysTheViewOutAsDescribed) {
    ConstraintMaker::makeConstraints(*view, [&](ConstraintMaker& make) {
        GetParam().block(make, *root, *header, *view);
    });
    root->layoutIfNeeded();
    expectFrame(*view, GetParam().expected);
    // Nothing in the test turns the mask translation off; making constraints has to do it.
    EXPECT_FALSE(ui::translatesAutoresizingMaskIntoConstraints(*view));
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, MakeTest,
    ::testing::Values(
        MakeCase{"OffsetsAndNumbers",
                 [](ConstraintMaker& make, View& root, View&, View&) {
                     make.left().equalTo(root).offset(10);
                     make.top().equalTo(20);
                     make.size().equalTo(Size{40, 30});
                 },
                 {10, 20, 40, 30}},
        MakeCase{"EdgesInset",
                 [](ConstraintMaker& make, View& root, View&, View&) {
                     // Insets run top, left, bottom, right and shrink the view on both sides: 375
                     // - 15 - 15 = 345 wide and 812 - 5 - 5 = 802 high.
                     make.edges().equalTo(root).insets(EdgeInsets{5, 15, 5, 15});
                 },
                 {15, 5, 345, 802}},
        MakeCase{"EdgesOfTheSuperviewByInsetsAlone",
                 [](ConstraintMaker& make, View&, View&, View&) { make.edges().equalTo(EdgeInsets{1, 2, 3, 4}); },
                 {2, 1, 369, 808}},
        MakeCase{"CentreWithOffset",
                 [](ConstraintMaker& make, View&, View&, View&) {
                     // A bare point is an offset from the superview's centre (187.5, 406). The
                     // centre lands on (187.5, 456), and half of 40 by 30 taken off gives the
                     // origin (167.5, 441).
                     make.center().equalTo(Point{0, 50});
                     make.width().equalTo(40);
                     make.height().equalTo(30);
                 },
                 {167.5, 441, 40, 30}},
        MakeCase{"MultipliedAndDivided",
                 [](ConstraintMaker& make, View& root, View&, View& view) {
                     make.left().top().equalTo(root);
                     make.width().equalTo(root).multipliedBy(0.5);
                     // The height hangs on the view's own width, itself half of root's: 375 * 0.5
                     // = 187.5, and 187.5 / 4 = 46.875.
                     make.height().equalTo(ui::widthAnchor(view)).dividedBy(4);
                 },
                 {0, 0, 187.5, 46.875}},
        MakeCase{"BelowAnotherView",
                 [](ConstraintMaker& make, View& root, View& header, View&) {
                     make.top().equalTo(ui::bottomAnchor(header)).offset(8);
                     // inset moves both edges inwards, where one offset would shift them the same
                     // way: 375 - 2 * 16 = 343.
                     make.left().right().equalTo(root).inset(16);
                     make.height().equalTo(44);
                 },
                 {16, 68, 343, 44}},
        MakeCase{"InequalitiesAndPriorities",
                 [](ConstraintMaker& make, View&, View&, View&) {
                     make.left().top().equalTo(0);
                     make.width().lessThanOrEqualTo(200);
                     // The limit of 200 has no lowered priority, so it beats the wish for 300 and
                     // the width stops at 200. The height works the other way round: the floor of
                     // 50 beats the wish for 10.
                     make.width().equalTo(300).priority(500);
                     make.height().greaterThanOrEqualTo(50);
                     make.height().equalTo(10).priority(250);
                 },
                 {0, 0, 200, 50}},
        MakeCase{"ToTheRightOfTheHeadersCentre",
                 [](ConstraintMaker& make, View&, View& header, View&) {
                     make.left().greaterThanOrEqualTo(ui::centerXAnchor(header)).offset(10);
                     // Pulls the view left as far as the inequality allows, which settles x at
                     // 187.5 + 10 = 197.5.
                     make.left().equalTo(0).priority(300);
                     make.centerY().equalTo(header);
                     make.size().equalTo(Size{20, 20});
                 },
                 {197.5, 20, 20, 20}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(ConstraintMakerTest, UpdateChangesTheConstantsOfMatchingConstraintsAndAddsTheRest) {
    const auto made = ConstraintMaker::makeConstraints(*view, [&](ConstraintMaker& make) {
        make.left().equalTo(*root).offset(10);
        make.top().equalTo(*root).offset(20);
        make.width().equalTo(100);
    });
    root->layoutIfNeeded();

    // A match keeps its constraint object and only gets a new constant. Left and width match,
    // height is new, and top is not mentioned, so it stays at 20.
    const auto updated = ConstraintMaker::updateConstraints(*view, [&](ConstraintMaker& make) {
        make.left().equalTo(*root).offset(30);
        make.width().equalTo(60);
        make.height().equalTo(25);
    });
    root->layoutIfNeeded();

    expectFrame(*view, {30, 20, 60, 25});
    ASSERT_EQ(updated.size(), 3u);
    // Results follow the order of the block, with the reused objects in their places: width was
    // third when made and is second here.
    EXPECT_EQ(updated[0], made[0]);
    EXPECT_EQ(updated[1], made[2]);
    EXPECT_EQ(ui::constraintsOf(*view).size(), 4u);
}

TEST_F(ConstraintMakerTest, UpdateWithAnotherRelationOrPriorityAddsAConstraint) {
    ConstraintMaker::makeConstraints(*view, [&](ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.height().equalTo(10);
        make.width().equalTo(100).priority(500);
    });

    ConstraintMaker::updateConstraints(*view, [&](ConstraintMaker& make) {
        // Neither line matches the width made above, one by its relation and the other by its
        // priority, so both are added: 4 + 2 = 6. The limit of 80 then wins over the wishes for 90
        // and 100.
        make.width().lessThanOrEqualTo(80);
        make.width().equalTo(90).priority(600);
    });
    root->layoutIfNeeded();

    EXPECT_EQ(ui::constraintsOf(*view).size(), 6u);
    expectFrame(*view, {0, 0, 80, 10});
}

TEST_F(ConstraintMakerTest, RemakeDropsWhatTheBuilderInstalledBefore) {
    const auto first = ConstraintMaker::makeConstraints(*view, [&](ConstraintMaker& make) {
        make.left().equalTo(*root).offset(10);
        make.top().equalTo(*root);
        make.size().equalTo(Size{100, 20});
    });
    // A constraint made by hand is not the builder's to drop.
    auto byHand = ui::heightAnchor(*view).constraintLessThanOrEqualToConstant(500);
    byHand->setActive(true);
    root->layoutIfNeeded();

    ConstraintMaker::remakeConstraints(*view, [&](ConstraintMaker& make) {
        // Offsets are signed along the axis, so -10 pulls the right edge inwards to 365, and x
        // becomes 365 - 50 = 315.
        make.right().equalTo(*root).offset(-10);
        make.bottom().equalTo(*root);
        make.size().equalTo(Size{50, 40});
    });
    root->layoutIfNeeded();

    expectFrame(*view, {315, 772, 50, 40});
    for (const auto& constraint : first) EXPECT_FALSE(constraint->isActive());
    EXPECT_TRUE(byHand->isActive());
    // Four from the remake, as size counts for width and height, plus the one made by hand.
    EXPECT_EQ(ui::constraintsOf(*view).size(), 5u);
}

}  // namespace

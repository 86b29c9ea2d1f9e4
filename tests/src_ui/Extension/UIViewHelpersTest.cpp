/*
 * Exercises the view helpers for gestures, constraints, borders, shadows, masks and snapshots on
 * one small tree: a blue row of 100 x 50 in a white root of 300 x 300. Gestures run through a
 * touch dispatcher on a manual clock, so a long press needs no real waiting. Layout helpers are
 * checked by frame after a layout pass, and drawing helpers by layer properties or rendered
 * pixels. Haptic feedback is shared state and is reset around each test.
 */
#include "Extension/ConstraintMaker+Extension.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+Extension.h"
#include "Extension/UIView+Kelvaro.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "Extension/UIView+PXMBorder.h"
#include "Extension/UIView+SYWShadowView.h"
#include "Extension/UIView+Snapshot.h"

#include "core/Haptics.h"
#include "support/ManualClockTest.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class UIViewHelpersTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        core::Haptics::shared().reset();
        root_->setBackgroundColor(ui::Color::white());
        row_->setBackgroundColor(ui::Color::rgb255(0, 0, 200));
        root_->addSubview(row_);
        root_->layoutIfNeeded();
        driver_ = std::make_unique<ui::EventDriver>(dispatcher_);
    }
    void TearDown() override {
        // The driver was built on dispatcher_ and goes first, before the base class takes down the
        // clock.
        driver_.reset();
        core::Haptics::shared().reset();
        ManualClockTest::TearDown();
    }

    template <typename Recognizer>
    std::size_t count(const ui::View& view) const {
        std::size_t found = 0;
        // The cast also accepts subclasses, so the count covers every recognizer on the view that
        // is of the given type or derived from it.
        for (const auto& recognizer : ui::ViewGestureRecognizers::of(view)) {
            if (dynamic_cast<Recognizer*>(recognizer.get())) ++found;
        }
        return found;
    }
    // Holds a finger on the row, moves it a little once the press has begun, and lifts it.
    void pressMoveAndLift() {
        // The point (100, 125) is the middle of the row, whose frame runs from (50, 100) to (150,
        // 150).
        dispatcher_.dispatch({{1, ui::TouchPhase::began, {100, 125}}});
        // Long enough for the press to begin before the finger moves. The moves of a few points
        // that follow give the recognizer further changes, which must not run the action again.
        advance(700);
        dispatcher_.dispatch({{1, ui::TouchPhase::moved, {103, 126}}});
        advance(20);
        dispatcher_.dispatch({{1, ui::TouchPhase::moved, {106, 127}}});
        advance(20);
        dispatcher_.dispatch({{1, ui::TouchPhase::ended, {106, 127}}});
        advance(20);
    }
    std::optional<ui::Color> pixel(const ui::View& view, int x, int y) const {
        // Rendered at scale 1, so that pixel coordinates equal points in the view.
        return ui::Renderer::snapshot(view, 1)->colorAtPixel(x, y);
    }

    std::shared_ptr<ui::View> root_ = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
    std::shared_ptr<ui::View> row_ = std::make_shared<ui::View>(ui::Rect{50, 100, 100, 50});
    // Built from root_, so it must be declared after it.
    ui::TouchDispatcher dispatcher_{root_};
    std::unique_ptr<ui::EventDriver> driver_;
    std::vector<std::string> log_;
};

TEST_F(UIViewHelpersTest, TapActionReplacesTheEarlierActionAndRecognizer) {
    // Turned off to show that adding the action turns it on again; otherwise the tap would never
    // reach the row.
    row_->setUserInteractionEnabled(false);
    addTapAction(row_, [this] { log_.push_back("first"); });
    addTapAction(row_, [this] { log_.push_back("second"); });
    EXPECT_TRUE(row_->isUserInteractionEnabled());
    EXPECT_EQ(count<ui::TapGestureRecognizer>(*row_), 1u);
    driver_->tap(*row_);
    EXPECT_EQ(log_, std::vector<std::string>{"second"});
}

TEST_F(UIViewHelpersTest, BlockGesturesAddUpAndALongPressRunsOnlyAsItBegins) {
    addAction(row_, [this](ui::GestureRecognizer&) { log_.push_back("tap one"); });
    addAction(row_, [this](ui::GestureRecognizer&) { log_.push_back("tap two"); });
    addLongPressAction(row_, [this](ui::GestureRecognizer&) { log_.push_back("press"); });
    EXPECT_EQ(count<ui::TapGestureRecognizer>(*row_), 2u) << "the earlier tap stays";
    driver_->tap(*row_);
    // Both recognizers are attached, but only one recognizes a given tap. Which of the two wins is
    // left open, so only the number of entries is checked.
    EXPECT_EQ(log_.size(), 1u) << "one tap recognizer of a view wins the tap";

    log_.clear();
    pressMoveAndLift();
    EXPECT_EQ(log_, std::vector<std::string>{"press"}) << "moving and lifting do not run it again";
}

TEST_F(UIViewHelpersTest, QuickOrderLongPressStaysSingleAndNeedsAnAnswer) {
    int asked = 0;
    // Captured by reference, so the block returns null on the first press and the model assigned
    // later on the second, without attaching it again.
    std::shared_ptr<PXMSymbolSideModel> answer;
    // A plain long press comes first, so the count of 1 after three more calls shows that the
    // helper replaces this one as well as its own.
    addLongPressAction(row_, [](ui::GestureRecognizer&) {});
    for (int attach = 0; attach < 3; ++attach) {
        addLongPressToShowQuickTranscationWithBlock(row_, [&] {
            ++asked;
            return answer;
        });
    }
    EXPECT_EQ(count<ui::LongPressGestureRecognizer>(*row_), 1u) << "a reused row keeps one long press";

    pressMoveAndLift();
    EXPECT_EQ(asked, 1);
    // The block was asked, but its null answer stops the action before the haptic feedback.
    EXPECT_TRUE(core::Haptics::shared().recorded().empty()) << "no row symbol, no feedback";

    answer = PXMSymbolSideModel::modelWithSymbol("XAUUSD", 1);
    pressMoveAndLift();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(core::Haptics::shared().recorded().size(), 1u);
}

TEST_F(UIViewHelpersTest, LayoutShorthandsMakeUpdateAndRemake) {
    const auto child = std::make_shared<ui::View>();
    pxm_addChildView(*root_, child);
    EXPECT_EQ(root_->subviews().back(), child);
    pxm_createMasonries(*child, [&](ui::ConstraintMaker& make) {
        pxm_left(make).equalTo(root_).offset(10);
        pxm_top(make).equalTo(root_).offset(20);
        pxm_width(make).equalTo(30);
        pxm_height(make).equalTo(40);
    });
    root_->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (ui::Rect{10, 20, 30, 40}));

    // Only the left constraint is named, so the top, width and height made above have to survive:
    // x goes from 10 to 15 and the rest stays.
    gpt_adjustMasonries(*child, [&](ui::ConstraintMaker& make) { pxm_left(make).equalTo(root_).offset(15); });
    root_->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (ui::Rect{15, 20, 30, 40}));

    // Discards all earlier constraints. With right and bottom tied to the 300 x 300 root, the
    // origin is 300 - 50 = 250 and 300 - 60 = 240; a leftover left of 15 would conflict with that.
    gpt_recreateMasonries(*child, [&](ui::ConstraintMaker& make) {
        pxm_right(make).equalTo(root_);
        pxm_bottom(make).equalTo(root_);
        pxm_width(make).equalTo(50);
        pxm_height(make).equalTo(60);
    });
    root_->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (ui::Rect{250, 240, 50, 60})) << "the old left and top are gone";
}

TEST_F(UIViewHelpersTest, CornersClipButtonsThroughTheLayerAndViewsThroughTheView) {
    const auto button = std::make_shared<ui::Button>();
    setCorner(*button, 6);
    EXPECT_TRUE(button->layer()->masksToBounds());
    EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 6);

    makeBorder(*row_, ui::Color::black(), 2, 8);
    EXPECT_TRUE(row_->clipsToBounds());
    EXPECT_DOUBLE_EQ(row_->layer()->borderWidth(), 2);
    EXPECT_DOUBLE_EQ(row_->layer()->cornerRadius(), 8);
}

TEST_F(UIViewHelpersTest, BottomShadowTwinSitsJustBelowTheView) {
    const auto twin = makeBottomShadowWithColor(*row_, ui::Color::black(), 4, {0, 2}, 0.3);
    ASSERT_EQ(root_->subviews().size(), 2u);
    // The twin is at index 0 and the row at 1. Later subviews are drawn on top, so the twin shows
    // only its shadow around the row.
    EXPECT_EQ(root_->subviews()[0], twin);
    EXPECT_EQ(twin->frame(), row_->frame());
    EXPECT_EQ(twin->backgroundColor(), row_->backgroundColor());
    EXPECT_DOUBLE_EQ(twin->layer()->shadowRadius(), 4);

    makeShadowWithColor(*row_, ui::Color::black(), 3, {0, 1}, 0.5);
    // A layer that masks to its bounds would cut off its own shadow, which lies outside them.
    EXPECT_FALSE(row_->layer()->masksToBounds());
    ASSERT_TRUE(row_->layer()->shadowPath());
    EXPECT_EQ(row_->layer()->shadowPath()->bounds(), row_->bounds());
}

TEST_F(UIViewHelpersTest, CornerAndShadowTwinFollowsTheViewAndNeedsAllThree) {
    // Lacks only the colour. The loose view below has a background and gets a colour, so there
    // only the superview is missing.
    EXPECT_FALSE(zt_setCornerAndShadow(row_, std::nullopt));
    const auto loose = std::make_shared<ui::View>();
    loose->setBackgroundColor(ui::Color::white());
    EXPECT_FALSE(zt_setCornerAndShadow(loose, ui::Color::black()));

    const auto twin = zt_setCornerAndShadow(row_, ui::Color::black(0.2));
    ASSERT_TRUE(twin);
    EXPECT_EQ(root_->subviews()[0], twin);
    // The twin gets its frame from layout, so the frames are compared only after this pass.
    root_->layoutIfNeeded();
    EXPECT_EQ(twin->frame(), row_->frame());
}

TEST_F(UIViewHelpersTest, RoundedCornersMaskOnlyTheChosenCorners) {
    row_->setFrame({0, 0, 100, 50});
    // With a radius of 20 the arc's centre is (20, 20), and the pixel at (1, 1) is about 26 points
    // away from it, so it falls outside the mask. The bottom corners are not in the set and stay
    // filled.
    zt_addRoundedCorners(*row_, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner, {20, 20});
    const auto topLeft = pixel(*row_, 1, 1);
    const auto bottomLeft = pixel(*row_, 1, 48);
    ASSERT_TRUE(topLeft && bottomLeft);
    EXPECT_LT(topLeft->alpha, 0.1) << "rounded away";
    EXPECT_GT(bottomLeft->alpha, 0.9) << "left square";
}

TEST_F(UIViewHelpersTest, DashedBorderLiesUnderEverySublayer) {
    // An existing sublayer is needed to tell insertion at the bottom from plain appending.
    row_->layer()->addSublayer(std::make_shared<ui::Layer>());
    const auto border = createViewDashBorderWithColor(*row_, ui::Color::black(), ui::Color::clear(), 4, 1, {3, 2});
    EXPECT_EQ(row_->layer()->sublayers().front(), border);
    EXPECT_EQ(border->frame(), row_->bounds());
}

TEST_F(UIViewHelpersTest, SnapshotsShowTheViewAndAPartOfIt) {
    const auto inner = std::make_shared<ui::View>(ui::Rect{50, 0, 50, 50});
    inner->setBackgroundColor(ui::Color::rgb255(255, 0, 0));
    row_->addSubview(inner);

    const auto whole = zt_snapshot(*row_);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), (ui::Size{100, 50}));

    // The rectangle is in the row's own coordinates and covers exactly the red inner view.
    // Ignoring its origin would return the row's blue, which has no red in it.
    const auto right = zt_screenshotWithRect(*row_, {50, 0, 50, 50});
    ASSERT_TRUE(right);
    EXPECT_EQ(right->size(), (ui::Size{50, 50}));
    const auto red = right->colorAtPixel(10, 10);
    ASSERT_TRUE(red);
    EXPECT_GT(red->red, 0.9);
    // A rectangle without width has nothing to draw and gives no image.
    EXPECT_FALSE(zt_screenshotWithRect(*row_, {0, 0, 0, 10}));
}

}  // namespace

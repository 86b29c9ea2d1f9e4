/*
 * Runs shakes on a clock that the tests advance by hand and reads the layer's presentation, which
 * is what shows at that moment, beside the view's own transform, which must be identity at the
 * end. A shake of n times makes n + 1 moves to alternating sides and one move back, each lasting
 * the given interval. The completion counter tells whether the end was reached, and how often.
 */
#include "Extension/UIView+Shake.h"

#include "support/ManualClockTest.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

class UIViewShakeTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        screen_->setBackgroundColor(ui::Color::white());
        field_->setBackgroundColor(ui::Color::rgba(1, 0, 0));
        screen_->addSubview(field_);
    }

    // What shows now.
    ui::AffineTransform shown() const { return field_->layer()->presentation()->transform(); }
    // The white ground has a full green part, so green below 0.1 tells the red field from it.
    bool redAt(int x, int y) const {
        const auto color = ui::Renderer::snapshot(*screen_, 1)->colorAtPixel(x, y);
        return color && color->red > 0.9 && color->green < 0.1;
    }

    std::shared_ptr<ui::View> screen_ = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    std::shared_ptr<ui::View> field_ = std::make_shared<ui::View>(ui::Rect{40, 40, 20, 20});
    int completions_ = 0;
    ShakeCompletion countCompletion_ = [this] { ++completions_; };
};

TEST_F(UIViewShakeTest, MovesBackAndForthThenComesToRest) {
    // Two times make three moves and the return, 10, -10, 10, 0, at 0.1 seconds each.
    shake(field_, 2, 10, 0.1, countCompletion_);
    const double expected[] = {10, -10, 10, 0};
    for (double tx : expected) {
        advance(100);
        SCOPED_TRACE(tx);
        EXPECT_NEAR(shown().tx, tx, 0.01);
        EXPECT_NEAR(shown().ty, 0, 0.01);
        EXPECT_EQ(completions_, tx == 0 ? 1 : 0);
    }
    EXPECT_TRUE(field_->transform().isIdentity());
    advance(1000);
    EXPECT_EQ(completions_, 1) << "once, after the return to rest";
}

TEST_F(UIViewShakeTest, TheShakeShowsOnScreen) {
    shake(field_, 0, 10, 0.1);
    // The field covers x 40 to 60 at rest and 50 to 70 after the move, so 41 and 69 tell the two
    // places apart while 51 is red in both.
    EXPECT_TRUE(redAt(41, 50));
    advance(100);  // one move of +10 points
    EXPECT_FALSE(redAt(41, 50));
    EXPECT_TRUE(redAt(51, 50));
    EXPECT_TRUE(redAt(69, 50));
    advance(100);  // and back
    EXPECT_TRUE(redAt(41, 50));
    EXPECT_FALSE(redAt(61, 50));
}

TEST_F(UIViewShakeTest, TheDefaultShakeEndsAtRestAfter210Milliseconds) {
    // Seven moves of 30 milliseconds: six to the sides, 5 points each, and the return.
    shake(field_);
    advance(30);
    EXPECT_NEAR(shown().tx, 5, 0.01);
    advance(150);
    EXPECT_NEAR(shown().tx, -5, 0.01) << "the end of the sixth move";
    advance(30);
    EXPECT_TRUE(shown().isIdentity());
    EXPECT_TRUE(field_->transform().isIdentity());
    EXPECT_FALSE(field_->layer()->hasRunningAnimations());
}

TEST_F(UIViewShakeTest, VerticalAndRotationShakes) {
    shake(field_, 0, 8, 0.1, PXMShakeDirection::vertical);
    advance(100);
    EXPECT_NEAR(shown().ty, 8, 0.01);
    EXPECT_NEAR(shown().tx, 0, 0.01);
    // Lets the vertical shake return before the rotation starts.
    advance(100);

    shake(field_, 1, 5, 0.1, PXMShakeDirection::rotation);
    const double angle = std::numbers::pi * 5 / 1000;  // about 0.9 degrees
    advance(100);
    EXPECT_NEAR(shown().b, std::sin(angle), 1e-6);
    advance(100);
    EXPECT_NEAR(shown().b, -std::sin(angle), 1e-6);
}

TEST_F(UIViewShakeTest, AnUnknownDirectionMovesNothingButStillCompletes) {
    shake(field_, 3, 10, 0.1, static_cast<PXMShakeDirection>(7), countCompletion_);
    for (int step = 0; step < 5; ++step) {
        advance(100);
        EXPECT_TRUE(shown().isIdentity());
    }
    advance(100);
    EXPECT_EQ(completions_, 1);
}

TEST_F(UIViewShakeTest, AReleasedViewEndsTheShakeWithoutItsCompletion) {
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    shake(view, 5, 5, 0.1, countCompletion_);
    // Stops in the middle of the second of seven moves; the further second would have covered the
    // rest.
    advance(150);
    view.reset();
    advance(1000);
    EXPECT_EQ(completions_, 0);
}

}  // namespace

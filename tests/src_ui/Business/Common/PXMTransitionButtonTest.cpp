/*
 * Drives a button through its loading cycle: it shrinks to a circle with a turning arc, then ends
 * in success with a zoom or in failure with a shake. Simulated time is advanced in steps, and the
 * presentation layer is sampled between them, because the model layer keeps the resting capsule
 * throughout. The stop calls come after loaded(), that is once the contraction is over. An ending
 * must leave no animation behind and give back title font, width and touch handling, so that the
 * cycle can start again.
 */
#include "Business/Common/TransitionButton/PXMTransitionButton.h"

#include "Business/Common/TransitionButton/PXMSpinerLayer.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The height of 44 sets the circle's diameter and, halved, the capsule's corner radius of 22.
const ui::Rect kFrame{20, 300, 300, 44};
// These lengths mirror the button's own timings; if those change, the samples below fall at the
// wrong moments.
constexpr int64_t kShrinkMs = 100;
constexpr int64_t kZoomMs = 250;
constexpr int64_t kShakeMs = 500;

// Owns one button in a key window and counts the taps that reach its target.
class PXMTransitionButtonTest : public KeyWindowTest {
protected:
    // The font is set here because the endings are expected to bring back exactly this one, unless
    // a test changes it before loading.
    void SetUp() override {
        KeyWindowTest::SetUp();
        button = std::make_shared<PXMTransitionButton>(kFrame);
        button->setTitle("Confirm", ui::ControlState::normal);
        button->titleLabel()->setFont(ui::Font::system(16, ui::FontWeight::medium));
        button->addTarget([this](ui::Control&) { ++taps; }, ui::ControlEvents::touchUpInside);
        window->view()->addSubview(button);
        window->layoutIfNeeded();
    }
    // The button as it shows now, animations applied.
    std::shared_ptr<ui::Layer> shown() const { return button->layer()->presentation(); }
    // Loading, with the contraction over.
    void loaded() {
        // Waits out the contraction, so a stop call finds a full circle.
        button->startBtnAnimation();
        advance(kShrinkMs);
    }

    std::shared_ptr<PXMTransitionButton> button;
    int taps = 0;
};

TEST_F(PXMTransitionButtonTest, LoadingShrinksToACircleWithATurningArcAndIgnoresTaps) {
    EXPECT_EQ(button->layer()->cornerRadius(), 22);
    EXPECT_TRUE(button->layer()->masksToBounds());
    button->startBtnAnimation();
    advance(kShrinkMs / 2);
    // Half way between 300 and 44 is 172.
    EXPECT_NEAR(shown()->bounds().width(), (300 + 44) / 2.0, 1e-6);  // linear on the way
    advance(kShrinkMs / 2);
    // The circle holds after its animation has run its length; the width does not jump back to the
    // model's 300.
    EXPECT_EQ(shown()->bounds().size, (ui::Size{44, 44}));
    EXPECT_EQ(shown()->position(), button->layer()->position());  // it stays centred
    EXPECT_EQ(button->layer()->bounds().width(), 300);          // the model keeps the capsule

    const auto& arc = button->spinerLayer();
    ASSERT_EQ(arc->superlayer(), button->layer());
    EXPECT_FALSE(arc->isHidden());
    // The arc's square fits the circle and not the wide capsule, so it is in the middle of what
    // shows once the button has shrunk.
    EXPECT_EQ(arc->frame(), ui::Rect(0, 0, 44, 44));
    EXPECT_NEAR(arc->strokeEnd(), 0.4, 1e-9);
    EXPECT_EQ(arc->strokeColor(), ui::Color::white());
    // A turn takes 0.4 seconds: a quarter of one has gone by.
    const double angle = std::atan2(arc->presentation()->transform().b, arc->presentation()->transform().a);
    // 100 of 400 milliseconds make a quarter turn, 90 degrees, read from the rotation part of the
    // transform.
    EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-6);

    // The title is hidden by a font of size 0, which is why the endings have to restore the font.
    EXPECT_EQ(button->titleLabel()->font().pointSize(), 0);
    EXPECT_FALSE(button->isUserInteractionEnabled());
    driver->tap(*button);
    EXPECT_EQ(taps, 0);
}

TEST_F(PXMTransitionButtonTest, SuccessZoomsThenRunsTheCompletionOnceAndRestoresTheCapsule) {
    // A font the screen set after creation is the one that comes back.
    button->titleLabel()->setFont(ui::Font::system(18, ui::FontWeight::bold));
    loaded();
    int completions = 0;
    // The completion checks the button from inside: touches are back on before it runs, so a
    // completion may rely on a usable button.
    button->stopSuccessActionAnimationWithCompletion([this, &completions] {
        ++completions;
        EXPECT_TRUE(button->isUserInteractionEnabled());
    });
    // Font and arc change at the call itself; width and touches wait for the zoom to end.
    EXPECT_EQ(button->titleLabel()->font(), ui::Font::system(18, ui::FontWeight::bold));
    EXPECT_TRUE(button->spinerLayer()->isHidden());
    EXPECT_FALSE(button->isUserInteractionEnabled());  // until the zoom is over
    advance(kZoomMs / 2);
    EXPECT_EQ(shown()->bounds().size, (ui::Size{44, 44}));  // still a circle while it zooms
    const double midScale = shown()->transform().a;
    // Strictly between 1 and 1.1 at half time, so the scale is under way and has not passed its
    // largest value.
    EXPECT_GT(midScale, 1.0);
    EXPECT_LT(midScale, 1.1);
    EXPECT_EQ(completions, 0);

    advance(kZoomMs / 2);
    EXPECT_EQ(completions, 1);
    // The circle was held by animations alone, so the capsule returns once they are removed.
    EXPECT_FALSE(button->layer()->hasAnimations());
    EXPECT_EQ(shown()->bounds().size, (ui::Size{300, 44}));
    EXPECT_EQ(shown()->transform(), ui::AffineTransform::identity());
    EXPECT_TRUE(button->isUserInteractionEnabled());
    driver->tap(*button);
    EXPECT_EQ(taps, 1);
    // A further second passes to show that nothing left over runs the completion again.
    advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(PXMTransitionButtonTest, FailureGrowsBackShakesAndRunsTheCompletionAfterTheShake) {
    loaded();
    int completions = 0;
    button->stopFailedActionAnimationWithCompletion([&completions] { ++completions; });
    // After a failure touches work at once, while the shake still runs, unlike after a success.
    EXPECT_TRUE(button->isUserInteractionEnabled());
    EXPECT_EQ(button->titleLabel()->font(), ui::Font::system(16, ui::FontWeight::medium));
    EXPECT_TRUE(button->spinerLayer()->isHidden());
    const ui::Point rest = button->layer()->position();
    // Largest sideways distance from the resting place seen in any sample.
    double widest = 0;
    // Fifty samples of 10 milliseconds; a single look at the end would miss the shake, which
    // finishes where it began.
    for (int ms = 0; ms < kShakeMs; ms += 10) {
        advance(10);
        // Samples count until the completion has run, so the swing is measured during the shake
        // itself.
        if (completions == 0) widest = std::max(widest, std::abs(shown()->position().x - rest.x));
        // The capsule needs the first 100 milliseconds to grow back; from the sample with ms at 90
        // on, its width must be full.
        if (ms + 10 >= kShrinkMs) {
            EXPECT_EQ(shown()->bounds().width(), 300);
        }
        EXPECT_EQ(shown()->position().y, rest.y);
    }
    EXPECT_GT(widest, 8);
    // The swing is at most 10 points; the tiny allowance covers rounding.
    EXPECT_LE(widest, 10 + 1e-9);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(button->layer()->hasAnimations());
    EXPECT_EQ(shown()->position(), rest);
}

TEST_F(PXMTransitionButtonTest, EndingsWithoutACompletionStillRestoreAndTheArcIsReused) {
    loaded();
    // Holds the layer itself, so that the second round can be compared by identity.
    const auto arc = button->spinerLayer();
    // A null completion is accepted, and the zoom and the restoring still take place.
    button->stopSuccessActionAnimationWithCompletion(nullptr);
    advance(kZoomMs);
    EXPECT_FALSE(button->layer()->hasAnimations());
    EXPECT_TRUE(button->isUserInteractionEnabled());

    // The colour is changed between two rounds and has to show on the existing arc, which is not
    // built anew.
    button->setSpinerLayerStorkColor(ui::Color::rgb255(229, 27, 29));
    loaded();
    EXPECT_EQ(button->spinerLayer(), arc);
    EXPECT_EQ(arc->strokeColor(), ui::Color::rgb255(229, 27, 29));
    button->stopFailedActionAnimationWithCompletion(nullptr);
    advance(kShakeMs);
    EXPECT_FALSE(button->layer()->hasAnimations());
    EXPECT_EQ(button->titleLabel()->font(), ui::Font::system(16, ui::FontWeight::medium));
}

TEST_F(PXMTransitionButtonTest, AHeightChangeKeepsTheCapsuleAfterTheNextLayout) {
    // The radius is half the height, 56 / 2 = 28, and is worked out at layout, so a changed frame
    // needs one before the corners fit.
    button->setFrame({20, 300, 300, 56});
    window->layoutIfNeeded();
    EXPECT_EQ(button->layer()->cornerRadius(), 28);
}

}  // namespace

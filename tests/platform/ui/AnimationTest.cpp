/*
 * Runs view and layer animations on a manual clock and compares what shows at chosen moments with
 * values worked out by hand. Changing a view sets the model at once, while presentation() gives
 * the values the animations produce at the current time; most checks rest on that difference.
 * Tests start an animation, advance the clock in milliseconds, then read the presentation and the
 * finished flags collected by Stops. Stop callbacks may wait for a turn of the loop, which is why
 * advance(0) comes before many checks of the flags. The animation driver is shared, and some tests
 * also check that it comes to rest once nothing is left to animate.
 */
#include "support/ManualClockTest.h"
#include "ui/animation/AnimationDriver.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/DisplayLink.h"
#include "ui/animation/KeyframeAnimation.h"
#include "ui/animation/TransformComponents.h"
#include "ui/view/Layer.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using ui::AffineTransform;
using ui::AnimationValue;
using ui::BasicAnimation;
using ui::Color;
using ui::KeyframeAnimation;
using ui::Layer;
using ui::Point;
using ui::Rect;
using ui::View;

constexpr double kTolerance = 1e-6;

// Records the finished flags a completion or stop call receives.
struct Stops {
    std::vector<bool> calls;
    // The callback points back at this object, so a Stops has to outlive the animation it records
    // and must stay where it is; a copy would not receive the calls.
    std::function<void(bool)> recorder() {
        return [this](bool finished) { calls.push_back(finished); };
    }
};

class AnimationTest : public ManualClockTest {
protected:
    std::shared_ptr<Layer> shown(const View& view) { return view.layer()->presentation(); }
    std::shared_ptr<Layer> shown(const Layer& layer) { return layer.presentation(); }
    double opacityShown(const Layer& layer) { return layer.presentation()->opacity(); }
};

TEST_F(AnimationTest, ViewAnimationMovesThePresentationWhileTheModelChangesAtOnce) {
    auto view = std::make_shared<View>(Rect(0, 0, 100, 100));
    view->setBackgroundColor(Color::black());
    Stops stops;
    View::animate(
        1.0, 0, ui::AnimationOptions{.curve = ui::AnimationCurve::linear},
        [&] {
            // The frame is set while the view is still unturned, when it maps directly to centre
            // and size. Once a rotation is in place the frame is the box around the turned view,
            // as the checks below show.
            view->setFrame({100, 50, 200, 100});
            view->setAlpha(0);
            view->setBackgroundColor(Color::white());
            view->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
        },
        stops.recorder());
    // The model's frame: 200 x 100 about (200, 100), turned upright.
    EXPECT_NEAR(view->frame().x(), 150, kTolerance);
    // The quarter turn swaps the extents to 100 x 200, so x is 200 - 100 / 2 and y is 100 - 200 /
    // 2.
    EXPECT_NEAR(view->frame().y(), 0, kTolerance);
    EXPECT_NEAR(view->frame().height(), 200, kTolerance);
    EXPECT_DOUBLE_EQ(view->alpha(), 0);

    // Times count from the start of the animation, not from the row before. The gray value is
    // compared with the red channel alone, which is enough between black and white.
    struct Moment {
        int64_t atMs;
        Point center;
        double width, alpha, gray, rotation;
    };
    // At 500 ms everything is half way: the centre goes from (50, 50) to (200, 100) and so shows
    // (125, 75). At 999 ms a thousandth is left, for example 200 - 150 * 0.001 = 199.85.
    const Moment moments[] = {
        {0, {50, 50}, 100, 1, 0, 0},
        {500, {125, 75}, 150, 0.5, 0.5, std::numbers::pi / 4},
        {999, {199.85, 99.95}, 199.9, 0.001, 0.999, std::numbers::pi / 2 * 0.999},
    };
    int64_t elapsed = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.atMs);
        // The clock moves by steps, so the absolute time is turned into the distance from the
        // previous row.
        advance(m.atMs - elapsed);
        elapsed = m.atMs;
        const auto layer = shown(*view);
        EXPECT_NEAR(layer->position().x, m.center.x, kTolerance);
        EXPECT_NEAR(layer->position().y, m.center.y, kTolerance);
        EXPECT_NEAR(layer->bounds().width(), m.width, kTolerance);
        EXPECT_NEAR(layer->opacity(), m.alpha, kTolerance);
        EXPECT_NEAR(layer->backgroundColor()->red, m.gray, kTolerance);
        // The angle itself has to move evenly. Blending the matrix entries would look right at 500
        // ms but give 1.569795 instead of 1.569226 at 999 ms, well outside the tolerance.
        EXPECT_NEAR(ui::TransformComponents::of(layer->transform()).rotation, m.rotation, kTolerance);
        EXPECT_TRUE(stops.calls.empty());
    }
    // This is the millisecond that completes the full second: the callback fires and the animation
    // leaves the layer.
    advance(1);
    EXPECT_EQ(stops.calls, std::vector<bool>{true});
    EXPECT_FALSE(view->layer()->hasAnimations());
    EXPECT_EQ(shown(*view)->position(), (Point{200, 100}));
    // Further time must not bring a second report.
    advance(5000);
    EXPECT_EQ(stops.calls.size(), 1u);
}

TEST_F(AnimationTest, CurvesShapeProgressBetweenTheEnds) {
    struct Case {
        ui::AnimationCurve curve;
        double atQuarter, atHalf;
    };
    // Reference values of the named cubic curves at a quarter and half of the time.
    const Case cases[] = {
        {ui::AnimationCurve::linear, 0.25, 0.5},
        {ui::AnimationCurve::easeInOut, 0.129, 0.5},
        {ui::AnimationCurve::easeIn, 0.093, 0.315},
        {ui::AnimationCurve::easeOut, 0.378, 0.685},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        auto view = std::make_shared<View>(Rect(0, 0, 10, 10));
        View::animate(1.0, 0, ui::AnimationOptions{.curve = c.curve}, [&] { view->setAlpha(0); });
        advance(250);
        // Alpha runs from 1 to 0, so 1 - opacity is the progress. The wider tolerance allows for
        // reference values rounded to three decimals.
        EXPECT_NEAR(1 - opacityShown(*view->layer()), c.atQuarter, 0.002);
        advance(250);
        EXPECT_NEAR(1 - opacityShown(*view->layer()), c.atHalf, 0.002);
        // Runs out the remaining half second, so no animation is left over for the next case.
        advance(500);
    }
}

TEST_F(AnimationTest, ANewAnimationOfThePropertyReplacesTheOldOneFromWhereItWas) {
    auto view = std::make_shared<View>(Rect(0, 0, 100, 100));
    Stops first, second;
    const auto linear = ui::AnimationOptions{.curve = ui::AnimationCurve::linear};
    View::animate(1.0, 0, linear, [&] { view->setCenter({150, 50}); }, first.recorder());
    advance(500);
    ASSERT_NEAR(shown(*view)->position().x, 100, kTolerance);

    View::animate(1.0, 0, linear, [&] { view->setCenter({50, 50}); }, second.recorder());
    // Carries on from where the first one was.
    EXPECT_NEAR(shown(*view)->position().x, 100, kTolerance);
    // Gives the loop a turn without moving time, so the replaced animation can report while the
    // new one is still at its start.
    advance(0);
    EXPECT_EQ(first.calls, std::vector<bool>{false});
    advance(500);
    // Half way from the shown 100 to 50 is 75; a start from the model's 150 would give 100.
    EXPECT_NEAR(shown(*view)->position().x, 75, kTolerance);
    advance(500);
    EXPECT_EQ(second.calls, std::vector<bool>{true});
    EXPECT_EQ(first.calls.size(), 1u);

    // A block animating two properties reports once, unfinished when either is cut short.
    Stops both;
    View::animate(1.0, [&] {
        view->setAlpha(0.5);
        view->setCenter({0, 0});
    }, both.recorder());
    advance(100);
    // Only alpha is taken over. The centre still runs to its end, yet the block as a whole reports
    // a single false.
    View::animate(1.0, [&] { view->setAlpha(1); });
    advance(2000);
    EXPECT_EQ(both.calls, std::vector<bool>{false});
}

TEST_F(AnimationTest, RepeatingViewAnimationsSwingUntilReplaced) {
    auto view = std::make_shared<View>(Rect(0, 0, 10, 10));
    Stops stops;
    const ui::AnimationOptions swing{.curve = ui::AnimationCurve::linear, .repeat = true, .autoreverse = true};
    View::animate(1.0, 0, swing, [&] { view->setAlpha(0); }, stops.recorder());
    // Forwards and back take 2 s, so 10.25 s is five full swings plus a quarter of the way down:
    // 0.75. One second later the view is a quarter of the way back up: 0.25.
    advance(10'250);
    EXPECT_NEAR(opacityShown(*view->layer()), 0.75, kTolerance);
    advance(1000);
    EXPECT_NEAR(opacityShown(*view->layer()), 0.25, kTolerance);
    EXPECT_TRUE(stops.calls.empty());
    View::performWithoutAnimation([&] { view->layer()->removeAllAnimations(); });
    advance(0);
    EXPECT_EQ(stops.calls, std::vector<bool>{false});
    // The model was set to 0 when the block ran, and that shows as soon as the swing is gone.
    EXPECT_DOUBLE_EQ(opacityShown(*view->layer()), 0);
}

TEST_F(AnimationTest, DelayKeepsTheOldValueShowingAndHitTestingUsesTheModel) {
    auto root = std::make_shared<View>(Rect(0, 0, 400, 400));
    auto view = std::make_shared<View>(Rect(0, 0, 100, 100));
    root->addSubview(view);
    Stops stops;
    View::animate(0.5, 0.5, ui::AnimationOptions{.curve = ui::AnimationCurve::linear},
                  [&] { view->setFrame({200, 200, 100, 100}); }, stops.recorder());
    // Still inside the half second of delay, when the model already has the new frame.
    advance(400);
    EXPECT_EQ(shown(*view)->frame().origin, (Point{0, 0}));
    // Touches go where the view is going, not where it shows.
    EXPECT_EQ(root->hitTest({250, 250}), view);
    EXPECT_EQ(root->hitTest({50, 50}), root);
    // At 750 ms, 250 of the 500 ms have run after the delay, so the frame is half way from 0 to
    // 200.
    advance(350);
    EXPECT_NEAR(shown(*view)->frame().x(), 100, kTolerance);
    advance(250);
    EXPECT_EQ(stops.calls, std::vector<bool>{true});
}

TEST_F(AnimationTest, ABlockThatChangesNothingCompletesOnTheNextTurnOfTheLoop) {
    Stops stops;
    // With nothing to animate the 0.3 s are not waited out, but the completion still comes from
    // the loop and not from within the call. Code after animate can rely on running first.
    View::animate(0.3, [] {}, stops.recorder());
    EXPECT_TRUE(stops.calls.empty());
    advance(0);
    EXPECT_EQ(stops.calls, std::vector<bool>{true});

    // Without a duration the change is immediate.
    auto view = std::make_shared<View>(Rect(0, 0, 10, 10));
    Stops immediate;
    View::animate(0, [&] { view->setAlpha(0.2); }, immediate.recorder());
    EXPECT_FALSE(view->layer()->hasAnimations());
    advance(0);
    EXPECT_EQ(immediate.calls, std::vector<bool>{true});
    // The inner call wins over the enclosing block: the change is made, but no animation is added
    // for it.
    View::animate(1, [&] { View::performWithoutAnimation([&] { view->setAlpha(0.4); }); });
    EXPECT_FALSE(view->layer()->hasAnimations());
}

TEST_F(AnimationTest, AViewReleasedMidAnimationCompletesUnfinished) {
    Stops stops;
    {
        // The scope drops the only strong reference the test holds to the view, with 900 ms still
        // to run. The recorder lives outside it, so the late callback still has a valid target.
        auto view = std::make_shared<View>(Rect(0, 0, 10, 10));
        View::animate(1.0, [&] { view->setAlpha(0); }, stops.recorder());
        advance(100);
    }
    // The completion must come even though the view has gone, and with false, since the end was
    // not reached.
    advance(0);
    EXPECT_EQ(stops.calls, std::vector<bool>{false});
    advance(2000);
    EXPECT_EQ(stops.calls.size(), 1u);
}

TEST_F(AnimationTest, SpringsOvershootOnlyWhenUnderdampedAndEndOnTheTarget) {
    struct Case {
        double damping;
        bool overshoots;
    };
    // Below a ratio of 1 a spring runs past its target; at 1 it approaches without crossing. An
    // ideal spring at 0.7 overshoots by about 4.6 percent, which is 4.6 points on this way of 100
    // and well clear of the 0.5 margin below.
    for (const Case c : {Case{0.3, true}, Case{0.7, true}, Case{1.0, false}}) {
        SCOPED_TRACE(c.damping);
        auto view = std::make_shared<View>(Rect(0, 0, 10, 10));
        Stops stops;
        View::animate(0.5, 0, c.damping, 0, {}, [&] { view->setCenter({105, 5}); }, stops.recorder());
        double farthest = 0;
        double previous = 5;
        bool monotonic = true;
        // Samples are taken before each step, from 0 to 490 ms, so the last step brings the clock
        // exactly to the end of the half second.
        for (int ms = 0; ms < 500; ms += 10) {
            const double x = shown(*view)->position().x;
            farthest = std::max(farthest, x);
            monotonic = monotonic && x >= previous - kTolerance;
            previous = x;
            advance(10);
        }
        EXPECT_EQ(farthest > 105.5, c.overshoots);
        // Swinging back from an overshoot lowers x, so a run is monotonic exactly when it does not
        // overshoot.
        EXPECT_EQ(monotonic, !c.overshoots);
        EXPECT_EQ(stops.calls, std::vector<bool>{true});
        // Exact equality: once finished, the target itself shows and not the spring's last, nearly
        // settled value.
        EXPECT_DOUBLE_EQ(shown(*view)->position().x, 105);
    }
}

TEST_F(AnimationTest, RepeatingAndAutoreversingRunForwardsAndBack) {
    auto layer = std::make_shared<Layer>();
    BasicAnimation fade("opacity");
    fade.fromValue = 1.0;
    fade.toValue = 0.0;
    fade.duration = 1;
    // Each repeat includes its way back, so the whole run takes 2 * (1 + 1) = 4 s.
    fade.repeatCount = 2;
    fade.autoreverses = true;
    Stops stops;
    fade.didStop = stops.recorder();
    layer->addAnimation(fade, "fade");

    // The fade reaches 0 at 1 s, is half way back at 1.5 s and a quarter into its second run at
    // 2.25 s. At 3.999 s it is a millisecond short of 1 and still running.
    const std::pair<int64_t, double> expected[] = {
        {250, 0.75}, {1000, 0}, {1500, 0.5}, {2250, 0.75}, {3000, 0}, {3999, 0.999},
    };
    int64_t elapsed = 0;
    for (const auto& [atMs, opacity] : expected) {
        SCOPED_TRACE(atMs);
        advance(atMs - elapsed);
        elapsed = atMs;
        EXPECT_NEAR(opacityShown(*layer), opacity, kTolerance);
    }
    EXPECT_TRUE(stops.calls.empty());
    advance(1);
    EXPECT_EQ(stops.calls, std::vector<bool>{true});
    EXPECT_EQ(layer->animationForKey("fade"), nullptr);
    // Adding an animation to a layer leaves the model untouched, so the layer's own opacity of 1
    // shows again.
    EXPECT_DOUBLE_EQ(opacityShown(*layer), 1);
}

TEST_F(AnimationTest, EndlessAnimationsRunUntilRemoved) {
    auto spinner = std::make_shared<Layer>();
    BasicAnimation spin("transform.rotation.z");
    spin.fromValue = 0.0;
    spin.toValue = 2 * std::numbers::pi;
    spin.duration = 1;
    spin.repeatCount = ui::Animation::kInfinity;
    Stops stops;
    spin.didStop = stops.recorder();
    spinner->addAnimation(spin, "spin");
    // A hundred full turns and a quarter: the angle shown is pi / 2, with no drift from the many
    // repeats.
    advance(100'250);
    EXPECT_NEAR(ui::TransformComponents::of(shown(*spinner)->transform()).rotation, std::numbers::pi / 2, 1e-6);
    EXPECT_TRUE(stops.calls.empty());
    EXPECT_TRUE(ui::AnimationDriver::shared().isRunning());

    spinner->removeAnimation("spin");
    advance(0);
    EXPECT_EQ(stops.calls, std::vector<bool>{false});
    EXPECT_TRUE(shown(*spinner)->transform().isIdentity());
    // With its last animation gone the shared driver must stop, or it would keep running for
    // nothing.
    EXPECT_FALSE(ui::AnimationDriver::shared().isRunning());
}

TEST_F(AnimationTest, FillModesBeginTimeAndKeysDecideWhatShows) {
    auto layer = std::make_shared<Layer>();
    layer->setPosition({10, 10});

    BasicAnimation move("position");
    // With only byValue set, the move starts at the model's 10 and ends at 110.
    move.byValue = Point{100, 0};
    move.duration = 1;
    move.beginTime = 0.5;
    move.fillMode = ui::FillMode::forwards;
    move.removedOnCompletion = false;
    Stops moved;
    move.didStop = moved.recorder();
    layer->addAnimation(move, "move");
    advance(250);
    EXPECT_EQ(shown(*layer)->position(), (Point{10, 10}));  // not started, no backwards fill
    // At 1 s the move has run for half of its second, because it began at 0.5 s: 10 + 100 / 2 =
    // 60.
    advance(750);
    EXPECT_NEAR(shown(*layer)->position().x, 60, kTolerance);
    advance(1000);
    EXPECT_EQ(moved.calls, std::vector<bool>{true});
    // Kept, and holding its end value.
    EXPECT_NE(layer->animationForKey("move"), nullptr);
    EXPECT_NEAR(shown(*layer)->position().x, 110, kTolerance);
    EXPECT_EQ(layer->position(), (Point{10, 10}));

    // A second animation under the same key replaces the first.
    BasicAnimation back("position");
    back.toValue = Point{0, 0};
    back.duration = 1;
    Stops replaced;
    back.didStop = replaced.recorder();
    layer->addAnimation(back, "move");
    advance(0);
    EXPECT_EQ(moved.calls.size(), 1u);  // already finished: no second report
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"move"});
    advance(500);
    // With only toValue set, the start is the model's 10 and not the 110 that was showing, so half
    // way to 0 is 5.
    EXPECT_NEAR(shown(*layer)->position().x, 5, kTolerance);

    layer->removeAllAnimations();
    advance(0);
    EXPECT_EQ(replaced.calls, std::vector<bool>{false});
    EXPECT_FALSE(layer->hasAnimations());
}

TEST_F(AnimationTest, KeyframesFollowKeyTimesAndCalculationMode) {
    auto layer = std::make_shared<Layer>();
    KeyframeAnimation pulse("opacity");
    pulse.values = {0.0, 1.0, 0.5};
    // Key times are fractions of the duration: the rise takes the first fifth and the fall the
    // rest. At 600 ms the fall is (0.6 - 0.2) / 0.8 = half done, giving 0.75.
    pulse.keyTimes = {0, 0.2, 1};
    pulse.duration = 1;
    layer->addAnimation(pulse, "pulse");
    KeyframeAnimation steps("cornerRadius");
    steps.values = {2.0, 4.0, 8.0};
    // Discrete values are held, not blended. Three values without key times get a third of the
    // second each, so 600 ms still shows 4 and 700 ms shows 8.
    steps.calculationMode = KeyframeAnimation::CalculationMode::discrete;
    steps.duration = 1;
    layer->addAnimation(steps, "steps");

    const std::tuple<int64_t, double, double> expected[] = {
        {100, 0.5, 2}, {200, 1, 2}, {600, 0.75, 4}, {700, 0.6875, 8}, {999, 0.500625, 8},
    };
    int64_t elapsed = 0;
    for (const auto& [atMs, opacity, radius] : expected) {
        SCOPED_TRACE(atMs);
        advance(atMs - elapsed);
        elapsed = atMs;
        EXPECT_NEAR(shown(*layer)->opacity(), opacity, kTolerance);
        EXPECT_DOUBLE_EQ(shown(*layer)->cornerRadius(), radius);
    }
}

TEST_F(AnimationTest, KeyframesAlongAPathTurnTheLayerWithIt) {
    auto layer = std::make_shared<Layer>();
    layer->setBounds({0, 0, 30, 30});
    // Kept upright while rising: a quarter turn that the path's upward heading undoes.
    layer->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
    ui::BezierPath path;
    path.moveTo({50, 200});
    path.lineTo({50, 100});
    path.lineTo({150, 100});
    KeyframeAnimation fly("position");
    fly.path = path;
    fly.rotationMode = KeyframeAnimation::RotationMode::automatic;
    fly.duration = 2;
    fly.fillMode = ui::FillMode::forwards;
    fly.removedOnCompletion = false;
    // Both legs are 100 long, so at an even pace over 2 s each takes one second and the corner is
    // reached at 1 s.
    layer->addAnimation(fly, "fly");

    advance(500);  // a quarter of the length: half way up
    auto now = shown(*layer);
    EXPECT_NEAR(now->position().x, 50, kTolerance);
    EXPECT_NEAR(now->position().y, 150, kTolerance);
    // Upwards is a heading of -pi / 2 with y pointing down, and it is added to the layer's own
    // quarter turn, giving 0. On the second leg the heading is 0, so the layer's own turn shows
    // alone.
    EXPECT_NEAR(ui::TransformComponents::of(now->transform()).rotation, 0, 1e-6);
    advance(1000);  // three quarters: half way to the right
    now = shown(*layer);
    EXPECT_NEAR(now->position().x, 100, kTolerance);
    EXPECT_NEAR(now->position().y, 100, kTolerance);
    EXPECT_NEAR(ui::TransformComponents::of(now->transform()).rotation, std::numbers::pi / 2, 1e-6);
    // This goes to 2.5 s, past the end, where the forwards fill holds the last point of the path.
    advance(1000);
    EXPECT_NEAR(shown(*layer)->position().x, 150, kTolerance);
}

TEST_F(AnimationTest, TransformComponentsAnimateWithoutDisturbingTheOthers) {
    auto layer = std::make_shared<Layer>();
    layer->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
    // Only the scale part of the transform is replaced. Half way from 1.1 to 0.7 is 0.9 on both
    // axes, and the rotation comes from the model unchanged.
    BasicAnimation shrink("transform.scale");
    shrink.fromValue = 1.1;
    shrink.toValue = 0.7;
    shrink.duration = 1;
    layer->addAnimation(shrink, "shrink");
    advance(500);
    const auto parts = ui::TransformComponents::of(shown(*layer)->transform());
    EXPECT_NEAR(parts.scaleX, 0.9, kTolerance);
    EXPECT_NEAR(parts.scaleY, 0.9, kTolerance);
    EXPECT_NEAR(parts.rotation, std::numbers::pi / 2, kTolerance);
}

TEST_F(AnimationTest, ShapeLayersAnimateStrokeEndAndPaths) {
    auto shape = std::make_shared<ui::ShapeLayer>();
    ui::BezierPath from;
    from.moveTo({0, 0});
    from.lineTo({10, 0});
    ui::BezierPath to;
    to.moveTo({0, 20});
    to.lineTo({30, 20});
    shape->setPath(to);

    BasicAnimation draw("strokeEnd");
    draw.fromValue = 0.0;
    draw.toValue = 1.0;
    draw.duration = 1;
    // Added without a key, as is the morph below. Both run side by side, so the second does not
    // replace the first.
    shape->addAnimation(draw);
    BasicAnimation morph("path");
    // Without a toValue the morph heads for the model's path, which is why that path is set
    // beforehand.
    morph.fromValue = from;
    morph.duration = 1;
    shape->addAnimation(morph);
    advance(250);
    // The presentation of a shape layer has to be a shape layer too, or the stroke and path on
    // show could not be read.
    auto now = std::dynamic_pointer_cast<ui::ShapeLayer>(shown(*shape));
    ASSERT_NE(now, nullptr);
    EXPECT_NEAR(now->strokeEnd(), 0.25, kTolerance);
    ASSERT_TRUE(now->path().has_value());
    const auto& elements = now->path()->elements();
    ASSERT_EQ(elements.size(), 2u);
    // A quarter of the way, y has gone from 0 to 5 of 20 and the line's end from 10 to 15 of 30.
    EXPECT_NEAR(elements[0].points[0].y, 5, kTolerance);
    EXPECT_NEAR(elements[1].points[0].x, 15, kTolerance);
}

TEST_F(AnimationTest, GroupMembersRunOnTheGroupsClockAndOnlyTheGroupReports) {
    auto layer = std::make_shared<Layer>();
    auto fade = std::make_shared<BasicAnimation>("opacity");
    fade->fromValue = 1.0;
    fade->toValue = 0.0;
    fade->duration = 2;
    auto grow = std::make_shared<BasicAnimation>("transform.scale");
    grow->fromValue = 1.0;
    grow->toValue = 2.0;
    grow->duration = 0.5;  // ends before the group does: then no effect
    Stops memberStops, groupStops;
    fade->didStop = memberStops.recorder();
    ui::AnimationGroup group;
    group.animations = {fade, grow};
    // The group's second cuts the two-second fade short: at 250 ms the fade is an eighth done
    // (0.875), at 750 ms three eighths (0.625), and it never gets below 0.5.
    group.duration = 1;
    group.didStop = groupStops.recorder();
    layer->addAnimation(group, "group");
    // Changing a member afterwards leaves the added copy alone.
    fade->toValue = 1.0;

    advance(250);
    EXPECT_NEAR(opacityShown(*layer), 0.875, kTolerance);
    EXPECT_NEAR(ui::TransformComponents::of(shown(*layer)->transform()).scaleX, 1.5, kTolerance);
    advance(500);
    EXPECT_NEAR(opacityShown(*layer), 0.625, kTolerance);
    // The growth ended at 500 ms, so the model's scale of 1 shows although the group is still
    // running.
    EXPECT_NEAR(ui::TransformComponents::of(shown(*layer)->transform()).scaleX, 1, kTolerance);
    advance(250);
    EXPECT_EQ(groupStops.calls, std::vector<bool>{true});
    EXPECT_TRUE(memberStops.calls.empty());
    EXPECT_DOUBLE_EQ(opacityShown(*layer), 1);
}

TEST_F(AnimationTest, DisplayLinksFireSixtyTimesASecondUntilPausedOrInvalidated) {
    int frames = 0;
    std::vector<double> stamps;
    auto link = ui::DisplayLink::create([&](ui::DisplayLink& l) {
        ++frames;
        stamps.push_back(l.timestamp());
    });
    advance(1000);
    EXPECT_EQ(frames, 60);
    ASSERT_GE(stamps.size(), 2u);
    // A sixtieth of a second is 16.67 ms, not a whole number of milliseconds, so the spacing is
    // allowed to be 2 ms off.
    EXPECT_NEAR(stamps[1] - stamps[0], 1.0 / 60, 0.002);
    EXPECT_NEAR(link->targetTimestamp() - link->timestamp(), link->duration(), 0.002);

    link->setPaused(true);
    advance(500);
    EXPECT_EQ(frames, 60);
    // Frames missed during the pause are not made up: the next half second adds just 30, for 90 in
    // all.
    link->setPaused(false);
    advance(500);
    EXPECT_EQ(frames, 90);

    link->invalidate();
    advance(500);
    EXPECT_EQ(frames, 90);
    EXPECT_FALSE(ui::AnimationDriver::shared().isRunning());

    // A link that nobody holds any more stops too.
    int orphanFrames = 0;
    // The returned link is dropped at the end of this statement. The driver must not keep it
    // alive, so not even one frame arrives.
    ui::DisplayLink::create([&](ui::DisplayLink&) { ++orphanFrames; });
    advance(100);
    EXPECT_EQ(orphanFrames, 0);
}

TEST_F(AnimationTest, ALinkMayInvalidateItselfFromItsCallback) {
    int frames = 0;
    auto link = ui::DisplayLink::create([&](ui::DisplayLink& l) {
        // The link is invalidated while its own callback is running, so the driver has to cope
        // with losing it in the middle of a frame. No fourth call may follow, though the test
        // still holds the link.
        if (++frames == 3) l.invalidate();
    });
    advance(1000);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(link->isValid());
}

}  // namespace

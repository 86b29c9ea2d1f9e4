/*
 * Sends hearts up from an emitter view and checks their flight paths, timing and reuse. Each send
 * raises the counter, puts a layer at the back of keepArray and adds an animation group whose key
 * holds the new count. When the flight ends, the layer leaves the view and moves to deletArray,
 * from which a later send takes it again. The tests drive the clock themselves, so hearts sent
 * without an advance are all in the air together.
 */
#include "Util/Emitter/PDEmitterVW.h"

#include "src_ui/KeyWindowTest.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/KeyframeAnimation.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <set>
#include <vector>
#include <string>

namespace {

// The origin is not zero, so a path wrongly given in window coordinates would show: the bottom
// centre must be {60, 400}, which is half the width and the full height.
const ui::Rect kArea{100, 200, 120, 400};
// The longest flight.
constexpr int64_t kFlightMs = 2000;

class PDEmitterVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        emitter = PDEmitterVW::initWithFrame(kArea);
        window->view()->addSubview(emitter);
    }
    // The group that flies the layer sent as number count.
    static const ui::AnimationGroup& flightOf(const ui::Layer& heart, int64_t count) {
        // The key uses the counter's value after the send, so callers pass zanCount() as it stands
        // once the heart is out.
        const auto* group =
            dynamic_cast<const ui::AnimationGroup*>(heart.animationForKey("animation" + std::to_string(count)));
        EXPECT_NE(group, nullptr);
        return *group;
    }
    template <class Animation>
    static const Animation& member(const ui::AnimationGroup& group, std::size_t index) {
        // The order in the group is fixed: 0 is the path, 1 the scale, 2 the fade. A wrong index
        // or type throws here and so fails the test.
        return dynamic_cast<const Animation&>(*group.animations.at(index));
    }

    std::shared_ptr<PDEmitterVW> emitter;
};

TEST_F(PDEmitterVWTest, EachHeartRisesFromItsStartToTheTopEdgeFadingOut) {
    EXPECT_EQ(emitter->emitterWidth, 30);
    for (int64_t sent = 1; sent <= 12; ++sent) {
        SCOPED_TRACE(sent);
        emitter->sendUpEmitter();
        ASSERT_EQ(emitter->zanCount(), sent);
        const ui::Layer& heart = *emitter->keepArray().back();
        EXPECT_EQ(heart.superlayer(), emitter->layer());
        EXPECT_NE(heart.contents(), nullptr);
        EXPECT_EQ(heart.opacity(), 1);

        const ui::AnimationGroup& group = flightOf(heart, sent);
        EXPECT_GE(group.duration, 1.2 - 1e-9);
        EXPECT_LE(group.duration, 2.0 + 1e-9);
        const auto& position = member<ui::KeyframeAnimation>(group, 0);
        ASSERT_TRUE(position.path.has_value());
        EXPECT_EQ(position.duration, group.duration);
        const auto& elements = position.path->elements();
        // The path is a move to the start followed by one curve. In the curve, points 0 and 1 are
        // the control points and point 2 is the end.
        ASSERT_EQ(elements.size(), 2u);
        EXPECT_EQ(elements.front().points[0], (ui::Point{60, 400}));  // the bottom centre
        const ui::Point end = elements.back().points[2];
        EXPECT_EQ(end.y, 0);
        EXPECT_GE(end.x, 60);
        EXPECT_LE(end.x, 60 + 49);
        const auto& scale = member<ui::BasicAnimation>(group, 1);
        EXPECT_GE(scale.duration, 1.0 - 1e-9);
        EXPECT_LE(scale.duration, 1.9 + 1e-9);
        const auto& fade = member<ui::BasicAnimation>(group, 2);
        EXPECT_EQ(*fade.toValue->get<double>(), 0.0);
        EXPECT_EQ(fade.duration, group.duration);
    }
    // Sent together, they are all in flight at once.
    EXPECT_EQ(emitter->keepArray().size(), 12u);
    EXPECT_EQ(emitter->layer()->sublayers().size(), 12u);

    // Just before the end of a heart's flight it is almost gone, near the top.
    const auto& first = emitter->keepArray().front();
    // The duration is in seconds and differs from heart to heart, so the moment comes from the
    // heart itself: a flight of 1.2 s is looked at after 1190 ms, while its animation still runs.
    const auto flightMs = static_cast<int64_t>(flightOf(*first, 1).duration * 1000);
    advance(flightMs - 10);
    // The presentation layer holds the animated values; the layer's own opacity was 1 after the
    // send.
    const auto seen = first->presentation();
    EXPECT_LT(seen->opacity(), 0.05);
    EXPECT_LT(seen->position().y, 40);
}

TEST_F(PDEmitterVWTest, AFinishedHeartReturnsToThePoolAndTheNextSendReusesItsLayerAndPicture) {
    emitter->sendUpEmitterWithOrign({40, 300});
    const auto heart = emitter->keepArray().front();
    const auto picture = heart->contents();
    // The given point is the middle of the heart's top edge: x is 40 - 30 / 2 = 25, and y stays
    // 300.
    expectRectNear(heart->frame(), ui::Rect(25, 300, 30, 30));
    // Waiting for the longest flight covers whatever duration this heart was given.
    advance(kFlightMs);
    EXPECT_TRUE(emitter->keepArray().empty());
    ASSERT_EQ(emitter->deletArray().size(), 1u);
    EXPECT_EQ(emitter->deletArray().front(), heart);
    EXPECT_EQ(heart->superlayer(), nullptr);
    EXPECT_FALSE(heart->hasAnimations());

    emitter->sendUpEmitter();
    EXPECT_TRUE(emitter->deletArray().empty());
    ASSERT_EQ(emitter->keepArray().size(), 1u);
    EXPECT_EQ(emitter->keepArray().front(), heart);
    EXPECT_EQ(heart->contents(), picture);
    EXPECT_EQ(heart->opacity(), 1);
}

TEST_F(PDEmitterVWTest, ASteadyStreamStopsMakingLayersAndEveryHeartFliesItsFullTime) {
    struct Flight {
        const ui::Layer* heart;
        int64_t sentMs;
        double seconds;
    };
    std::vector<Flight> flights;
    std::set<const ui::Layer*> made;
    int64_t nowMs = 0;
    for (int like = 0; like < 40; ++like) {
        emitter->sendUpEmitter();
        const auto& heart = emitter->keepArray().back();
        made.insert(heart.get());
        flights.push_back({heart.get(), nowMs, flightOf(*heart, emitter->zanCount()).duration});
        advance(250);
        nowMs += 250;
        // A heart is in the air exactly while its own flight lasts.
        for (const Flight& flight : flights) {
            // Once a layer is sent again, its superlayer tells of the newer flight, so only the
            // latest flight of each layer can be judged.
            const bool reused = std::any_of(flights.begin(), flights.end(), [&](const Flight& later) {
                return later.heart == flight.heart && later.sentMs > flight.sentMs;
            });
            if (reused) continue;
            const bool flying = flight.heart->superlayer() != nullptr;
            // The comparison is strict because a heart is gone at the very moment its flight ends:
            // with 1.5 s it flies at 1250 ms and is down at 1500 ms.
            EXPECT_EQ(flying, nowMs - flight.sentMs < flight.seconds * 1000) << "sent at " << flight.sentMs;
        }
    }
    // At most eight hearts are in the air at once with one like every quarter second.
    EXPECT_LE(made.size(), 9u);
    advance(kFlightMs);
    EXPECT_TRUE(emitter->keepArray().empty());
    // Every layer made must end up in the pool; a smaller number would mean that some were lost on
    // the way.
    EXPECT_EQ(emitter->deletArray().size(), made.size());
}

TEST_F(PDEmitterVWTest, TheCounterStartsAgainAfterTheLargestCountAndAStartOnTheTopEdgeWorks) {
    // Starting two below the maximum, the first send gives kMaxZanCount - 1 and the second wraps
    // to 0, so the count never shows the maximum itself. The wrapped heart's animation is then
    // found under count 0.
    emitter->setZanCount(PDEmitterVW::kMaxZanCount - 2);
    emitter->sendUpEmitterWithOrign({60, 0});
    EXPECT_EQ(emitter->zanCount(), PDEmitterVW::kMaxZanCount - 1);
    emitter->sendUpEmitterWithOrign({60, 0});
    EXPECT_EQ(emitter->zanCount(), 0);
    const auto& heart = *emitter->keepArray().back();
    const ui::AnimationGroup& group = flightOf(heart, 0);
    const auto& elements = member<ui::KeyframeAnimation>(group, 0).path->elements();
    EXPECT_EQ(elements.back().points[0].y, 0);  // no height to curve through
    EXPECT_EQ(elements.back().points[1].y, 0);
}

}  // namespace

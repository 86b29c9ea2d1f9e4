/*
 * Counts how often a FrameRequest listener is told of changes to views, layers and animations. A
 * change runs between two calls of take(): the first drops whatever is pending, the second tells
 * whether the change asked for a frame. The tests check that visible changes ask once, that
 * further changes stay silent until the request is taken, and that a presentation copy asks for
 * nothing.
 */
#include "support/ManualClockTest.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/view/FrameRequest.h"
#include "ui/view/GradientLayer.h"
#include "ui/view/Layer.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/TextLayer.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A host that rests its frames hears of every change a renderer can see.
class FrameRequestTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        ui::FrameRequest::setListener([this] { ++heard_; });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture does; a later change
        // would otherwise call into a destroyed object.
        ui::FrameRequest::setListener(nullptr);
        ManualClockTest::TearDown();
    }
    // Whether the change was posted, from a settled start.
    bool posts(const std::function<void()>& change) {
        // A request still pending would keep the listener silent for the next change, so it is
        // taken before counting.
        ui::FrameRequest::take();
        const int before = heard_;
        change();
        // take() stands first so that it runs whatever the count is, and leaves nothing pending
        // for the next case.
        return ui::FrameRequest::take() && heard_ == before + 1;
    }

    int heard_ = 0;
};

TEST_F(FrameRequestTest, EveryVisibleChangePostsOnce) {
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    auto layer = std::make_shared<ui::Layer>();
    auto shape = std::make_shared<ui::ShapeLayer>();
    auto text = std::make_shared<ui::TextLayer>();
    auto gradient = std::make_shared<ui::GradientLayer>();
    for (const auto& sublayer : std::vector<std::shared_ptr<ui::Layer>>{layer, shape, text, gradient}) {
        view->layer()->addSublayer(sublayer);
    }
    // The cases run in order on the same objects and lean on one another: the sublayer removed is
    // the one added just before, and the removed animation is the "fade" of the previous case.
    const struct {
        std::string name;
        std::function<void()> change;
    } cases[] = {
        {"frame", [&] { view->setFrame({10, 0, 100, 100}); }},
        {"background", [&] { view->setBackgroundColor(ui::Color::white()); }},
        {"hidden", [&] { layer->setHidden(true); }},
        {"masks to bounds", [&] { layer->setMasksToBounds(true); }},
        {"masked corners", [&] { layer->setMaskedCorners(ui::Layer::minXMinYCorner); }},
        {"anchor point", [&] { layer->setAnchorPoint({0, 0}); }},
        {"mask path", [&] { layer->setMaskPath(ui::BezierPath::rect({0, 0, 5, 5})); }},
        {"contents gravity", [&] { layer->setContentsGravity(ui::ContentMode::center); }},
        {"marked for display", [&] { layer->setNeedsDisplay(); }},
        {"marked for layout", [&] { view->setNeedsLayout(); }},
        {"sublayer added", [&] { layer->addSublayer(std::make_shared<ui::Layer>()); }},
        {"sublayer removed", [&] { layer->sublayers().front()->removeFromSuperlayer(); }},
        {"dash pattern", [&] { shape->setLineDashPattern({2, 2}); }},
        {"line cap", [&] { shape->setLineCap(ui::LineCap::round); }},
        {"text", [&] { text->setString("1.2345"); }},
        {"gradient type", [&] { gradient->setType(ui::GradientLayer::Type::radial); }},
        {"animation added",
         [&] {
             ui::BasicAnimation fade("opacity");
             fade.toValue = 0.0;
             fade.duration = 1;
             layer->addAnimation(fade, "fade");
         }},
        {"animation removed", [&] { layer->removeAnimation("fade"); }},
    };
    for (const auto& c : cases) EXPECT_TRUE(posts(c.change)) << c.name;
}

TEST_F(FrameRequestTest, TheListenerHearsOnlyTheFirstChangeUntilTaken) {
    auto layer = std::make_shared<ui::Layer>();
    ui::FrameRequest::take();
    const int before = heard_;
    layer->setOpacity(0.5);
    layer->setHidden(true);
    layer->setNeedsDisplay();
    // Three changes, one call: the second and third find a request already pending.
    EXPECT_EQ(heard_, before + 1);
    EXPECT_TRUE(ui::FrameRequest::take());
    EXPECT_FALSE(ui::FrameRequest::take());
    layer->setOpacity(0.25);
    EXPECT_EQ(heard_, before + 2);
}

TEST_F(FrameRequestTest, APresentationCopyChangesNothingThatShows) {
    auto layer = std::make_shared<ui::Layer>();
    ui::BasicAnimation fade("opacity");
    fade.fromValue = 1.0;
    fade.toValue = 0.0;
    fade.duration = 1;
    layer->addAnimation(fade);
    // Half way through the one-second fade, so the presentation copy is taken while the animation
    // runs.
    advance(500);
    // Making the copy is part of the measured change, so presentation() itself must not post
    // either.
    EXPECT_FALSE(posts([&] {
        const auto shown = layer->presentation();
        shown->setOpacity(0.1);
        shown->setHidden(true);
    }));
}

}  // namespace

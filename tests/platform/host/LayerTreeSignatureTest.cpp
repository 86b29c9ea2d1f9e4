/*
 * Checks that the signature of a layer tree changes with what shows on the screen and stays the
 * same when nothing visible changed. Each test builds a SampleScreen, takes a signature, alters
 * the screen and takes another. The screen is laid out and drawn as it is made, because a pending
 * display mark counts as a change too. Signatures are taken both from a bare layer tree and
 * through a surface.
 */
#include "host/LayerTreeSignature.h"
#include "host/RootViewSurface.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"
#include "ui/view/Renderer.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A small screen: a label, a shape and a hidden panel with a child. Drawn
// once, so that nothing is marked for display.
struct SampleScreen {
    SampleScreen() {
        root->addSubview(label);
        label->setText("1.2345");
        shape->setPath(ui::BezierPath::rect({0, 0, 10, 10}));
        // The shape is a sublayer with no view of its own, so a walk over views alone would miss
        // it.
        root->layer()->addSublayer(shape);
        panel->setHidden(true);
        panel->addSubview(panelChild);
        root->addSubview(panel);
        root->layoutIfNeeded();
        ui::Renderer::snapshot(*root, 1);
    }
    // Works the value out anew at each call, so calls before and after a change can be compared.
    std::uint64_t signature() const { return host::LayerTreeSignature::of(*root->layer()); }

    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    std::shared_ptr<ui::Label> label = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 20});
    std::shared_ptr<ui::ShapeLayer> shape = std::make_shared<ui::ShapeLayer>();
    std::shared_ptr<ui::View> panel = std::make_shared<ui::View>(ui::Rect{0, 50, 100, 50});
    std::shared_ptr<ui::View> panelChild = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
};

TEST(LayerTreeSignatureTest, ChangesWithWhatTheScreenShows) {
    // Some changes are as slight as one digit of a text or one point of a path's height.
    // Reordering keeps the same set of views, so the order itself has to count.
    const std::vector<std::pair<std::string, std::function<void(SampleScreen&)>>> changes = {
        {"frame", [](SampleScreen& s) { s.label->setFrame({1, 0, 80, 20}); }},
        {"bounds origin (scrolling)", [](SampleScreen& s) { s.root->setBounds({0, 5, 100, 100}); }},
        {"background", [](SampleScreen& s) { s.root->setBackgroundColor(ui::Color::white()); }},
        {"alpha", [](SampleScreen& s) { s.label->setAlpha(0.5); }},
        {"hiding", [](SampleScreen& s) { s.label->setHidden(true); }},
        {"showing", [](SampleScreen& s) { s.panel->setHidden(false); }},
        {"corner radius", [](SampleScreen& s) { s.root->layer()->setCornerRadius(4); }},
        {"border", [](SampleScreen& s) { s.root->layer()->setBorderWidth(1); }},
        {"shadow", [](SampleScreen& s) { s.label->layer()->setShadowOpacity(0.3); }},
        {"transform", [](SampleScreen& s) { s.label->setTransform(ui::AffineTransform::identity().scaledBy(2, 2)); }},
        {"text", [](SampleScreen& s) { s.label->setText("1.2346"); }},
        {"shape path", [](SampleScreen& s) { s.shape->setPath(ui::BezierPath::rect({0, 0, 10, 11})); }},
        {"stroke end", [](SampleScreen& s) { s.shape->setStrokeEnd(0.5); }},
        {"new subview", [](SampleScreen& s) { s.root->addSubview(std::make_shared<ui::View>()); }},
        {"order of subviews", [](SampleScreen& s) { s.root->sendSubviewToBack(s.panel.get()); }},
        {"custom drawing marked", [](SampleScreen& s) { s.label->setNeedsDisplay(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A new screen for each case, so that an earlier change cannot stand in for one that has
        // no effect.
        SampleScreen screen;
        const auto before = screen.signature();
        // With nothing changed in between, the value must repeat; otherwise the inequality below
        // would prove nothing.
        EXPECT_EQ(screen.signature(), before);
        change(screen);
        EXPECT_NE(screen.signature(), before);
    }
}

TEST(LayerTreeSignatureTest, IgnoresWhatDoesNotShow) {
    // The test above shows that unhiding the panel does change the signature, so what is inside it
    // is left out just while it is hidden.
    SampleScreen screen;
    const auto before = screen.signature();
    // Inside a hidden view, and values set to what they already were.
    screen.panelChild->setBackgroundColor(ui::Color::black());
    screen.panelChild->setFrame({5, 5, 10, 10});
    screen.label->setFrame(screen.label->frame());
    screen.label->setAlpha(1);
    EXPECT_EQ(screen.signature(), before);
}

TEST(LayerTreeSignatureTest, ASurfaceCountsWhereItsTreesSit) {
    SampleScreen screen;
    host::RootViewSurface surface(screen.root);
    const auto before = host::LayerTreeSignature::of(surface);
    EXPECT_EQ(host::LayerTreeSignature::of(surface), before);
    // The change is in a label below the root, so the surface's signature has to reach down into
    // its trees.
    screen.label->setText("9");
    EXPECT_NE(host::LayerTreeSignature::of(surface), before);
}

}  // namespace

/*
 * Draws an arc once, at construction, and afterwards only shows and turns it or hides and stops
 * it.
 */
#include "Business/Common/TransitionButton/PXMSpinerLayer.h"

#include "ui/animation/BasicAnimation.h"

#include <numbers>

PXMSpinerLayer::PXMSpinerLayer(const ui::Rect& frame) {
    const double side = frame.height();
    setFrame({0, 0, side, side});
    const double quarterTurn = std::numbers::pi / 2;
    // The path is a full circle starting at the top; strokeEnd then draws its first 40 %, or 144
    // degrees. A button 44 high gives centre (22, 22) and radius 11.
    setPath(ui::BezierPath::arc({side / 2, side / 2}, side / 4, -quarterTurn, 3 * quarterTurn, true));
    setFillColor(std::nullopt);
    setStrokeColor(ui::Color::white());
    setLineWidth(1);
    setStrokeEnd(kArcShare);
    setHidden(true);
}

void PXMSpinerLayer::startAnimation() {
    setHidden(false);
    ui::BasicAnimation rotation(kRotationKey);
    rotation.fromValue = 0.0;
    rotation.toValue = 2 * std::numbers::pi;
    rotation.duration = kTurnDuration;
    rotation.timingFunction = ui::TimingFunction::linear();
    rotation.repeatCount = ui::Animation::kInfinity;
    rotation.fillMode = ui::FillMode::forwards;
    rotation.removedOnCompletion = false;
    addAnimation(rotation, kRotationKey);
}

void PXMSpinerLayer::stopAnimation() {
    setHidden(true);
    removeAllAnimations();
}

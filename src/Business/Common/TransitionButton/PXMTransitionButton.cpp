/*
 * Plays a button's loading look and its two endings as animations on the layer, while the layer's
 * real bounds stay at full size throughout. startBtnAnimation comes first and saves the title
 * font; one of the two stop methods then restores it and stores the completion. The zoom or shake
 * reports its end to animationDidStop, which runs the completion and strips all animations, so
 * that the real shape shows again.
 */
#include "Business/Common/TransitionButton/PXMTransitionButton.h"

#include "Business/Common/TransitionButton/PXMSpinerLayer.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/KeyframeAnimation.h"
#include "ui/controls/Label.h"
#include "ui/view/Layer.h"

#include <array>

PXMTransitionButton::PXMTransitionButton(const ui::Rect& frame) : ui::Button(frame, ui::ButtonType::custom) {
    applyShape();
}

void PXMTransitionButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    applyShape();
}

// A capsule at full width, a circle once as wide as it is high.
void PXMTransitionButton::applyShape() {
    layer()->setCornerRadius(bounds().height() / 2);
    layer()->setMasksToBounds(true);
}

const std::shared_ptr<PXMSpinerLayer>& PXMTransitionButton::spinerLayer() {
    if (!spinerLayer_) {
        spinerLayer_ = std::make_shared<PXMSpinerLayer>(frame());
        if (spinerLayerStorkColor_) spinerLayer_->setStrokeColor(*spinerLayerStorkColor_);
    }
    return spinerLayer_;
}

// The colour is kept as well as applied, so it may be set before the arc exists; spinerLayer()
// applies it on creation.
void PXMTransitionButton::setSpinerLayerStorkColor(std::optional<ui::Color> color) {
    spinerLayerStorkColor_ = std::move(color);
    if (spinerLayer_ && spinerLayerStorkColor_) spinerLayer_->setStrokeColor(*spinerLayerStorkColor_);
}

void PXMTransitionButton::startBtnAnimation() {
    ui::View::animate(kSpringDuration, 0, kSpringDamping, 0, {},
                      [this] { setTransform(ui::AffineTransform::identity()); });
    layer()->addSublayer(spinerLayer());
    const ui::Rect shape = layer()->bounds();
    // The width shrinks about the layer's centre: 300 by 44 becomes a 44 by 44 circle, which the
    // arc's square at the layer's origin fills exactly.
    animateWidth(shape.width(), shape.height());
    spinerLayer()->startAnimation();
    setUserInteractionEnabled(false);
    // A font of size 0 hides the title without losing it.
    origin_font_ = titleLabel()->font();
    titleLabel()->setFont(ui::Font::system(0));
}

void PXMTransitionButton::stopSuccessActionAnimationWithCompletion(std::function<void()> completion) {
    animationCompletion = std::move(completion);
    restoreTitleFont();
    ui::BasicAnimation zoom(kScaleKey);
    zoom.fromValue = 1.0;
    zoom.toValue = kExpandScale;
    zoom.timingFunction = expandCurve;
    zoom.duration = kExpandDuration;
    zoom.fillMode = ui::FillMode::forwards;
    zoom.removedOnCompletion = false;
    addEndingAnimation(zoom, kScaleKey);
    spinerLayer()->stopAnimation();
}

void PXMTransitionButton::stopFailedActionAnimationWithCompletion(std::function<void()> completion) {
    animationCompletion = std::move(completion);
    // Only the animation showed a circle, so the bounds still hold the full width: 300 by 44 grows
    // from 44 back to 300.
    const ui::Rect shape = layer()->bounds();
    animateWidth(shape.height(), shape.width());

    const ui::Point rest = layer()->position();
    ui::KeyframeAnimation shakeAnimation(kPositionKey);
    // Starts and ends at rest, so there is no jump: a centre at x = 160 goes 160, 150, 170, 150,
    // 170, 150, 170, 160.
    for (const double dx : std::array{0.0, -1.0, 1.0, -1.0, 1.0, -1.0, 1.0, 0.0}) {
        shakeAnimation.values.emplace_back(ui::Point{rest.x + dx * kShakeDistance, rest.y});
    }
    shakeAnimation.timingFunction = ui::TimingFunction::easeInOut();
    shakeAnimation.duration = kShakeDuration;
    layer()->setPosition(rest);
    addEndingAnimation(shakeAnimation, kPositionKey);

    spinerLayer()->stopAnimation();
    setUserInteractionEnabled(true);
    restoreTitleFont();
}

void PXMTransitionButton::animationDidStop(const std::string& keyPath, bool finished) {
    (void)finished;
    if (keyPath != kScaleKey && keyPath != kPositionKey) return;
    // After a success touches come back only here; a failure has already allowed them when its
    // shake began.
    setUserInteractionEnabled(true);
    if (animationCompletion) animationCompletion();
    // Without its animations the layer shows its full-width capsule at scale 1.
    layer()->removeAllAnimations();
}

void PXMTransitionButton::animateWidth(double from, double to) {
    // The height stays; only the width moves.
    const double height = layer()->bounds().height();
    ui::BasicAnimation width("bounds.size");
    width.fromValue = ui::Size{from, height};
    width.toValue = ui::Size{to, height};
    width.duration = shrinkDuration;
    width.timingFunction = shrinkCurve;
    width.fillMode = ui::FillMode::forwards;
    width.removedOnCompletion = false;
    layer()->addAnimation(width, kWidthKey);
}

void PXMTransitionButton::addEndingAnimation(ui::Animation& animation, const std::string& keyPath) {
    // Weak, because the button owns the layer, which holds the animation and this callback. The
    // button must be owned by a shared_ptr for shared_from_this to work.
    const std::weak_ptr<PXMTransitionButton> weakSelf =
        std::static_pointer_cast<PXMTransitionButton>(shared_from_this());
    animation.didStop = [weakSelf, keyPath](bool finished) {
        if (const auto self = weakSelf.lock()) self->animationDidStop(keyPath, finished);
    };
    layer()->addAnimation(animation, keyPath);
}

void PXMTransitionButton::restoreTitleFont() {
    // Nothing is saved before the first loading, and the title then keeps its font.
    if (origin_font_) titleLabel()->setFont(*origin_font_);
}

#include "Util/Emitter/PDEmitterVW.h"

#include "core/WeakSelf.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/KeyframeAnimation.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace {

constexpr int kFirstImage = 2;
constexpr int kImageCount = 4;
// How far right of its start a heart may end, and how far its curve swings.
constexpr int kDrift = 50;
constexpr double kStartScale = 1.1;
constexpr double kEndScale = 0.7;

}  // namespace

std::shared_ptr<PDEmitterVW> PDEmitterVW::initWithFrame(const ui::Rect& frame) {
    return std::make_shared<PDEmitterVW>(Key{}, frame);
}

PDEmitterVW::PDEmitterVW(Key, const ui::Rect& frame) : ui::View(frame) {}

int PDEmitterVW::random(int n) {
    // A start on the top edge leaves no height to draw from.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void PDEmitterVW::sendUpEmitter() {
    const ui::Rect area = bounds();
    sendUpEmitterWithOrign({area.width() / 2, area.height()});
}

void PDEmitterVW::sendUpEmitterWithOrign(ui::Point origin) {
    ++zanCount_;
    if (zanCount_ == kMaxZanCount) zanCount_ = 0;
    const std::shared_ptr<ui::Layer> heart = takeLayer(origin);
    heart->setOpacity(1);
    layer()->addSublayer(heart);
    keepArray_.push_back(heart);
    addFlight(*heart, origin);
}

std::shared_ptr<ui::Layer> PDEmitterVW::takeLayer(ui::Point origin) {
    if (!deletArray_.empty()) {
        // A pooled layer keeps its picture.
        std::shared_ptr<ui::Layer> reused = deletArray_.front();
        deletArray_.erase(deletArray_.begin());
        return reused;
    }
    auto heart = std::make_shared<ui::Layer>();
    const int image = kFirstImage + random(kImageCount);
    heart->setContents(ui::Image::named("icon_living_emitter_" + std::to_string(image)));
    heart->setFrame({origin.x - emitterWidth / 2, origin.y, emitterWidth, emitterWidth});
    // Turning with its path, which heads up, the quarter turn keeps it upright.
    heart->setTransform(ui::AffineTransform::makeRotation(std::numbers::pi / 2));
    return heart;
}

void PDEmitterVW::addFlight(ui::Layer& heart, ui::Point origin) {
    const double x = origin.x;
    const int y = static_cast<int>(origin.y);
    ui::BezierPath path;
    path.moveTo({x, static_cast<double>(y)});
    path.curveTo({x + random(kDrift), 0}, {x + random(kDrift) / 2, static_cast<double>(random(y) / 2)},
                 {x + kDrift / 2 + random(kDrift) / 2, y / 2.0 + random(y) / 2});
    const double flight = 1.2 + random(9) / 10.0;

    auto position = std::make_shared<ui::KeyframeAnimation>("position");
    position->path = path;
    position->duration = flight;
    position->rotationMode = ui::KeyframeAnimation::RotationMode::automatic;
    position->timingFunction = ui::TimingFunction::easeIn();
    position->fillMode = ui::FillMode::forwards;

    auto scale = std::make_shared<ui::BasicAnimation>("transform.scale");
    scale->fromValue = kStartScale;
    scale->toValue = kEndScale;
    scale->duration = 1 + random(10) / 10.0;

    auto fade = std::make_shared<ui::BasicAnimation>("opacity");
    fade->fromValue = 1.0;
    fade->toValue = 0.0;
    fade->duration = flight;
    fade->fillMode = ui::FillMode::forwards;

    ui::AnimationGroup group;
    group.animations = {position, scale, fade};
    group.repeatCount = 1;
    group.removedOnCompletion = false;
    group.duration = flight;
    group.fillMode = ui::FillMode::forwards;
    const auto weakSelf = core::weakSelf(this);
    const auto weakHeart = core::weakSelf(&heart);
    group.didStop = [weakSelf, weakHeart](bool finished) {
        const auto self = weakSelf.lock();
        const auto heartLayer = weakHeart.lock();
        if (self && heartLayer) self->animationDidStop(heartLayer, finished);
    };
    heart.addAnimation(group, "animation" + std::to_string(zanCount_));
}

void PDEmitterVW::animationDidStop(const std::shared_ptr<ui::Layer>& heart, bool finished) {
    (void)finished;
    // The heart whose flight ended retires, not whichever is oldest: hearts
    // fly for different times, and retiring another would cut it off mid-air.
    const auto inFlight = std::find(keepArray_.begin(), keepArray_.end(), heart);
    if (inFlight == keepArray_.end()) return;
    keepArray_.erase(inFlight);
    heart->removeAllAnimations();
    deletArray_.push_back(heart);
    heart->removeFromSuperlayer();
}

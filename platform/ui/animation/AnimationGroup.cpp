#include "ui/animation/AnimationGroup.h"

namespace ui {

AnimationGroup::AnimationGroup(const AnimationGroup& other) : Animation(other) {
    // Members are copied too, so that changing the original later leaves a
    // group already added to a layer as it was.
    for (const auto& member : other.animations) animations.push_back(member->clone());
}

void AnimationGroup::apply(Layer& presentation, double elapsed) const {
    const auto progress = progressAt(elapsed);
    if (!progress) return;
    const double groupTime = *progress * effectiveDuration();
    for (const auto& member : animations) {
        member->apply(presentation, groupTime - member->beginTime);
    }
}

}  // namespace ui

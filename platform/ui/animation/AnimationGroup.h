#pragma once

#include "ui/animation/Animation.h"

#include <vector>

namespace ui {

// Animations that play together on one clock: the group's time, after its
// own repeats and easing, is each member's time. A member runs only within
// the group's duration, and only the group reports when it stops.
class AnimationGroup : public Animation {
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);
    AnimationGroup& operator=(const AnimationGroup&) = delete;
    std::unique_ptr<Animation> clone() const override { return std::make_unique<AnimationGroup>(*this); }

    std::vector<std::shared_ptr<Animation>> animations;

    void apply(Layer& presentation, double elapsed) const override;
};

}  // namespace ui

#pragma once

#include "ui/animation/PropertyAnimation.h"

namespace ui {

// An animation between two values of one property. Any of from, to and by
// may be left out: a missing end is the property's own value, and by moves
// from the start (or to the end) by that much.
class BasicAnimation : public PropertyAnimation {
public:
    explicit BasicAnimation(std::string keyPath) : PropertyAnimation(std::move(keyPath)) {}
    std::unique_ptr<Animation> clone() const override { return std::make_unique<BasicAnimation>(*this); }

    std::optional<AnimationValue> fromValue;
    std::optional<AnimationValue> toValue;
    std::optional<AnimationValue> byValue;

    AnimationValue valueAt(double progress, const AnimationValue& base) const override;
};

}  // namespace ui

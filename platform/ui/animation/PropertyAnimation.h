#pragma once

#include "ui/animation/Animation.h"
#include "ui/animation/AnimationValue.h"

#include <string>

namespace ui {

// An animation of one layer property, named by its key path ("opacity",
// "position", "transform.scale", "strokeEnd" ...).
class PropertyAnimation : public Animation {
public:
    const std::string& keyPath() const { return keyPath_; }

    // The value at the given eased progress; base is what the property shows
    // without this animation.
    virtual AnimationValue valueAt(double progress, const AnimationValue& base) const = 0;
    void apply(Layer& presentation, double elapsed) const override;

protected:
    explicit PropertyAnimation(std::string keyPath) : keyPath_(std::move(keyPath)) {}

private:
    std::string keyPath_;
};

}  // namespace ui

/*
 * Picks the two ends from whichever of the three optional values are set, then blends between
 * them. With from and to both set, by is ignored; with none set, both ends stay at base.
 */
#include "ui/animation/BasicAnimation.h"

namespace ui {

AnimationValue BasicAnimation::valueAt(double progress, const AnimationValue& base) const {
    AnimationValue start = base;
    AnimationValue end = base;
    if (fromValue && toValue) {
        start = *fromValue;
        end = *toValue;
    } else if (fromValue && byValue) {
        start = *fromValue;
        end = fromValue->plus(*byValue);
    } else if (toValue && byValue) {
        // Works back from the end: to 100 by 30 starts at 70.
        start = toValue->minus(*byValue);
        end = *toValue;
    } else if (fromValue) {
        start = *fromValue;
    } else if (toValue) {
        end = *toValue;
    } else if (byValue) {
        end = base.plus(*byValue);
    }
    return AnimationValue::interpolate(start, end, progress);
}

}  // namespace ui

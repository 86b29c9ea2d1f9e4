/*
 * Reads the property from the presentation, blends it through valueAt and writes it back; without
 * progress or a readable value, nothing changes.
 */
#include "ui/animation/PropertyAnimation.h"

#include "ui/view/Layer.h"

namespace ui {

void PropertyAnimation::apply(Layer& presentation, double elapsed) const {
    const auto progress = progressAt(elapsed);
    if (!progress) return;
    const auto base = presentation.valueForKeyPath(keyPath_);
    if (!base) return;
    presentation.setValueForKeyPath(keyPath_, valueAt(*progress, *base));
}

}  // namespace ui

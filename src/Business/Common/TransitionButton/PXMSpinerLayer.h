#pragma once

#include "ui/view/ShapeLayer.h"

// The turning arc of a button waiting for the server: a white open arc of
// 40 % of a circle whose radius is a quarter of the button's height, in a
// square as tall as the button. Hidden until started.
class PXMSpinerLayer : public ui::ShapeLayer {
public:
    static constexpr const char* kRotationKey = "transform.rotation.z";
    static constexpr double kTurnDuration = 0.4;
    static constexpr double kArcShare = 0.4;

    // frame: the button's frame, whose height sizes the arc.
    explicit PXMSpinerLayer(const ui::Rect& frame);

    // Shows the arc and turns it for ever, once every 0.4 seconds.
    void startAnimation();
    // Hides the arc and stops it.
    void stopAnimation();
};

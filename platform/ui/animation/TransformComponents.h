#pragma once

#include "ui/graphics/AffineTransform.h"

namespace ui {

// An affine transform taken apart into the steps that people animate:
// scale, then shear, then rotation, then translation. Animating these rather
// than the six matrix numbers keeps a turning view the same size half way.
struct TransformComponents {
    double scaleX = 1;
    double scaleY = 1;
    double shear = 0;
    double rotation = 0;  // radians, clockwise on screen
    double translateX = 0;
    double translateY = 0;

    static TransformComponents of(const AffineTransform& transform);
    AffineTransform transform() const;
    // Blends towards other by t; the rotation turns the short way round.
    TransformComponents interpolated(const TransformComponents& other, double t) const;
};

}  // namespace ui

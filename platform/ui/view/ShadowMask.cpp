/*
 * Compares two mask keys field by field, to tell whether they describe the same pixels.
 */
#include "ui/view/ShadowMask.h"

namespace ui {

bool ShadowMask::Key::operator==(const Key& o) const {
    // Doubles must match exactly, without tolerance; the shape's element list comes last, so any
    // differing number spares walking it.
    return a == o.a && b == o.b && c == o.c && d == o.d && fractionX == o.fractionX && fractionY == o.fractionY &&
           pixelsPerUnit == o.pixelsPerUnit && x == o.x && y == o.y && width == o.width && height == o.height &&
           sigma == o.sigma && offsetX == o.offsetX && offsetY == o.offsetY && fillRule == o.fillRule &&
           shape == o.shape;
}

}  // namespace ui

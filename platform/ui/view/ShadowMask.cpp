#include "ui/view/ShadowMask.h"

#include <algorithm>

namespace ui {

namespace {

bool sameElement(const BezierPath::Element& a, const BezierPath::Element& b) {
    return a.kind == b.kind && std::equal(std::begin(a.points), std::end(a.points), std::begin(b.points));
}

}  // namespace

bool ShadowMask::Key::operator==(const Key& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && fractionX == o.fractionX && fractionY == o.fractionY &&
           pixelsPerUnit == o.pixelsPerUnit && x == o.x && y == o.y && width == o.width && height == o.height &&
           sigma == o.sigma && offsetX == o.offsetX && offsetY == o.offsetY && fillRule == o.fillRule &&
           std::equal(shape.begin(), shape.end(), o.shape.begin(), o.shape.end(), sameElement);
}

}  // namespace ui

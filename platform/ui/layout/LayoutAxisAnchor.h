#pragma once

#include "ui/layout/LayoutAnchor.h"
#include "ui/layout/LayoutAxis.h"

namespace ui {

// An edge, centre or baseline along one axis. Positions relate to positions of
// the same axis only, so that a left edge is never tied to a top edge.
template <LayoutAxis axis>
class LayoutAxisAnchor : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;

    std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutAxisAnchor& anchor, double constant = 0) const {
        return constraintTo(LayoutRelation::equal, &anchor, 1, constant);
    }
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const LayoutAxisAnchor& anchor,
                                                                     double constant = 0) const {
        return constraintTo(LayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
    }
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const LayoutAxisAnchor& anchor,
                                                                  double constant = 0) const {
        return constraintTo(LayoutRelation::lessThanOrEqual, &anchor, 1, constant);
    }
};

using LayoutXAxisAnchor = LayoutAxisAnchor<LayoutAxis::horizontal>;
using LayoutYAxisAnchor = LayoutAxisAnchor<LayoutAxis::vertical>;

}  // namespace ui

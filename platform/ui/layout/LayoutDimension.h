/*
 * Lets a width or height be compared with another dimension plus a constant, with a scaled
 * dimension plus a constant, or with a number alone. The scaled overloads give their constant no
 * default, which keeps calls with two arguments unambiguous: constraintEqualTo(anchor, 2) adds 2
 * and does not double.
 */
#pragma once

#include "ui/layout/LayoutAnchor.h"

namespace ui {

// A width or height: related to another dimension, possibly scaled (a width
// may follow a height), or to a constant.
class LayoutDimension : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;

    // this == anchor + constant
    std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutDimension& anchor, double constant = 0) const;
    // this >= anchor + constant
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const LayoutDimension& anchor,
                                                                     double constant = 0) const;
    // this <= anchor + constant
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const LayoutDimension& anchor,
                                                                  double constant = 0) const;
    // this == multiplier × anchor + constant
    std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutDimension& anchor, double multiplier,
                                                        double constant) const;
    // this >= multiplier × anchor + constant
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const LayoutDimension& anchor,
                                                                     double multiplier, double constant) const;
    // this <= multiplier × anchor + constant
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const LayoutDimension& anchor, double multiplier,
                                                                  double constant) const;
    // this == constant
    std::shared_ptr<LayoutConstraint> constraintEqualToConstant(double constant) const;
    // this >= constant
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
    // this <= constant
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;
};

}  // namespace ui

/*
 * Passes the comparisons of a width or height on to LayoutAnchor::constraintTo, varying only the
 * relation, the multiplier and the other dimension. The forms with an anchor hand over its
 * address, the constant forms a null pointer. The constraints come back inactive.
 */
#include "ui/layout/LayoutDimension.h"

namespace ui {

// The multiplier is fixed at 1: with an anchor of 100 and a constant of 8, this dimension becomes
// 108.
std::shared_ptr<LayoutConstraint> LayoutDimension::constraintEqualTo(const LayoutDimension& anchor,
                                                                     double constant) const {
    return constraintTo(LayoutRelation::equal, &anchor, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutDimension::constraintGreaterThanOrEqualTo(const LayoutDimension& anchor,
                                                                                  double constant) const {
    return constraintTo(LayoutRelation::greaterThanOrEqual, &anchor, 1, constant);
}

// A negative constant leaves a margin: -16 against an anchor of 100 allows at most 84.
std::shared_ptr<LayoutConstraint> LayoutDimension::constraintLessThanOrEqualTo(const LayoutDimension& anchor,
                                                                               double constant) const {
    return constraintTo(LayoutRelation::lessThanOrEqual, &anchor, 1, constant);
}

// Scaling comes before the constant: an anchor of 100, a multiplier of 0.5 and a constant of 10
// give 60, not 55.
std::shared_ptr<LayoutConstraint> LayoutDimension::constraintEqualTo(const LayoutDimension& anchor, double multiplier,
                                                                     double constant) const {
    return constraintTo(LayoutRelation::equal, &anchor, multiplier, constant);
}

std::shared_ptr<LayoutConstraint> LayoutDimension::constraintGreaterThanOrEqualTo(const LayoutDimension& anchor,
                                                                                  double multiplier,
                                                                                  double constant) const {
    return constraintTo(LayoutRelation::greaterThanOrEqual, &anchor, multiplier, constant);
}

std::shared_ptr<LayoutConstraint> LayoutDimension::constraintLessThanOrEqualTo(const LayoutDimension& anchor,
                                                                               double multiplier,
                                                                               double constant) const {
    return constraintTo(LayoutRelation::lessThanOrEqual, &anchor, multiplier, constant);
}

// The null anchor makes this a comparison with the number alone, so the multiplier of 1 has
// nothing to scale.
std::shared_ptr<LayoutConstraint> LayoutDimension::constraintEqualToConstant(double constant) const {
    return constraintTo(LayoutRelation::equal, nullptr, 1, constant);
}

// A lower bound only: with 45, the dimension may be 45 or larger.
std::shared_ptr<LayoutConstraint> LayoutDimension::constraintGreaterThanOrEqualToConstant(double constant) const {
    return constraintTo(LayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
}

std::shared_ptr<LayoutConstraint> LayoutDimension::constraintLessThanOrEqualToConstant(double constant) const {
    return constraintTo(LayoutRelation::lessThanOrEqual, nullptr, 1, constant);
}

}  // namespace ui

#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/layout/LayoutAttribute.h"
#include "ui/layout/LayoutPriority.h"
#include "ui/layout/LayoutRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class LayoutAnchor;
class LayoutConstraint;
class View;

// What the constraint builder hands out for one or more attributes of the view
// it builds for (make.left(), make.edges() ...): a relation to a target and the
// modifiers after it, read as written:
//
//     make.left().equalTo(*superview).offset(10);
//     make.top().equalTo(bottomAnchor(*title)).offset(8);
//     make.size().equalTo(Size{40, 40});
//     make.edges().equalTo(*superview).insets({5, 15, 5, 15}).priority(900);
//
// A target is a view (the same attributes of it), an anchor (that attribute of
// its view), a number, a size, a point or insets. Against a number, a size, a
// point or insets, widths and heights are those numbers and positions are
// measured from the superview's same attribute.
class ConstraintDescription {
public:
    // What a relation may point at.
    class Target {
    public:
        Target(View& view);                         // NOLINT: views are targets as they are
        Target(const std::shared_ptr<View>& view);  // NOLINT
        Target(const LayoutAnchor& anchor);         // NOLINT
        Target(double value);                       // NOLINT: so are numbers
        Target(Size size);                          // NOLINT
        Target(Point point);                        // NOLINT
        Target(EdgeInsets insets);                  // NOLINT

    private:
        friend class ConstraintDescription;
        std::weak_ptr<View> view_;
        bool hasView_ = false;
        std::optional<LayoutAttribute> attribute_;
        std::optional<double> value_;
        std::optional<Size> size_;
        std::optional<Point> point_;
        std::optional<EdgeInsets> insets_;
    };

    explicit ConstraintDescription(std::vector<LayoutAttribute> attributes);

    // More attributes under the same relation: make.left().right().equalTo(view).
    ConstraintDescription& left() { return add(LayoutAttribute::left); }
    ConstraintDescription& right() { return add(LayoutAttribute::right); }
    ConstraintDescription& top() { return add(LayoutAttribute::top); }
    ConstraintDescription& bottom() { return add(LayoutAttribute::bottom); }
    ConstraintDescription& leading() { return add(LayoutAttribute::leading); }
    ConstraintDescription& trailing() { return add(LayoutAttribute::trailing); }
    ConstraintDescription& width() { return add(LayoutAttribute::width); }
    ConstraintDescription& height() { return add(LayoutAttribute::height); }
    ConstraintDescription& centerX() { return add(LayoutAttribute::centerX); }
    ConstraintDescription& centerY() { return add(LayoutAttribute::centerY); }

    ConstraintDescription& equalTo(const Target& target) { return relate(LayoutRelation::equal, target); }
    ConstraintDescription& greaterThanOrEqualTo(const Target& target) {
        return relate(LayoutRelation::greaterThanOrEqual, target);
    }
    ConstraintDescription& lessThanOrEqualTo(const Target& target) {
        return relate(LayoutRelation::lessThanOrEqual, target);
    }

    // The constant of every attribute.
    ConstraintDescription& offset(double offset);
    // Edges move inwards: left and top by the insets, right and bottom back by them.
    ConstraintDescription& insets(EdgeInsets insets);
    ConstraintDescription& inset(double inset) { return insets({inset, inset, inset, inset}); }
    ConstraintDescription& sizeOffset(Size offset);
    ConstraintDescription& centerOffset(Point offset);
    ConstraintDescription& multipliedBy(double multiplier);
    ConstraintDescription& dividedBy(double divisor) { return multipliedBy(1.0 / divisor); }
    ConstraintDescription& priority(double priority);

    // The constraints described, inactive, for view.
    std::vector<std::shared_ptr<LayoutConstraint>> makeConstraints(View& view) const;

private:
    ConstraintDescription& add(LayoutAttribute attribute);
    ConstraintDescription& relate(LayoutRelation relation, const Target& target);
    std::shared_ptr<LayoutConstraint> makeConstraint(View& view, std::size_t index) const;

    std::vector<LayoutAttribute> attributes_;
    // One per attribute.
    std::vector<double> constants_;
    LayoutRelation relation_ = LayoutRelation::equal;
    std::optional<Target> target_;
    double multiplier_ = 1;
    double priority_ = LayoutPriority::required;
};

}  // namespace ui

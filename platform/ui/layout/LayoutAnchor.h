#pragma once

#include "ui/layout/LayoutAttribute.h"
#include "ui/layout/LayoutRelation.h"

#include <memory>

namespace ui {

class LayoutConstraint;
class View;

// One attribute of one view, from which constraints are made. The typed
// anchors (LayoutXAxisAnchor, LayoutYAxisAnchor, LayoutDimension) only relate
// to anchors of their own kind. The constraints they make are inactive until
// activated.
class LayoutAnchor {
public:
    LayoutAnchor(const std::shared_ptr<View>& view, LayoutAttribute attribute);

    std::shared_ptr<View> view() const { return view_.lock(); }
    LayoutAttribute attribute() const { return attribute_; }

protected:
    // "this relation multiplier × other + constant"; without other, "this relation constant".
    std::shared_ptr<LayoutConstraint> constraintTo(LayoutRelation relation, const LayoutAnchor* other,
                                                   double multiplier, double constant) const;

private:
    std::weak_ptr<View> view_;
    LayoutAttribute attribute_;
};

}  // namespace ui

#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/layout/LayoutAxis.h"
#include "ui/layout/LayoutAxisAnchor.h"
#include "ui/layout/LayoutDimension.h"
#include "ui/layout/LayoutPriority.h"

#include <memory>
#include <vector>

namespace ui {

class LayoutConstraint;
class View;

// The constraint layout's side of a view: its anchors, whether it is laid out
// by constraints, the priorities of its content size, and fitting sizes.

// The smallest size the constraints allow, as a fitting size's target.
inline constexpr Size kLayoutFittingCompressedSize{0, 0};

LayoutXAxisAnchor leftAnchor(View& view);
LayoutXAxisAnchor rightAnchor(View& view);
LayoutXAxisAnchor leadingAnchor(View& view);
LayoutXAxisAnchor trailingAnchor(View& view);
LayoutXAxisAnchor centerXAnchor(View& view);
LayoutYAxisAnchor topAnchor(View& view);
LayoutYAxisAnchor bottomAnchor(View& view);
LayoutYAxisAnchor centerYAnchor(View& view);
LayoutYAxisAnchor firstBaselineAnchor(View& view);
LayoutYAxisAnchor lastBaselineAnchor(View& view);
LayoutDimension widthAnchor(View& view);
LayoutDimension heightAnchor(View& view);

// On (the default), the view is laid out by its frame, which other views'
// constraints can refer to; off, its constraints set its frame.
bool translatesAutoresizingMaskIntoConstraints(const View& view);
void setTranslatesAutoresizingMaskIntoConstraints(View& view, bool translates);

// How strongly the view resists growing beyond its intrinsic content size
// (default 250) and shrinking below it (default 750), per axis.
double contentHuggingPriority(const View& view, LayoutAxis axis);
void setContentHuggingPriority(View& view, double priority, LayoutAxis axis);
double contentCompressionResistancePriority(const View& view, LayoutAxis axis);
void setContentCompressionResistancePriority(View& view, double priority, LayoutAxis axis);

// The active constraints whose first item is the view.
std::vector<std::shared_ptr<LayoutConstraint>> constraintsOf(const View& view);

// The size the view's constraints give it when its width is held at
// target.width at horizontalPriority and its height at target.height at
// verticalPriority: with kLayoutFittingCompressedSize and fittingSizeLevel on
// an axis, that axis comes out of the content (a self-sizing cell passes its
// width at required priority and its height at fitting level). The view's
// frame is left as it is.
Size systemLayoutSizeFittingSize(View& view, Size target,
                                 double horizontalPriority = LayoutPriority::required,
                                 double verticalPriority = LayoutPriority::required);

// Whether the view's constraints leave its position or size open.
bool hasAmbiguousLayout(View& view);

}  // namespace ui

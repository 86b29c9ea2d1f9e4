#pragma once

#include "ui/view/View.h"

#include <memory>
#include <vector>

namespace ui {

// Lines up its arranged subviews along an axis by setting their frames in
// layoutSubviews; hidden ones drop out of the line (lay the stack out again
// after hiding or showing one). Sizes along the axis come from the views'
// intrinsic sizes; a view without one along the axis has no size of its own.
//
// Distributions along the axis:
// - fill: the views at their sizes; the free length goes to the first view
//   without a size of its own, else to the last one, and a shortage is
//   taken from the last views first;
// - fillEqually: equal lengths;
// - fillProportionally: lengths in the ratio of their sizes;
// - equalSpacing: the views at their sizes with equal gaps (at least the
//   spacing) between them.
// Across the axis, fill gives every view the whole breadth; the other
// alignments keep a view's intrinsic breadth (its frame's, without one) and
// place it at the leading edge (left or top), the middle or the trailing edge.
class StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing };
    enum class Alignment { fill, leading, center, trailing };

    StackView();
    explicit StackView(const Rect& frame);

    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    // Also adds the view as a subview (on the next layout pass while the stack
    // is being made).
    void addArrangedSubview(std::shared_ptr<View> view);
    void insertArrangedSubview(std::shared_ptr<View> view, std::size_t index);
    // The view leaves the line but stays a subview; removing it from the
    // stack's subviews takes it out of the line too.
    void removeArrangedSubview(const View* view);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    // With layoutMarginsRelativeArrangement, the line keeps inside the margins.
    const EdgeInsets& layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(const EdgeInsets& margins);
    bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool relative);

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;

protected:
    void willRemoveSubview(View* subview) override;

private:
    std::vector<std::shared_ptr<View>> visibleViews() const;
    EdgeInsets margins() const;
    // A view's own length along the axis and breadth across it.
    double lengthOf(const View& view) const;
    double breadthOf(const View& view) const;
    std::vector<double> lengthsFor(const std::vector<std::shared_ptr<View>>& views, double available) const;
    void arrangeChanged();

    std::vector<std::shared_ptr<View>> arranged_;
    Axis axis_ = Axis::horizontal;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    double spacing_ = 0;
    EdgeInsets layoutMargins_;
    bool marginsRelative_ = false;
};

}  // namespace ui

#pragma once

#include "ui/layout/LayoutAxis.h"
#include "ui/layout/LayoutPriority.h"

#include <memory>
#include <vector>

namespace ui {

class LayoutConstraint;
class View;

// What the constraint layout keeps about one view: whether the view is laid
// out by its frame or by constraints, how strongly its content resists
// stretching and squeezing, the active constraints whose first item it is,
// and the constraints the constraint builder installed on it.
//
// Kept beside the view, keyed by its address and checked against a weak
// reference, so that a view at a reused address starts afresh. Views must
// live in std::shared_ptr, as every view does.
class ViewLayoutState {
public:
    // The state of view, made with the platform's defaults on first use.
    static ViewLayoutState& of(const View& view);
    // The state of view if one was made, else none.
    static ViewLayoutState* find(const View& view);

    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesAutoresizingMask_ = translates; }
    double huggingPriority(LayoutAxis axis) const { return hugging_[index(axis)]; }
    void setHuggingPriority(double priority, LayoutAxis axis) { hugging_[index(axis)] = priority; }
    double compressionResistancePriority(LayoutAxis axis) const { return compression_[index(axis)]; }
    void setCompressionResistancePriority(double priority, LayoutAxis axis) { compression_[index(axis)] = priority; }

    const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return constraints_; }
    void addConstraint(std::shared_ptr<LayoutConstraint> constraint);
    void removeConstraint(const LayoutConstraint& constraint);

    // Whether the view this state was made for is gone (its address may be reused).
    bool viewIsGone() const { return view_.expired(); }

    // The builder's constraints, active or not, in the order installed.
    std::vector<std::shared_ptr<LayoutConstraint>>& builderConstraints() { return builderConstraints_; }

private:
    bool belongsTo(const View& view) const;
    static int index(LayoutAxis axis) { return axis == LayoutAxis::horizontal ? 0 : 1; }

    std::weak_ptr<const View> view_;
    bool translatesAutoresizingMask_ = true;
    double hugging_[2] = {LayoutPriority::defaultLow, LayoutPriority::defaultLow};
    double compression_[2] = {LayoutPriority::defaultHigh, LayoutPriority::defaultHigh};
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<LayoutConstraint>> builderConstraints_;
};

}  // namespace ui

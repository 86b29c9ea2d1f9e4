/*
 * Collects attributes, a relation, a target and modifiers through chained calls, then turns them
 * into one constraint per attribute. Two parallel vectors hold the attributes and their constants,
 * while relation, target, multiplier and priority are shared by all of them. Numbers, sizes,
 * points and insets given as targets are written straight into the constants, so the order of
 * calls matters. Nothing is built until makeConstraints, which leaves the description unchanged.
 */
#include "ui/layout/ConstraintDescription.h"

#include "ui/layout/LayoutAnchor.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/view/View.h"

#include <algorithm>

namespace ui {

// The view is held weakly, so a description does not keep it alive. The hasView_ flag remembers
// that a view was named even if it has since gone, which stops makeConstraint from using the
// superview in its place.
ConstraintDescription::Target::Target(View& view) : view_(view.weak_from_this()), hasView_(true) {}
ConstraintDescription::Target::Target(const std::shared_ptr<View>& view) : view_(view), hasView_(true) {}
ConstraintDescription::Target::Target(const LayoutAnchor& anchor)
    : view_(anchor.view()), hasView_(true), attribute_(anchor.attribute()) {}
ConstraintDescription::Target::Target(double value) : value_(value) {}
ConstraintDescription::Target::Target(Size size) : size_(size) {}
ConstraintDescription::Target::Target(Point point) : point_(point) {}
ConstraintDescription::Target::Target(EdgeInsets insets) : insets_(insets) {}

// The constants are sized from the member attributes_, which is declared first and so already
// filled; the parameter has been moved from by then.
ConstraintDescription::ConstraintDescription(std::vector<LayoutAttribute> attributes)
    : attributes_(std::move(attributes)), constants_(attributes_.size(), 0.0) {}

ConstraintDescription& ConstraintDescription::add(LayoutAttribute attribute) {
    attributes_.push_back(attribute);
    // Keeps both vectors the same length. An attribute added after offset starts at 0 and does not
    // take that offset, so attributes belong before the modifiers.
    constants_.push_back(0);
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation relation, const Target& target) {
    relation_ = relation;
    target_ = target;
    // A value target replaces constants set earlier, and a later modifier replaces them in turn:
    // equalTo(40) followed by offset(10) leaves 10, not 50.
    if (target.value_) offset(*target.value_);
    if (target.size_) sizeOffset(*target.size_);
    if (target.point_) centerOffset(*target.point_);
    if (target.insets_) insets(*target.insets_);
    return *this;
}

ConstraintDescription& ConstraintDescription::offset(double offset) {
    std::fill(constants_.begin(), constants_.end(), offset);
    return *this;
}

ConstraintDescription& ConstraintDescription::insets(EdgeInsets insets) {
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        switch (attributes_[i]) {
        case LayoutAttribute::left:
        case LayoutAttribute::leading: constants_[i] = insets.left; break;
        case LayoutAttribute::right:
        // Right and bottom are negated because constants grow rightwards and downwards: an inset
        // of 15 puts the right edge at the target's right minus 15.
        case LayoutAttribute::trailing: constants_[i] = -insets.right; break;
        case LayoutAttribute::top: constants_[i] = insets.top; break;
        case LayoutAttribute::bottom: constants_[i] = -insets.bottom; break;
        // Sizes and centres keep the constants they had, so insets can be mixed with them in one
        // description.
        default: break;
        }
    }
    return *this;
}

ConstraintDescription& ConstraintDescription::sizeOffset(Size offset) {
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        // Other attributes are skipped, so Size{40, 30} gives width 40 and height 30 and leaves an
        // edge in the same description alone.
        if (attributes_[i] == LayoutAttribute::width) constants_[i] = offset.width;
        if (attributes_[i] == LayoutAttribute::height) constants_[i] = offset.height;
    }
    return *this;
}

ConstraintDescription& ConstraintDescription::centerOffset(Point offset) {
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        if (attributes_[i] == LayoutAttribute::centerX) constants_[i] = offset.x;
        if (attributes_[i] == LayoutAttribute::centerY) constants_[i] = offset.y;
    }
    return *this;
}

ConstraintDescription& ConstraintDescription::multipliedBy(double multiplier) {
    multiplier_ = multiplier;
    return *this;
}

ConstraintDescription& ConstraintDescription::priority(double priority) {
    priority_ = priority;
    return *this;
}

std::vector<std::shared_ptr<LayoutConstraint>> ConstraintDescription::makeConstraints(View& view) const {
    std::vector<std::shared_ptr<LayoutConstraint>> made;
    for (std::size_t i = 0; i < attributes_.size(); ++i) made.push_back(makeConstraint(view, i));
    return made;
}

std::shared_ptr<LayoutConstraint> ConstraintDescription::makeConstraint(View& view, std::size_t index) const {
    const LayoutAttribute attribute = attributes_[index];
    std::shared_ptr<View> second = target_ ? target_->view_.lock() : nullptr;
    // An anchor brings its own attribute, as when a top is tied to another view's bottom. Other
    // targets use the same attribute on both sides.
    LayoutAttribute secondAttribute = target_ && target_->attribute_ ? *target_->attribute_ : attribute;
    // Without a view to relate to, a position is taken from the superview.
    const bool hasView = target_ && target_->hasView_;
    // For equalTo(20), a left edge is measured from the superview's left plus 20, while a width
    // has no second view and is simply 20. The superview is looked up now, so the view should be
    // in its parent before its constraints are made.
    if (!hasView && !isDimension(attribute)) second = view.superview();
    auto constraint = std::make_shared<LayoutConstraint>(view.shared_from_this(), attribute, relation_, second,
                                                         secondAttribute, multiplier_, constants_[index]);
    constraint->setPriority(priority_);
    return constraint;
}

}  // namespace ui

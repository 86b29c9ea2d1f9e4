/*
 * Creates a round view as a subview of the view it marks and pins its size and centre with
 * constraints. A dot on a plain view needs nothing more, as its constraints refer to the view's
 * edges. A dot after a label's text also keeps its horizontal constraint, and followText()
 * rewrites that constant from the measured text width.
 */
#include "ui/kit/DotBadge.h"

#include "ui/controls/Label.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/View+Constraints.h"
#include "ui/view/Layer.h"

#include <limits>

namespace ui {

std::shared_ptr<DotBadge> DotBadge::attach(View& target, double diameter, const Color& color, Point offset) {
    auto dot = std::make_shared<DotBadge>(Key{}, diameter, color);
    target.addSubview(dot);
    ConstraintMaker::makeConstraints(*dot, [&target, diameter, offset](ConstraintMaker& make) {
        make.width().height().equalTo(diameter);
        make.centerX().equalTo(rightAnchor(target)).offset(offset.x);
        make.centerY().equalTo(topAnchor(target)).offset(offset.y);
    });
    return dot;
}

std::shared_ptr<DotBadge> DotBadge::attachAfterText(Label& label, double diameter, const Color& color, Point offset) {
    auto dot = std::make_shared<DotBadge>(Key{}, diameter, color);
    label.addSubview(dot);
    ConstraintMaker::makeConstraints(*dot, [&label, diameter, offset](ConstraintMaker& make) {
        make.width().height().equalTo(diameter);
        make.centerY().equalTo(topAnchor(label)).offset(offset.y);
    });
    // Made apart from the others because this one constraint is kept: followText() changes its
    // constant later.
    dot->centerX_ = ConstraintMaker::makeConstraints(*dot, [&label, offset](ConstraintMaker& make) {
                        make.centerX().equalTo(leftAnchor(label)).offset(offset.x);
                    }).front();
    // Held weakly, so the dot does not keep its label alive. The label must itself be owned by a
    // shared_ptr.
    dot->label_ = std::static_pointer_cast<Label>(label.shared_from_this());
    dot->offsetX_ = offset.x;
    dot->followText();
    return dot;
}

DotBadge::DotBadge(Key, double diameter, const Color& color) : View(Rect{0, 0, diameter, diameter}) {
    setBackgroundColor(color);
    // Half the side as radius turns the square into a circle: 8 wide gives a radius of 4.
    layer()->setCornerRadius(diameter / 2);
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
}

void DotBadge::followText() {
    const auto label = label_.lock();
    // A dot made by attach() has neither label nor kept constraint, so the call does nothing for
    // it.
    if (!label || !centerX_) return;
    const double unlimited = std::numeric_limits<double>::max();
    // Measured without bounds, the text gives its own width, not the label's frame: a text 40 wide
    // with an offset of 3 puts the centre 43 from the label's left edge.
    centerX_->setConstant(label->sizeThatFits(Size{unlimited, unlimited}).width + offsetX_);
}

}  // namespace ui

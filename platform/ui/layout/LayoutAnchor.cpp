/*
 * Ties one attribute to a weakly held view and builds inactive constraints from it; the typed
 * anchors supply relation, multiplier and constant through constraintTo.
 */
#include "ui/layout/LayoutAnchor.h"

#include "ui/layout/LayoutConstraint.h"

namespace ui {

LayoutAnchor::LayoutAnchor(const std::shared_ptr<View>& view, LayoutAttribute attribute)
    : view_(view), attribute_(attribute) {}

std::shared_ptr<LayoutConstraint> LayoutAnchor::constraintTo(LayoutRelation relation, const LayoutAnchor* other,
                                                             double multiplier, double constant) const {
    // Without other, this attribute fills the second attribute's place too.
    return std::make_shared<LayoutConstraint>(view(), attribute_, relation, other ? other->view() : nullptr,
                                              other ? other->attribute_ : attribute_, multiplier, constant);
}

}  // namespace ui

/*
 * Makes a separate shadow view beneath a view and ties its edges to it, so position and size
 * follow the view, while colour and corner radius are copied once.
 */
#include "Extension/UIView+SYWShadowView.h"

#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"

std::shared_ptr<ui::View> zt_setCornerAndShadow(const std::shared_ptr<ui::View>& view,
                                                const std::optional<ui::Color>& color) {
    const auto parent = view->superview();
    if (!parent || !view->backgroundColor() || !color) return nullptr;
    auto shadow = std::make_shared<ui::View>();
    shadow->setBackgroundColor(view->backgroundColor());
    const auto& layer = shadow->layer();
    layer->setCornerRadius(view->layer()->cornerRadius());
    layer->setShadowColor(*color);
    layer->setShadowOffset({0, 3});
    layer->setShadowOpacity(1);
    layer->setShadowRadius(5);
    layer->setMasksToBounds(false);
    // The twin joins the superview before it is constrained, because constraints between two views
    // need a common ancestor.
    parent->insertSubviewBelow(shadow, view.get());
    ui::ConstraintMaker::makeConstraints(*shadow, [&](ui::ConstraintMaker& make) { make.edges().equalTo(view); });
    return shadow;
}

/*
 * Gives views tap actions, shadows, rounded corners and borders. Tap state lives outside the view,
 * in a store shared by addTapAction and handleTap: the recognizer holds no action and only calls
 * handleTap, which looks the action up by view. A shadow needs clipping off while rounded corners
 * turn it on, which is why one of the two shadow functions puts the shadow on a second view.
 */
#include "Extension/UIView+Kelvaro.h"

#include "Extension/AssociatedValue.h"

#include "ui/controls/Button.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/Layer.h"

namespace {

struct TapState {
    // Weak, so this record does not keep a recognizer alive; when the lock fails there is nothing
    // left to remove.
    std::weak_ptr<ui::GestureRecognizer> recognizer;
    KelvaroTapAction action;
};

// A function-local static is built on first use, so it is ready even for a call made during
// another file's static initialisation.
AssociatedValue<ui::View, TapState>& tapStates() {
    static AssociatedValue<ui::View, TapState> states;
    return states;
}

}  // namespace

void addTapAction(const std::shared_ptr<ui::View>& view, KelvaroTapAction action) {
    view->setUserInteractionEnabled(true);
    TapState& state = tapStates().get(view);
    // The old recognizer has to go: both would call handleTap, which finds the new action either
    // way, so one tap could run it twice.
    if (const auto earlier = state.recognizer.lock()) ui::ViewGestureRecognizers::remove(*view, *earlier);
    // The view is taken from the recognizer and not captured, so the view's own recognizer does
    // not keep the view alive.
    const auto recognizer = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer& tap) {
        if (const auto tapped = tap.view()) handleTap(*tapped);
    });
    ui::ViewGestureRecognizers::add(view, recognizer);
    state.recognizer = recognizer;
    state.action = std::move(action);
}

void handleTap(const ui::View& view) {
    const TapState* state = tapStates().find(view);
    if (!state || !state->action) return;
    // A copy: the action may replace itself.
    const KelvaroTapAction action = state->action;
    action();
}

void makeShadowWithColor(ui::View& view, const ui::Color& color, double radius, ui::Size offset, double opacity) {
    const auto& layer = view.layer();
    layer->setMasksToBounds(false);
    layer->setShadowColor(color);
    layer->setShadowOpacity(opacity);
    layer->setShadowRadius(radius);
    layer->setShadowOffset(offset);
    // The path is fixed to the bounds of this moment: called before layout, on a view still 0 by
    // 0, it outlines an empty rectangle.
    layer->setShadowPath(ui::BezierPath::rect(view.bounds()));
}

std::shared_ptr<ui::View> makeBottomShadowWithColor(ui::View& view, const ui::Color& color, double radius,
                                                    ui::Size offset, double opacity) {
    // Frame and colour are copied once; the twin does not follow when the view later moves,
    // resizes or changes colour.
    const auto twin = std::make_shared<ui::View>(view.frame());
    twin->setBackgroundColor(view.backgroundColor());
    const auto& layer = twin->layer();
    layer->setShadowColor(color);
    layer->setCornerRadius(radius);
    layer->setShadowOffset(offset);
    layer->setShadowRadius(radius);
    layer->setShadowOpacity(opacity);
    layer->setMasksToBounds(false);
    if (const auto parent = view.superview()) parent->insertSubviewBelow(twin, &view);
    return twin;
}

void setCorner(ui::View& view, double radius) {
    view.layer()->setCornerRadius(radius);
    if (dynamic_cast<ui::Button*>(&view)) {
        view.layer()->setMasksToBounds(true);
    } else {
        view.setClipsToBounds(true);
    }
}

void makeBorder(ui::View& view, const ui::Color& color, double borderWidth, double cornerRadius) {
    view.layer()->setBorderColor(color);
    view.layer()->setBorderWidth(borderWidth);
    // Going through setCorner means that a border also turns clipping on, even with a radius of 0.
    setCorner(view, cornerRadius);
}

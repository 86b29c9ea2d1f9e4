/*
 * Passes unhandled events to the view's screen and calls that screen before and after laying out
 * subviews; a view without a screen behaves like a plain one.
 */
#include "ui/controller/ControllerRootView.h"

#include "ui/controller/ViewController.h"

namespace ui {

std::shared_ptr<Responder> ControllerRootView::nextResponder() const {
    if (auto controller = ViewController::ofView(*this)) return controller;
    return Responder::nextResponder();
}

void ControllerRootView::layoutSubviews() {
    const auto controller = ViewController::ofView(*this);
    if (controller) controller->rootViewWillLayout();
    View::layoutSubviews();
    if (controller) controller->rootViewDidLayout();
}

}  // namespace ui

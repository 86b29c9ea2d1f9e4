/*
 * Holds no state but the dispatcher, which owns the way to the root view: size, trees and layout
 * come from that root, touches and the first responder from the dispatcher.
 */
#include "host/RootViewSurface.h"

#include "ui/event/FirstResponder.h"
#include "ui/view/View.h"

namespace host {

RootViewSurface::RootViewSurface(std::shared_ptr<ui::View> root) : dispatcher_(std::move(root)) {}

// Read from the root's bounds at each call, so resizing the root resizes the surface.
ui::Size RootViewSurface::size() const { return dispatcher_.rootView()->bounds().size; }

std::vector<HostSurface::Tree> RootViewSurface::trees() const { return {{dispatcher_.rootView(), {0, 0}}}; }

void RootViewSurface::layoutIfNeeded() { dispatcher_.rootView()->layoutIfNeeded(); }

void RootViewSurface::dispatchTouches(const std::vector<ui::TouchDispatcher::Input>& inputs) {
    dispatcher_.dispatch(inputs);
}

bool RootViewSurface::isGestureDeciding() const { return dispatcher_.isGestureDeciding(); }

std::shared_ptr<ui::Responder> RootViewSurface::firstResponder() const {
    return dispatcher_.firstResponder()->current();
}

}  // namespace host

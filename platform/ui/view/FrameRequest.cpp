/*
 * Taking the request or changing the listener clears the shared flag, so the next post reaches the
 * listener again.
 */
#include "ui/view/FrameRequest.h"

#include <utility>

namespace ui {

bool FrameRequest::pending_ = false;
FrameRequest::Listener FrameRequest::listener_;

void FrameRequest::setListener(Listener listener) {
    listener_ = std::move(listener);
    pending_ = false;
}

bool FrameRequest::take() {
    const bool posted = pending_;
    pending_ = false;
    return posted;
}

}  // namespace ui

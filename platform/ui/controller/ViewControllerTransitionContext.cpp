#include "ui/controller/ViewControllerTransitionContext.h"

namespace ui {

ViewControllerTransitionContext::ViewControllerTransitionContext(std::shared_ptr<View> containerView,
                                                                 std::shared_ptr<ViewController> from,
                                                                 std::shared_ptr<ViewController> to, Rect finalFrame,
                                                                 std::function<void()> completion)
    : containerView_(std::move(containerView)), from_(std::move(from)), to_(std::move(to)), finalFrame_(finalFrame),
      completion_(std::move(completion)) {}

void ViewControllerTransitionContext::completeTransition() {
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion();
}

}  // namespace ui

#pragma once

#include "ui/graphics/Geometry.h"

#include <functional>
#include <memory>

namespace ui {

class View;
class ViewController;

// What an animator needs to know about one change of screens, and how it
// says that it is done.
class ViewControllerTransitionContext {
public:
    ViewControllerTransitionContext(std::shared_ptr<View> containerView, std::shared_ptr<ViewController> from,
                                    std::shared_ptr<ViewController> to, Rect finalFrame,
                                    std::function<void()> completion);

    // The view both screens' views are in.
    const std::shared_ptr<View>& containerView() const { return containerView_; }
    const std::shared_ptr<ViewController>& fromViewController() const { return from_; }
    const std::shared_ptr<ViewController>& toViewController() const { return to_; }
    // Where the incoming view belongs once the transition is over.
    Rect finalFrameForToViewController() const { return finalFrame_; }

    // Ends the transition; later calls do nothing.
    void completeTransition();
    bool isComplete() const { return !completion_; }

private:
    std::shared_ptr<View> containerView_;
    std::shared_ptr<ViewController> from_;
    std::shared_ptr<ViewController> to_;
    Rect finalFrame_;
    std::function<void()> completion_;
};

}  // namespace ui

#pragma once

#include <memory>

namespace ui {

class ViewControllerTransitionContext;

// Animates a change of screens its own way. When it is asked, both views are
// already in the context's container at their final frames (the view that
// comes in above the one that goes on a push, below it on a pop); the
// animator moves them as it likes and calls completeTransition() on the
// context when it is done, after which the leaving view is taken away.
class ViewControllerAnimatedTransitioning {
public:
    virtual ~ViewControllerAnimatedTransitioning() = default;
    virtual void animateTransition(const std::shared_ptr<ViewControllerTransitionContext>& context) = 0;
};

}  // namespace ui

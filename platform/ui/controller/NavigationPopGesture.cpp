/*
 * Turns a pan into the steps of an interactive pop. The recognizer first asks
 * gestureRecognizerShouldBegin, which weighs the controller's state, the drag's direction and its
 * starting point. After that handle() maps each recognizer state to a begin, update or finish call
 * on the controller, with the drag's distance as a share of the view's width. The controller is
 * held weakly, and with it gone no swipe begins or moves anything.
 */
#include "ui/controller/NavigationPopGesture.h"

#include "ui/controller/NavigationController.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<NavigationPopGesture> NavigationPopGesture::attach(
    const std::shared_ptr<NavigationController>& navigation) {
    auto gesture = std::make_shared<NavigationPopGesture>();
    gesture->navigation_ = navigation;
    // The recognizer belongs to the gesture, so a strong pointer in its callback would keep both
    // alive for good.
    std::weak_ptr<NavigationPopGesture> weakGesture = gesture;
    gesture->recognizer_ = std::make_shared<PanGestureRecognizer>([weakGesture](GestureRecognizer&) {
        if (const auto self = weakGesture.lock()) self->handle();
    });
    gesture->recognizer_->setMaximumNumberOfTouches(1);
    gesture->recognizer_->setDelegate(gesture);
    ViewGestureRecognizers::add(navigation->view(), gesture->recognizer_);
    return gesture;
}

bool NavigationPopGesture::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    (void)recognizer;
    const auto navigation = navigation_.lock();
    if (!navigation || !navigation->canBeginInteractivePop()) return false;
    const View* view = navigation->view().get();
    const Point translation = recognizer_->translationInView(view);
    // The drag must go right, and further sideways than up or down: (12, 5) passes, (5, 12) and
    // (-12, 5) do not.
    if (translation.x <= 0 || std::abs(translation.x) <= std::abs(translation.y)) return false;
    const Point location = recognizer_->locationInView(view);
    // Location minus translation is where the drag started. A finger now at x = 32 after moving 14
    // started at 18, within the 20-point edge.
    return startsAnywhere_ || location.x - translation.x <= kEdgeWidth;
}

double NavigationPopGesture::progress() const {
    const auto navigation = navigation_.lock();
    const double width = navigation ? navigation->view()->bounds().width() : 0;
    // Also covers a controller that is gone, and keeps the division below from a zero width.
    if (width <= 0) return 0;
    // On a view 400 wide, a drag of 100 gives 0.25; dragging back past the start stays at 0.
    return std::clamp(recognizer_->translationInView(navigation->view().get()).x / width, 0.0, 1.0);
}

void NavigationPopGesture::handle() {
    const auto navigation = navigation_.lock();
    if (!navigation) return;
    switch (recognizer_->state()) {
    case GestureRecognizerState::began:
        navigation->beginInteractivePop();
        // The finger has already moved by the time the pan begins, so the views catch up at once.
        navigation->updateInteractivePop(progress());
        break;
    case GestureRecognizerState::changed:
        navigation->updateInteractivePop(progress());
        break;
    case GestureRecognizerState::ended: {
        const double velocity = recognizer_->velocityInView(navigation->view().get()).x;
        // At 0.1 a flick of 600 completes; at 0.6 a speed of -200 still completes, but -600 slides
        // back.
        const bool completes =
            velocity > kDecisiveVelocity || (progress() > 0.5 && velocity > -kDecisiveVelocity);
        navigation->finishInteractivePop(completes);
        break;
    }
    case GestureRecognizerState::cancelled:
    case GestureRecognizerState::failed:
        // An interrupted swipe goes back however far it was dragged.
        navigation->finishInteractivePop(false);
        break;
    case GestureRecognizerState::possible:
        break;
    }
}

}  // namespace ui

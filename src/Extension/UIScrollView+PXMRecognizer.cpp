/*
 * Decides when a scroll view's pan may run alongside another gesture. The installed rule goes
 * through shouldRecognizeSimultaneouslyWith to isPanBackAction, so a change to that test reaches
 * each scroll view that follows the rule.
 */
#include "Extension/UIScrollView+PXMRecognizer.h"

#include "ui/event/PanGestureRecognizer.h"

bool isPanBackAction(const ui::ScrollView& receiver, const ui::GestureRecognizer& recognizer) {
    const auto pan = receiver.panGestureRecognizer();
    if (!pan || pan.get() != &recognizer) return false;
    // Exact on purpose of the rule: an offset of 0.5, or of -3 while bouncing, does not count as
    // the left edge.
    if (receiver.contentOffset().x != 0) return false;
    const auto view = pan->view();
    // Positive is rightward; a pan at rest has velocity 0 and does not count.
    return pan->velocityInView(view.get()).x > 0;
}

bool shouldRecognizeSimultaneouslyWith(const ui::ScrollView& receiver, const ui::GestureRecognizer& recognizer,
                                       const ui::GestureRecognizer& other) {
    (void)other;
    return isPanBackAction(receiver, recognizer);
}

void installPanBackRule() {
    ui::ScrollView::setSimultaneousRecognitionRule(
        [](const ui::ScrollView& scrollView, ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) {
            return shouldRecognizeSimultaneouslyWith(scrollView, recognizer, other);
        });
}

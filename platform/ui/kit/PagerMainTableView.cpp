/*
 * Adds a pan recognizer of its own to the table for drags the table cannot use itself.
 * handOffShouldBegin decides whether such a drag goes to the list and records where list and
 * finger stood; handOffPanMoved then moves the list from those values. The target is held weakly,
 * so once the list is gone the drag moves nothing.
 */
#include "ui/kit/PagerMainTableView.h"

#include "ui/event/PanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

void PagerMainTableView::setHandOffList(ListProvider provider) {
    handOffList_ = std::move(provider);
    // A later call only changes the provider, which is read at each drag; the recognizer is added
    // once.
    if (!handOffPan_.expired()) return;
    // The recognizer may outlive the table in the middle of a gesture; it
    // reaches the table only while the table is its view.
    auto pan = std::make_shared<PanGestureRecognizer>([this](GestureRecognizer& recognizer) {
        if (recognizer.view()) handOffPanMoved(static_cast<PanGestureRecognizer&>(recognizer));
    });
    handOffPan_ = pan;
    addOwnGestureRecognizer(pan);
}

bool PagerMainTableView::shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) {
    if (const auto delegate = gestureDelegate()) return delegate->shouldRecognizeSimultaneouslyWith(recognizer, other);
    return TableView::shouldRecognizeSimultaneouslyWith(recognizer, other);
}

bool PagerMainTableView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    if (&recognizer == handOffPan_.lock().get()) return handOffShouldBegin(static_cast<PanGestureRecognizer&>(recognizer));
    return TableView::gestureRecognizerShouldBegin(recognizer);
}

bool PagerMainTableView::handOffShouldBegin(PanGestureRecognizer& pan) {
    if (isScrollEnabled() && canScrollVertically()) return false;
    const Point moved = pan.translationInView(this);
    // Sideways and exactly diagonal drags are not handed off.
    if (std::abs(moved.y) <= std::abs(moved.x)) return false;
    const auto list = handOffList_ ? handOffList_() : nullptr;
    if (!list || !list->isScrollEnabled() || !list->canScrollVertically()) return false;
    // A drag that began on the list is the list's own.
    const Point now = pan.locationInView(list.get());
    // The finger has already moved when this is asked, so its starting point is worked back from
    // the translation.
    const Point start{now.x - moved.x, now.y - moved.y};
    if (list->bounds().contains(start)) return false;
    handOffTarget_ = list;
    handOffStartOffset_ = list->contentOffset().y;
    handOffStartTranslation_ = moved.y;
    return true;
}

void PagerMainTableView::handOffPanMoved(PanGestureRecognizer& pan) {
    const auto list = handOffTarget_.lock();
    if (!list) return;
    if (pan.state() != GestureRecognizerState::changed) return;
    // A list at 100 when the drag began at translation 10 goes to 70 once the translation is 40:
    // finger down, offset back.
    const double wanted = handOffStartOffset_ - (pan.translationInView(this).y - handOffStartTranslation_);
    const double top = list->minimumContentOffset().y;
    const double bottom = std::max(top, list->maximumContentOffset().y);
    list->setContentOffset({list->contentOffset().x, std::clamp(wanted, top, bottom)});
}

}  // namespace ui

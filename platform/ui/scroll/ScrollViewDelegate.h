#pragma once

#include "ui/graphics/Geometry.h"

namespace ui {

class ScrollView;

// What a scroll view tells its delegate as it scrolls. Every method has a
// default, so a delegate implements only what it needs. Scroll views hold
// their delegate weakly.
//
// The order of one flick: scrollViewWillBeginDragging, scrollViewDidScroll
// while the finger moves, scrollViewWillEndDragging (which may move the
// target), scrollViewDidEndDragging, then, when the content goes on moving,
// scrollViewWillBeginDecelerating, scrollViewDidScroll on every frame and
// scrollViewDidEndDecelerating once it rests.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed, by a finger, a deceleration, an animation
    // or code.
    virtual void scrollViewDidScroll(ScrollView& scrollView) { (void)scrollView; }
    // A finger starts moving the content.
    virtual void scrollViewWillBeginDragging(ScrollView& scrollView) { (void)scrollView; }
    // The finger lifts. velocity is in points per millisecond (positive as
    // the offset grows); targetContentOffset is where the content will come
    // to rest, and the delegate may change it (to snap to a row, say).
    virtual void scrollViewWillEndDragging(ScrollView& scrollView, Point velocity, Point& targetContentOffset) {
        (void)scrollView;
        (void)velocity;
        (void)targetContentOffset;
    }
    // willDecelerate: the content goes on moving after the finger.
    virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
        (void)scrollView;
        (void)willDecelerate;
    }
    virtual void scrollViewWillBeginDecelerating(ScrollView& scrollView) { (void)scrollView; }
    // The content came to rest after a drag (not when a new touch stopped it).
    virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) { (void)scrollView; }
    // An animated setContentOffset or scrollRectToVisible reached its end.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) { (void)scrollView; }
    // A tap on the status bar asks to scroll to the top; false keeps the content.
    virtual bool scrollViewShouldScrollToTop(ScrollView& scrollView) {
        (void)scrollView;
        return true;
    }
    virtual void scrollViewDidScrollToTop(ScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidChangeAdjustedContentInset(ScrollView& scrollView) { (void)scrollView; }
    // The content size changed (for observers that place themselves after
    // the content, such as a load-more footer).
    virtual void scrollViewDidChangeContentSize(ScrollView& scrollView) { (void)scrollView; }
};

}  // namespace ui

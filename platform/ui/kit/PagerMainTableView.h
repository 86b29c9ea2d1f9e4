#pragma once

#include "ui/table/TableView.h"

#include <functional>
#include <memory>

namespace ui {

class PanGestureRecognizer;
class ScrollView;

// The vertical main table of a pager. Whether its recognizers work together
// with others is its gesture delegate's decision (held weakly), so that the
// pager's owner can let the table and the current list share a drag.
//
// While the table cannot take a vertical drag itself (its scrolling is off,
// or its header is pinned for good and nothing is left to scroll), a drag
// that begins on it outside the list (on the header or the bar) moves the
// list that the hand-off answers, as a drag on the list would: otherwise a
// finger that lands on a tall pinned header finds nothing to move.
class PagerMainTableView : public TableView {
public:
    using ListProvider = std::function<std::shared_ptr<ScrollView>()>;

    using TableView::TableView;

    std::shared_ptr<GestureRecognizerDelegate> gestureDelegate() const { return gestureDelegate_.lock(); }
    void setGestureDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { gestureDelegate_ = delegate; }
    // The list that drags on the table move while it cannot scroll itself.
    void setHandOffList(ListProvider provider);

    bool shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) override;
    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

private:
    bool handOffShouldBegin(PanGestureRecognizer& pan);
    void handOffPanMoved(PanGestureRecognizer& pan);

    std::weak_ptr<GestureRecognizerDelegate> gestureDelegate_;
    ListProvider handOffList_;
    std::weak_ptr<PanGestureRecognizer> handOffPan_;
    std::weak_ptr<ScrollView> handOffTarget_;
    double handOffStartOffset_ = 0;
    double handOffStartTranslation_ = 0;
};

}  // namespace ui

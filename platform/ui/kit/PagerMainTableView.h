#pragma once

#include "ui/table/TableView.h"

#include <memory>

namespace ui {

// The vertical main table of a pager. Whether its recognizers work together
// with others is its gesture delegate's decision (held weakly), so that the
// pager's owner can let the table and the current list share a drag.
class PagerMainTableView : public TableView {
public:
    using TableView::TableView;

    std::shared_ptr<GestureRecognizerDelegate> gestureDelegate() const { return gestureDelegate_.lock(); }
    void setGestureDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { gestureDelegate_ = delegate; }

    bool shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) override;

private:
    std::weak_ptr<GestureRecognizerDelegate> gestureDelegate_;
};

}  // namespace ui

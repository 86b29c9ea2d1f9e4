#include "ui/kit/PagerMainTableView.h"

namespace ui {

bool PagerMainTableView::shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) {
    if (const auto delegate = gestureDelegate()) return delegate->shouldRecognizeSimultaneouslyWith(recognizer, other);
    return TableView::shouldRecognizeSimultaneouslyWith(recognizer, other);
}

}  // namespace ui

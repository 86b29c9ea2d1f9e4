#pragma once

#include <memory>
#include <vector>

namespace ui {

class GestureRecognizer;
class View;

// The gesture recognizers attached to each view. A view holds its
// recognizers strongly, a recognizer its view weakly; a target that needs the
// view captures it weakly too, or the two keep each other alive. The
// recognizers go when their view goes.
class ViewGestureRecognizers {
public:
    // Attaches recognizer to view, taking it from any other view first.
    static void add(const std::shared_ptr<View>& view, const std::shared_ptr<GestureRecognizer>& recognizer);
    // Detaches it; a gesture it is in the middle of is cancelled.
    static void remove(const View& view, const GestureRecognizer& recognizer);
    // The view's recognizers, in the order they were added.
    static std::vector<std::shared_ptr<GestureRecognizer>> of(const View& view);
};

}  // namespace ui

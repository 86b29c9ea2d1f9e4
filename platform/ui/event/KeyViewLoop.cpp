/*
 * Moves first responder status from one input to its neighbour. It climbs from the current view to
 * the root, walks the tree for views that can take focus, sorts them by their origin in root
 * coordinates and steps one place. The list is rebuilt on every call, so no state has to follow
 * changes in the tree.
 */
#include "ui/event/KeyViewLoop.h"

#include "ui/event/Responder.h"
#include "ui/view/View.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct KeyViewStop {
    std::shared_ptr<View> view;
    Rect frame;
};

void collectKeyViewStops(const std::shared_ptr<View>& view, const View& root, std::vector<KeyViewStop>& stops) {
    // Returning before the recursion leaves out the whole subtree, so inputs inside a hidden
    // container are no stops either.
    if (view->isHidden() || view->alpha() <= 0 || !view->isUserInteractionEnabled()) return;
    if (const auto* responder = dynamic_cast<const Responder*>(view.get()); responder && responder->canBecomeFirstResponder()) {
        stops.push_back({view, view->convertRectTo(view->bounds(), &root)});
    }
    for (const auto& subview : view->subviews()) collectKeyViewStops(subview, root, stops);
}

}  // namespace

bool KeyViewLoop::advance(const Responder& current, bool forward) {
    const auto currentView = current.responderView();
    if (!currentView) return false;
    auto root = currentView;
    while (root->superview()) root = root->superview();
    std::vector<KeyViewStop> stops;
    collectKeyViewStops(root, *root, stops);
    // Stops with the same origin keep their tree order because the sort is stable.
    std::stable_sort(stops.begin(), stops.end(), [](const KeyViewStop& a, const KeyViewStop& b) {
        if (a.frame.y() != b.frame.y()) return a.frame.y() < b.frame.y();
        return a.frame.x() < b.frame.x();
    });
    const auto here = std::find_if(stops.begin(), stops.end(),
                                   [&](const KeyViewStop& stop) { return stop.view == currentView; });
    if (here == stops.end() || stops.size() < 2) return false;
    const auto index = static_cast<std::size_t>(here - stops.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: of 3
    // stops, backward from 0 gives (0 + 3 - 1) % 3 = 2.
    const std::size_t next = forward ? (index + 1) % stops.size() : (index + stops.size() - 1) % stops.size();
    auto* responder = dynamic_cast<Responder*>(stops[next].view.get());
    return responder && responder->becomeFirstResponder();
}

}  // namespace ui

/*
 * Hit-tests the trees from the topmost down, then climbs from the view found until a scroll view
 * reports that it moved.
 */
#include "host/WheelScroller.h"

#include "host/HostSurface.h"
#include "ui/scroll/ScrollView.h"

namespace host {

bool WheelScroller::scroll(ui::Point location, ui::Point delta) {
    const auto trees = surface_.trees();
    // The topmost tree with a view under the pointer takes the wheel.
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) {
        auto view = tree->root->hitTest({location.x - tree->origin.x, location.y - tree->origin.y});
        if (!view) continue;
        for (; view; view = view->superview()) {
            auto* scrollView = dynamic_cast<ui::ScrollView*>(view.get());
            if (scrollView && scrollView->isScrollEnabled() && scrollView->scrollByWheel(delta)) return true;
        }
        // The first tree hit ends the search even when nothing in it moved, so the trees beneath
        // stay still.
        return false;
    }
    return false;
}

}  // namespace host

/*
 * Holds what a bar button shows, a title, an image or a view, and runs its action on request while
 * the item is enabled.
 */
#include "ui/controller/BarButtonItem.h"

#include "ui/view/View.h"

namespace ui {

BarButtonItem::BarButtonItem(std::string title, BarButtonItemStyle style, Action action)
    : title_(std::move(title)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(ImagePtr image, BarButtonItemStyle style, Action action)
    : image_(std::move(image)), style_(style), action_(std::move(action)) {}

// Leaves action_ empty, so perform does nothing for such an item.
BarButtonItem::BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

void BarButtonItem::perform() const {
    if (enabled_ && action_) action_();
}

}  // namespace ui

/*
 * Gives one stored size as both the intrinsic and the fitting size, and invalidates layout only
 * when it changes.
 */
#include "ui/kit/SizedImageView.h"

namespace ui {

void SizedImageView::setFixedSize(Size size) {
    if (fixedSize_ == size) return;
    fixedSize_ = size;
    invalidateIntrinsicContentSize();
}

Size SizedImageView::sizeThatFits(Size size) const {
    (void)size;
    return fixedSize_;
}

}  // namespace ui

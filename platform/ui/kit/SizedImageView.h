#pragma once

#include "ui/controls/ImageView.h"

namespace ui {

// An image view of a set size, whatever the size of the image it shows:
// containers that size their views by their intrinsic sizes (a stack view)
// give it that size.
class SizedImageView : public ImageView {
public:
    Size fixedSize() const { return fixedSize_; }
    void setFixedSize(Size size);

    Size intrinsicContentSize() const override { return fixedSize_; }
    Size sizeThatFits(Size size) const override;

private:
    Size fixedSize_;
};

}  // namespace ui

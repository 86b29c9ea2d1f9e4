#pragma once

#include "ui/graphics/Image.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class ImageView;
}

// One picture of a list style in the first-appearance guide, on a rounded
// card, with a "new" badge in its top-right corner when asked for.
class PXMQuotationGuideItemView : public ui::View {
    struct Key {};

public:
    static std::shared_ptr<PXMQuotationGuideItemView> viewWithImage(const ui::ImagePtr& image, bool showNew);
    PXMQuotationGuideItemView(Key, const ui::ImagePtr& image, bool showNew);

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    // None unless the item is marked new.
    const std::shared_ptr<ui::ImageView>& newimageView() const { return newimageView_; }

private:
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::ImageView> newimageView_;
};

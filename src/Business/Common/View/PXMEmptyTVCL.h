#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A row that says the list is empty, with the empty-list picture and text,
// for lists that show their empty state among other rows. The picture's top
// lies on the row's vertical centre line, with the text under it.
class PXMEmptyTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    const std::shared_ptr<ui::ImageView>& emptyImageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& emptyLabel() const { return label_; }

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> label_;
};

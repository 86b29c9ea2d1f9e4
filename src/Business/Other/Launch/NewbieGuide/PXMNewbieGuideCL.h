#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>

namespace ui {
class ImageView;
}

// A full-screen guide page: the screenshot, aspect-filled on black (so a
// missing screenshot leaves a black page), with one overlay above it. The
// pictures carry their own dimming, bright where the parts the bubbles name
// are. An overlay handed to another cell leaves this one.
class PXMNewbieGuideCL : public PXMBaseCVCL {
public:
    // One page fills the main screen.
    static ui::Size collectionViewCellItemSize();

    using PXMBaseCVCL::PXMBaseCVCL;

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::View>& coverView() const { return coverView_; }
    void setCoverView(std::shared_ptr<ui::View> coverView);

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;
    // View overrides:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::View> coverView_;
};

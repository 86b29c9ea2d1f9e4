#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>

namespace ui {
class ImageView;
}

// A full-screen guide page: the screenshot, aspect-filled on black (so a
// missing screenshot leaves a black page) and dimmed, so that the light
// bubbles and the skip button stand out from the plain screen it shows, with
// one overlay above it. An overlay handed to another cell leaves this one.
class PXMNewbieGuideCL : public PXMBaseCVCL {
public:
    // One page fills the main screen.
    static ui::Size collectionViewCellItemSize();
    static constexpr double kDimAlpha = 0.55;

    using PXMBaseCVCL::PXMBaseCVCL;

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::View>& dimView() const { return dimView_; }
    const std::shared_ptr<ui::View>& coverView() const { return coverView_; }
    void setCoverView(std::shared_ptr<ui::View> coverView);

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;
    // View overrides:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::View> dimView_;
    std::shared_ptr<ui::View> coverView_;
};

#pragma once

#include "Business/Home/VW/news/PXMHeadlinesTVCL.h"

namespace ui {
class ImageView;
}

// A news item as a text row with its thumbnail, 106 × 72 points, on the
// right; the headline makes room for it.
class PXMNewsImageTableViewCell : public PXMHeadlinesTVCL {
public:
    using PXMHeadlinesTVCL::PXMHeadlinesTVCL;

    const std::shared_ptr<ui::ImageView>& coverImageView() const { return coverImageView_; }

    void setModel(const PXMHeadlinesDTO& model) override;
    // Shows the thumbnail; a row without one keeps the picture it had.
    virtual void handleImage();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::ImageView> coverImageView_;
};

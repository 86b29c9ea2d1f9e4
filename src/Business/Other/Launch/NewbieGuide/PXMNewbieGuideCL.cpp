/*
 * Shows one guide picture that fills the cell, with a replaceable overlay above it.
 */
#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideCL.h"

#include "Extension/UIView+Common.h"
#include "ui/controls/ImageView.h"
#include "ui/window/Screen.h"

ui::Size PXMNewbieGuideCL::collectionViewCellItemSize() { return ui::Screen::main().bounds().size; }

void PXMNewbieGuideCL::pxm_initUI() {
    setClipsToBounds(true);
    imageView_ = std::make_shared<ui::ImageView>(bounds());
    imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    imageView_->setBackgroundColor(ui::Color::black());
    pxm_addChildView(*contentView(), imageView_);
}

// The picture's frame is set by hand, so it has to follow the content view at each layout.
void PXMNewbieGuideCL::layoutSubviews() {
    PXMBaseCVCL::layoutSubviews();
    imageView_->setFrame(contentView()->bounds());
}

void PXMNewbieGuideCL::setCoverView(std::shared_ptr<ui::View> coverView) {
    // The same overlay may have moved to another cell while coverView_ still points to it; the
    // superview check lets it be added here again.
    if (coverView == coverView_ && (!coverView || coverView->superview() == contentView())) return;
    if (coverView_) coverView_->removeFromSuperview();
    coverView_ = std::move(coverView);
    if (coverView_) pxm_addChildView(*contentView(), coverView_);
}

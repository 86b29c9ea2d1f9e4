#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The "Not using" card of the coupon choice: a white card on the sheet's
// grey, framed in blue with a check mark in its lower right corner while it
// is the choice. The coupon card builds on it.
class ORVELQuotationCouponSheetNotUsingCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 64; }

    void pxm_initUI() override;
    bool selectFlag() const { return selectFlag_; }
    void setSelectFlag(bool selectFlag);

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& selectedImageView() const { return selectedImageView_; }

protected:
    // The check mark's image.
    virtual const char* selectedImageName() const { return "orvel_image_selected"; }

    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> selectedImageView_;
    bool selectFlag_ = false;
};

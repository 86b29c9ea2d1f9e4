#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

struct PXMCouponsForTradeDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The coupon row of the coupon ticket while no coupon is chosen: "Coupons"
// on the left, "Not using" and an arrow on the right; 54 points high. The
// ticket reacts to a tap on it by offering the coupon choice.
class ORVELQuotationCouponCell : public PXMBaseTVCL {
public:
    static constexpr double kLineHeight = 54;

    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return kLineHeight; }

    void pxm_initUI() override;
    virtual void setModel(const std::shared_ptr<const PXMCouponsForTradeDTO>& model) { model_ = model; }
    const std::shared_ptr<const PXMCouponsForTradeDTO>& model() const { return model_; }

    const std::shared_ptr<ui::View>& container() const { return container_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::ImageView>& rightArrowImageView() const { return rightArrowImageView_; }

protected:
    // Ties the line's bottom to the row's; the chosen-coupon row puts its strip there instead.
    virtual void orvel_bottomLayout();

    std::shared_ptr<const PXMCouponsForTradeDTO> model_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> contentLabel_;
    std::shared_ptr<ui::ImageView> rightArrowImageView_;
};

#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct PXMCouponsDTO;
class PXMDashLineView;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One invitee red package in the invitee page's coupon card: the amount and
// reward kind over a dashed tear line, the condition, and one button whose
// title and availability follow the coupon's status. The card sets the two
// blocks the button calls; the cell keeps no state of its own beyond its
// coupon and blocks, and reads the status again at every tap.
class PXMEnticeeCouponsCL : public PXMBaseCVCL {
public:
    using Block = std::function<void()>;

    // The fixed part of a tile's height: 61 to the tear line, the line, 8
    // around the condition on each side, the button and 12 under it.
    static constexpr double kFixedHeight = 118;
    static constexpr double kMinimumHeight = 181;

    // The size of both tiles of a row: half the card's width, and tall
    // enough for the taller of the two conditions. A lone coupon is passed twice.
    static ui::Size itemSizeWithModel1(const PXMCouponsDTO& model1, const PXMCouponsDTO& model2);
    // The button's title in a status ("" for statuses with no action).
    static std::string titleForStatus(int64_t status);
    // Whether the button acts in a status: to be earned or claimable.
    static bool isEnabledForStatus(int64_t status);

    using PXMBaseCVCL::PXMBaseCVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    // Fills every text and the button; nothing changes without a coupon.
    void setModel(const std::shared_ptr<PXMCouponsDTO>& model);
    const std::shared_ptr<PXMCouponsDTO>& model() const { return model_; }

    // Called by the button while the coupon waits for its condition.
    Block initBlock;
    // Called by the button while the coupon can be claimed.
    Block receiveBlock;

    // The button's touch-up-inside action.
    void actionBtnTapped();

    const std::shared_ptr<ui::ImageView>& backgroundImageV() const { return backgroundImageV_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMDashLineView>& dashView() const { return dashView_; }
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::Button>& button() const { return button_; }

private:
    std::shared_ptr<PXMCouponsDTO> model_;
    std::shared_ptr<ui::ImageView> backgroundImageV_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMDashLineView> dashView_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> button_;
};

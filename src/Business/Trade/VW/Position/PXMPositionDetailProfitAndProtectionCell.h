#pragma once

#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
class View;
}  // namespace ui

// The profit row of a closed deal whose loss-protection coupon paid out: the
// plain row, then under a hairline a box with the protection badge over its
// top-left corner, its title and the amount received, always shown as a
// credit ("+" unless the amount is a debit already).
class PXMPositionDetailProfitAndProtectionCell : public PXMPositionDetailProfitCL {
public:
    static constexpr double kLineTop = 15;
    static constexpr double kBoxTop = 24;
    static constexpr double kBoxHeight = 54;
    static constexpr double kBoxBottom = 16;

    using PXMPositionDetailProfitCL::PXMPositionDetailProfitCL;

    void pxm_initUI() override;
    void layoutSubviews() override;
    void setClosePositionDetailModel(const std::shared_ptr<PXMMetaTraderClosePositionDetailDTO>& deal) override;
    double rowHeight() const override;

    const std::shared_ptr<ui::View>& protectionContainer() const { return protectionContainer_; }
    const std::shared_ptr<ui::ImageView>& protectionImageView() const { return protectionImageView_; }
    const std::shared_ptr<ui::Label>& protectionTitleLabel() const { return protectionTitleLabel_; }
    const std::shared_ptr<ui::Label>& protectionContentLabel() const { return protectionContentLabel_; }

private:
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::View> protectionContainer_;
    std::shared_ptr<ui::ImageView> protectionImageView_;
    std::shared_ptr<ui::Label> protectionTitleLabel_;
    std::shared_ptr<ui::Label> protectionContentLabel_;
};

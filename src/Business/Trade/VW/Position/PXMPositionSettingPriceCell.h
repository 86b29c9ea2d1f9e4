#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

// The price card of the position and pending-order sheets: a title over two
// title/value pairs side by side, the order's own price and the current price,
// white on the brand colour.
class PXMPositionSettingPriceCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void updateOpenPrice(const std::string& openPrice, const std::string& currentPrice);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& openTitleLabel() const { return openTitleLabel_; }
    const std::shared_ptr<ui::Label>& openValueLabel() const { return openValueLabel_; }
    const std::shared_ptr<ui::Label>& currentTitleLabel() const { return currentTitleLabel_; }
    const std::shared_ptr<ui::Label>& currentValueLabel() const { return currentValueLabel_; }

private:
    std::shared_ptr<ui::View> card_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> openTitleLabel_;
    std::shared_ptr<ui::Label> openValueLabel_;
    std::shared_ptr<ui::Label> currentTitleLabel_;
    std::shared_ptr<ui::Label> currentValueLabel_;
};

#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The card row inviting the user to add a bank card: a plus sign over its text.
class PXMCashOutZotaAddBankCardTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    const std::shared_ptr<ui::ImageView>& addImageView() const { return addImageView_; }
    const std::shared_ptr<ui::Label>& addLabel() const { return addLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::ImageView> addImageView_;
    std::shared_ptr<ui::Label> addLabel_;
};

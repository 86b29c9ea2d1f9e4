#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The wallet address of a crypto order: its QR code, a button that saves the
// code to the photo album, the address as text and a button that copies it.
// Without an address there is no code, and neither button works.
class PXMUSDTReceiverTVCL : public PXMBaseShadowTableViewCell {
public:
    static constexpr double kQRCodeSide = 105;

    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    void updateTxtId(const std::string& address);

    const std::shared_ptr<ui::ImageView>& aImageView() const { return aImageView_; }
    const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
    const std::shared_ptr<ui::Label>& addresLabel() const { return addresLabel_; }
    const std::shared_ptr<ui::Button>& addresButton() const { return addresButton_; }

    void p_onSaveAction();
    void p_onCopytAction();

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::ImageView> aImageView_;
    std::shared_ptr<ui::Button> saveButton_;
    std::shared_ptr<ui::Label> addresLabel_;
    std::shared_ptr<ui::Button> addresButton_;
};

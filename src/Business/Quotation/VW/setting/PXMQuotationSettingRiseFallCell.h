#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/graphics/Color.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One rise/fall scheme card of the quotation settings: "rise" and "fall"
// with an arrow in each colour of the scheme, a check mark when chosen.
class PXMQuotationSettingRiseFallCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize();

    void pxm_initUI() override;
    void setRiseColor(const ui::Color& riseColor, const ui::Color& fallColor);
    bool selectedFlag() const { return selectedFlag_; }
    void setSelectedFlag(bool selected);

    const std::shared_ptr<ui::Label>& riseLabel() const { return riseLabel_; }
    const std::shared_ptr<ui::Label>& fallLabel() const { return fallLabel_; }
    const std::shared_ptr<ui::ImageView>& riseImageView() const { return riseImageView_; }
    const std::shared_ptr<ui::ImageView>& fallImageView() const { return fallImageView_; }
    const std::shared_ptr<ui::ImageView>& selectedImageView() const { return selectedImageView_; }

private:
    std::shared_ptr<ui::Label> riseLabel_;
    std::shared_ptr<ui::Label> fallLabel_;
    std::shared_ptr<ui::ImageView> riseImageView_;
    std::shared_ptr<ui::ImageView> fallImageView_;
    std::shared_ptr<ui::ImageView> selectedImageView_;
    bool selectedFlag_ = false;
};

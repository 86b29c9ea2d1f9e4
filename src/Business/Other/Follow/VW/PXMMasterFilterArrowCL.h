#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFilterDTO.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The category chip of the copy-trading feed's strip: the chosen category's
// name and a small triangle, which points up while the chip is selected.
class PXMMasterFilterArrowCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    void setModel(std::shared_ptr<PXMMasterFilterDTO> model);
    const std::shared_ptr<PXMMasterFilterDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& textL() const { return textL_; }
    const std::shared_ptr<ui::ImageView>& arrow() const { return arrow_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<PXMMasterFilterDTO> model_;
    std::shared_ptr<ui::Label> textL_;
    std::shared_ptr<ui::ImageView> arrow_;
};

#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

struct PXMLeverageDTO;

// One leverage choice of a list: "1: n" at the left, a tick at the right
// only on the choice marked current.
class PXMLeverageAdjustTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;

    void setModel(std::shared_ptr<const PXMLeverageDTO> model);
    const std::shared_ptr<const PXMLeverageDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& textL() const { return textL_; }
    const std::shared_ptr<ui::ImageView>& selectImageV() const { return selectImageV_; }

private:
    std::shared_ptr<const PXMLeverageDTO> model_;
    std::shared_ptr<ui::Label> textL_;
    std::shared_ptr<ui::ImageView> selectImageV_;
};

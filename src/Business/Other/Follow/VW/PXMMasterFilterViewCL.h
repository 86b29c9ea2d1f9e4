#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterCategoryFilterDTO.h"

#include <memory>

namespace ui {
class Label;
}

// A chip of the copy-trading feed's category panel, four to a row: the
// category's name, shrunk to fit, highlighted while selected.
class PXMMasterFilterViewCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize();

    void setModel(std::shared_ptr<PXMMasterCategoryFilterDTO> model);
    const std::shared_ptr<PXMMasterCategoryFilterDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& textL() const { return textL_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<PXMMasterCategoryFilterDTO> model_;
    std::shared_ptr<ui::Label> textL_;
};

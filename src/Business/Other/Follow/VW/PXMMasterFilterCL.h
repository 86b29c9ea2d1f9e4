#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFilterDTO.h"

#include <memory>

namespace ui {
class Label;
}

// A sort chip of the copy-trading feed's strip: its name, highlighted while selected.
class PXMMasterFilterCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static constexpr double kChipHeight = 20;
    // The name measured in the selected font, plus 17, plus 15 for the
    // category chip's triangle; every chip of the strip has this size.
    static ui::Size itemSizeWithModel(const PXMMasterFilterDTO& model);

    void setModel(std::shared_ptr<PXMMasterFilterDTO> model);
    const std::shared_ptr<PXMMasterFilterDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& textL() const { return textL_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<PXMMasterFilterDTO> model_;
    std::shared_ptr<ui::Label> textL_;
};

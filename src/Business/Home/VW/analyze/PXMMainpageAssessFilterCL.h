#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Quotation/Model/PXMCategoryDTO.h"

#include <memory>

namespace ui {
class Label;
}

// One category chip: its name, in the main colour on a pale red ground
// while selected, grey on the page's ground otherwise.
class PXMMainpageAssessFilterCL : public PXMBaseCVCL {
public:
    static constexpr double kHeight = 20;

    using PXMBaseCVCL::PXMBaseCVCL;

    // The name's width on one line in the 12-point font, plus room.
    static ui::Size itemSizeWithModel(const PXMCategoryDTO& model);

    const PXMCategoryDTO& model() const { return model_; }
    void setModel(const PXMCategoryDTO& model);
    bool selectFlag() const { return selectFlag_; }
    void setSelectFlag(bool selectFlag);
    const std::shared_ptr<ui::Label>& textL() const { return textL_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    PXMCategoryDTO model_;
    bool selectFlag_ = false;
    std::shared_ptr<ui::Label> textL_;
};

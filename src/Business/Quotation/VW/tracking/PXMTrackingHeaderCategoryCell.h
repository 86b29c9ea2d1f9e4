#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Quotation/Model/PXMCategoryDTO.h"

#include <memory>

namespace ui {
class Label;
}

// One category chip of a tracking list header: the category's name on a
// grey capsule, in the main colour and the medium font while selected.
class PXMTrackingHeaderCategoryCell : public PXMBaseCVCL {
public:
    static constexpr double kHeight = 24;
    static constexpr double kPadding = 30;

    using PXMBaseCVCL::PXMBaseCVCL;

    // The name's width in the selected font, plus the padding, so that a
    // chip keeps its width when selected.
    static ui::Size collectionViewCellItemSize(const PXMCategoryDTO& model);

    const PXMCategoryDTO& model() const { return model_; }
    void setModel(const PXMCategoryDTO& model);
    bool selectedFlag() const { return selectedFlag_; }
    void setSelectedFlag(bool selectedFlag);
    const std::shared_ptr<ui::Label>& label() const { return label_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    PXMCategoryDTO model_;
    bool selectedFlag_ = false;
    std::shared_ptr<ui::Label> label_;
};

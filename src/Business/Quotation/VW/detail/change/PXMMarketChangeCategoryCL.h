#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>

struct PXMCategorySymbolDTO;
namespace ui {
class Label;
}

// A category chip of a horizontal strip: the name with a small dot under it
// when the category is the selected one. The owner marks the selected
// category (selectFlag) before handing it over. Two fillings: the name alone
// (setNormalModel), or, when selected, the name with its symbol count
// (setModel); each has its own size.
class PXMMarketChangeCategoryCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static constexpr double kChipHeight = 24;

    // Sizes for the owner's layout: the measured name plus 1, or plus 25 for
    // the count, always 24 high.
    static ui::Size calculateNormalSizeWithModel(const PXMCategorySymbolDTO& model);
    static ui::Size calculateSizeWithModel(const PXMCategorySymbolDTO& model);

    const std::shared_ptr<PXMCategorySymbolDTO>& normalModel() const { return normalModel_; }
    void setNormalModel(std::shared_ptr<PXMCategorySymbolDTO> model);
    const std::shared_ptr<PXMCategorySymbolDTO>& model() const { return model_; }
    void setModel(std::shared_ptr<PXMCategorySymbolDTO> model);

    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::View>& dotView() const { return dotView_; }

    // PXMBaseCVCL overrides:
    void pxm_initUI() override;

private:
    void showSelection(bool selected);

    std::shared_ptr<PXMCategorySymbolDTO> normalModel_;
    std::shared_ptr<PXMCategorySymbolDTO> model_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::View> dotView_;
};

/*
 * Declares a collection cell that remembers the share target it was last given, beside the views
 * that show it.
 */
#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Share/Model/PXMShareItemModel.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One share target in a share row: its icon over its title, 68 × 64.
class PXMShareItemCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    // Used for the layout's item size and for the strip height in PXMPassOnVW, so a change here
    // also moves the cancel button.
    static ui::Size collectionViewCellItemSize() { return {68, 64}; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    const std::optional<PXMShareItemModel>& model() const { return model_; }
    void setModel(const PXMShareItemModel& model);
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    // Empty until the first setModel.
    std::optional<PXMShareItemModel> model_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleLabel_;
};

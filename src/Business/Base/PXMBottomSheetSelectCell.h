#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMBottomSheetSelectModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A choice row of the bottom sheet: the title, and for the chosen row a
// check mark, the brand colour and a light blue background.
class PXMBottomSheetSelectCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void pxm_layoutUI() override;

    const std::shared_ptr<PXMBottomSheetSelectModel>& model() const { return model_; }
    void setModel(std::shared_ptr<PXMBottomSheetSelectModel> model);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& selectedImageView() const { return selectedImageView_; }

private:
    std::shared_ptr<PXMBottomSheetSelectModel> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> selectedImageView_;
};

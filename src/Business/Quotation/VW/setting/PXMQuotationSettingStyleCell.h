#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/graphics/Image.h"

#include <string>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One list-style card of the quotation settings: the style's name over a
// picture of it, a check mark when chosen.
class PXMQuotationSettingStyleCell : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static ui::Size collectionViewCellItemSize();

    void pxm_initUI() override;
    void setTitle(const std::string& title, const ui::ImagePtr& styleImage);
    bool selectedFlag() const { return selectedFlag_; }
    void setSelectedFlag(bool selected);

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::ImageView>& styleImageView() const { return styleImageView_; }
    const std::shared_ptr<ui::ImageView>& selectedImageView() const { return selectedImageView_; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> styleImageView_;
    std::shared_ptr<ui::ImageView> selectedImageView_;
    bool selectedFlag_ = false;
};

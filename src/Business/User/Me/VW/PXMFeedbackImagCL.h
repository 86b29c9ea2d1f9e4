#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// One picture slot of a form: the picture with its delete button, the add
// sign on the slot after the last picture, or nothing on the slots past it.
class PXMFeedbackImagCL : public PXMBaseCVCL {
public:
    using DeleteBlock = std::function<void()>;

    using PXMBaseCVCL::PXMBaseCVCL;

    // A square a third of the shorter screen side less 60, plus 15.
    static ui::Size collectionViewCellItemSize();

    // Shows slot currentIndex of the pictures.
    void handleWithImages(const std::vector<ui::ImagePtr>& images, std::size_t currentIndex);
    void setDeleteBlock(DeleteBlock block) { deleteBlock_ = std::move(block); }

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::ImageView>& addImageView() const { return addImageView_; }
    const std::shared_ptr<ui::Button>& deleteBtn() const { return deleteBtn_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::ImageView> addImageView_;
    std::shared_ptr<ui::Button> deleteBtn_;
    DeleteBlock deleteBlock_;
};

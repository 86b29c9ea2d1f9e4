#pragma once

#include "Business/Base/PXMBaseCVCL.h"

#include <memory>

struct PXMBonusTaskDTO;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A recommended task: its icon, name and status pill (the reward to earn or
// claim, or the received text once done).
class PXMUserBonusTaskGridVW : public PXMBaseCVCL {
public:
    static constexpr double kHeight = 140;
    // A third of the task block's width by 140.
    static ui::Size collectionViewCellItemSize();

    using PXMBaseCVCL::PXMBaseCVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;
    // Fills the cell; nothing changes without a task.
    void setModel(const std::shared_ptr<const PXMBonusTaskDTO>& model);

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& statusL() const { return statusL_; }

private:
    std::shared_ptr<const PXMBonusTaskDTO> model_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> statusL_;
};

#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpHistoryDTO.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One row of the recent-deposit ticker: another customer's avatar, nickname,
// deposited amount and how long ago. No screen places the ticker yet.
class PXMFirstTopUpCycleCL : public PXMBaseCVCL {
public:
    using PXMBaseCVCL::PXMBaseCVCL;

    static constexpr double kHeight = 50;
    // The shorter side of the screen less 30 wide, 50 high.
    static ui::Size collectionViewCellItemSize();

    void pxm_initUI() override;
    // Fills the row; nothing changes for no deposit.
    void setModel(const std::optional<PXMFirstTopUpHistoryDTO>& model);
    const std::optional<PXMFirstTopUpHistoryDTO>& model() const { return model_; }

    const std::shared_ptr<ui::ImageView>& avatarImageV() const { return avatarImageV_; }
    const std::shared_ptr<ui::Label>& nickL() const { return nickL_; }
    const std::shared_ptr<ui::Label>& depositL() const { return depositL_; }
    const std::shared_ptr<ui::Label>& timeL() const { return timeL_; }

private:
    std::optional<PXMFirstTopUpHistoryDTO> model_;
    std::shared_ptr<ui::ImageView> avatarImageV_;
    std::shared_ptr<ui::Label> nickL_;
    std::shared_ptr<ui::Label> depositL_;
    std::shared_ptr<ui::Label> timeL_;
};

#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"

#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One master of a ranking below its podium: place, photo, name, days as
// master ("0" when the entry has none) and the period's profit rate, on the
// list's own background.
class PXMMasterRankTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 60; }

    // An entry fills the row; nil is only stored.
    void setModel(std::shared_ptr<const PXMMasterRankInfoDTO> model);
    const std::shared_ptr<const PXMMasterRankInfoDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& rankL() const { return rankL_; }
    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }
    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& daysL() const { return daysL_; }
    const std::shared_ptr<ui::Label>& rateL() const { return rateL_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<const PXMMasterRankInfoDTO> model_;
    std::shared_ptr<ui::Label> rankL_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> daysL_;
    std::shared_ptr<ui::Label> rateL_;
};

#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFocusListDTO.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One liked master: photo, name, master badge, the week's profit rate
// ("--" for one without status) and one of two capsules, "Following" while
// liked and "Follow" while not. A capsule's tap only asks: the row tells
// its screen the state wanted and the master's id, and shows whatever the
// record holds when it is filled again.
class PXMMasterMyFocusedCL : public PXMBaseTVCL {
public:
    using FollowBlock = std::function<void(bool followFlag, const std::string& masterId)>;

    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 54; }

    // A record fills the row; nil is only stored.
    void setModel(const std::shared_ptr<PXMMasterFocusListDTO>& model);
    const std::shared_ptr<PXMMasterFocusListDTO>& model() const { return model_; }
    void setFollowBlock(FollowBlock block) { followBlock_ = std::move(block); }

    const std::shared_ptr<ui::ImageView>& avatar() const { return avatar_; }
    const std::shared_ptr<ui::ImageView>& statusImageV() const { return statusImageV_; }
    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& rateL() const { return rateL_; }
    const std::shared_ptr<ui::Button>& watchB() const { return watchB_; }
    const std::shared_ptr<ui::Button>& watchedB() const { return watchedB_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void askFor(bool followFlag);
    void fillRate();

    std::shared_ptr<PXMMasterFocusListDTO> model_;
    FollowBlock followBlock_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::ImageView> statusImageV_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> rateL_;
    std::shared_ptr<ui::Button> watchB_;
    std::shared_ptr<ui::Button> watchedB_;
};

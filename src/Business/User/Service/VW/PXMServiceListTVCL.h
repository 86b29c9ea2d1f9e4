#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/Service/DTO/PXMServiceDTO.h"

#include <memory>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One contact channel: its icon, its name with an optional reward badge
// ("+$" and the amount as sent) and its contact text under the name.
// 62 high: a 38-pt icon with 12 pt above and below.
class PXMServiceListTVCL : public PXMBaseTVCL {
public:
    static constexpr double kIconSize = 38;
    static constexpr double kIconMargin = 12;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void setServiceModel(const PXMServiceDTO& model);

    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<PXMLabel>& rewardLabel() const { return rewardLabel_; }

private:
    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> infoLabel_;
    std::shared_ptr<PXMLabel> rewardLabel_;
};

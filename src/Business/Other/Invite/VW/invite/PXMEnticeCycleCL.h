#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One pill of the reward broadcast: a round avatar and the entry's line
// (who, masked, and the "+" amount) on a translucent red capsule.
class PXMEnticeCycleCL : public PXMBaseCVCL {
public:
    static constexpr double kHeight = 24;

    // 24 for the avatar, the line's width on one line plus 2, and 12 after it.
    static ui::Size itemSizeWithModel(const PXMEnticeRewardFlowDTO& model);

    using PXMBaseCVCL::PXMBaseCVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    // Keeps the entry, loads its avatar (the placeholder until one arrives)
    // and shows its line.
    void setModel(const PXMEnticeRewardFlowDTO& model);
    const std::optional<PXMEnticeRewardFlowDTO>& model() const { return model_; }

    const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }

private:
    std::optional<PXMEnticeRewardFlowDTO> model_;
    std::shared_ptr<ui::ImageView> iconImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> container_;
};

#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"

#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The channel the money goes through, on an amount screen: its icon, name
// and (for deposits) limits, with an arrow telling that a tap switches it.
class PXMTopUpPaxyWayTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // Nothing is stored and leaves the row as it is.
    void setChannelModel(const std::optional<PXMChannelDTO>& channelModel);
    void setDrawChannelModel(const std::optional<PXMCashOutChannelDTO>& drawChannelModel);

    const std::shared_ptr<ui::ImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<ui::Label>& channelLabel() const { return channelLabel_; }
    const std::shared_ptr<ui::Label>& limitLabel() const { return limitLabel_; }
    // The arrow; callers hide it when the channel cannot be switched.
    const std::shared_ptr<ui::ImageView>& exchangeImageV() const { return exchangeImageV_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> logoImageView_;
    std::shared_ptr<ui::Label> channelLabel_;
    std::shared_ptr<ui::Label> limitLabel_;
    std::shared_ptr<ui::ImageView> exchangeImageV_;
};

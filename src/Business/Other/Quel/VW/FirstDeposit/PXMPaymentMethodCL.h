#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One pay method of the offer screen: logo, name, the amount range it takes,
// a tag with the reward it adds (the cash bonus before the cashback, one at
// most) and the check box of the chosen method. It only shows its record;
// the screen marks the chosen one and handles the taps.
class PXMPaymentMethodCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static constexpr double kRowHeight = 72;
    static double tableViewRowHeight() { return kRowHeight; }
    // The reward tag's text, "" for a method without a positive reward.
    static std::string rewardText(const PXMChannelDTO& method);
    // "Limit $10-$50000": the limits as the record carries them.
    static std::string limitText(const PXMChannelDTO& method);

    void pxm_initUI() override;
    // Fills the row; nothing changes for no record.
    void setModel(const std::optional<PXMChannelDTO>& model);
    const std::optional<PXMChannelDTO>& model() const { return model_; }

    const std::shared_ptr<ui::ImageView>& logoImageV() const { return logoImageV_; }
    const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<ui::Label>& limitL() const { return limitL_; }
    const std::shared_ptr<ui::ImageView>& selectedImageV() const { return selectedImageV_; }
    const std::shared_ptr<PXMLabel>& cashBonusL() const { return cashBonusL_; }

private:
    std::shared_ptr<ui::ImageView> logoImageV_;
    std::shared_ptr<ui::Label> titleL_;
    std::shared_ptr<ui::Label> limitL_;
    std::shared_ptr<ui::ImageView> selectedImageV_;
    std::shared_ptr<PXMLabel> cashBonusL_;
    std::optional<PXMChannelDTO> model_;
};

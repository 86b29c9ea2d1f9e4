#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMLabel;
namespace core {
class Timer;
}
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// One payment channel as a card: logo, name, fee, limits and description,
// the hot marker, the opening hours and the channel's cashback or cash-bonus
// offer. An offer that ends within three days counts down every second; a
// later one shows its days. Every fill stops the previous countdown, so a
// reused row never counts for the channel it showed before.
class PXMDepositChannelListTableViewCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMDepositChannelListTableViewCell() override;

    static constexpr int64_t kSecondsPerDay = 86400;
    static constexpr int64_t kCountdownDays = 3;

    // Fills the row from a deposit or a withdrawal channel; nothing leaves it as it is.
    void setChannelModel(const std::optional<PXMChannelDTO>& channelModel);
    void setDrawChannelModel(const std::optional<PXMCashOutChannelDTO>& drawChannelModel);
    // The selected row shows a 1-point border in the main colour.
    void setSelectFlag(bool selectFlag);
    bool selectFlag() const { return selectFlag_; }

    // The countdown text of a number of seconds: hours (not capped at 24),
    // minutes and seconds, two digits each.
    static std::string countdownText(int64_t seconds);
    // The fee's percent text: the commission and "%" when above 0, else "0.00%".
    static std::string percentText(const std::optional<std::string>& commission);

    int64_t seconds() const { return seconds_; }
    const std::shared_ptr<ui::ImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& feeLabel() const { return feeLabel_; }
    const std::shared_ptr<ui::Label>& limitLabel() const { return limitLabel_; }
    const std::shared_ptr<ui::Label>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<ui::ImageView>& tagImageView() const { return tagImageView_; }
    const std::shared_ptr<ui::View>& cashContainer() const { return cashContainer_; }
    const std::shared_ptr<PXMLabel>& countdownLabel() const { return countdownLabel_; }
    const std::shared_ptr<PXMLabel>& cashBonusL() const { return cashBonusL_; }
    const std::shared_ptr<PXMLabel>& openTimeLabel() const { return openTimeLabel_; }
    const std::shared_ptr<ui::View>& container() const { return container_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;

private:
    void layout();
    void p_handleTimer();
    void stopTimer();
    void showOffer(const std::string& offerText, const std::optional<std::string>& deadline);
    void hideOffer();
    void placeName();
    void fillHot(const std::optional<std::string>& tag);

    std::optional<PXMChannelDTO> channelModel_;
    std::optional<PXMCashOutChannelDTO> drawChannelModel_;
    bool selectFlag_ = false;
    std::shared_ptr<core::Timer> timer_;
    int64_t seconds_ = 0;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::ImageView> logoImageView_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::ImageView> tagImageView_;
    std::shared_ptr<ui::Label> feeLabel_;
    std::shared_ptr<ui::View> seperator_;
    std::shared_ptr<ui::Label> limitLabel_;
    std::shared_ptr<ui::Label> descriptionLabel_;
    std::shared_ptr<ui::View> cashContainer_;
    std::shared_ptr<PXMLabel> countdownLabel_;
    std::shared_ptr<PXMLabel> cashBonusL_;
    std::shared_ptr<PXMLabel> openTimeLabel_;
};

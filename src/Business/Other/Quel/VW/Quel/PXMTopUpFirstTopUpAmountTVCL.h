#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMChannelRateDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMActionDisabledTextField;
class PXMQuelFirstDepositCashBackView;
namespace ui {
class Label;
}  // namespace ui

// The amount row of an offer's deposit: the tier fixes the amount, so the
// row shows it read-only with what the tier earns, and previews the fee and
// the totals with the ordinary amount row's arithmetic. It reports nothing.
class PXMTopUpFirstTopUpAmountTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // What the row shows for the tier's amount through a channel at a rate.
    struct Preview {
        std::string nameText;
        std::string amountText;  // the local total as computed, no grouping
        std::string infoText;    // the fee line and the conversion
    };
    // Nothing without a channel or a rate; an empty amount computes as 0.
    static std::optional<Preview> previewWithAmount(const std::string& amount,
                                                    const std::optional<PXMChannelDTO>& channel,
                                                    const std::optional<PXMChannelRateDTO>& rate);

    // Nothing leaves the field and the strip as they are.
    void setModel(const std::optional<PXMFirstTopUpNoviceRechargeDTO>& model);
    void setBonusTag(const std::optional<std::string>& bonusTag);
    // The only moment the row computes.
    void updateChanneRate(const std::optional<PXMChannelRateDTO>& rateModel,
                          const std::optional<PXMChannelDTO>& channelModel);

    const std::shared_ptr<PXMActionDisabledTextField>& textField() const { return textField_; }
    const std::shared_ptr<PXMQuelFirstDepositCashBackView>& cashBackView() const { return cashBackView_; }
    const std::shared_ptr<ui::Label>& amountNameLabel() const { return amountNameLabel_; }
    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void p_calcuteRateAndFee();

    std::optional<PXMFirstTopUpNoviceRechargeDTO> model_;
    std::optional<PXMChannelDTO> channelModel_;
    std::optional<PXMChannelRateDTO> rateModel_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMActionDisabledTextField> textField_;
    std::shared_ptr<PXMQuelFirstDepositCashBackView> cashBackView_;
    std::shared_ptr<ui::Label> amountNameLabel_;
    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::Label> infoLabel_;
};

#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Quel/DTO/PXMRechargeHistoryDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ui {
struct Color;
class Label;
}  // namespace ui

// One row of the funding history: the channel (a deposit) or the receiving
// bank with the card's last digits (a withdrawal) and the amount, the order
// number, the time and the status text coloured by the status. Every fill
// sets every value and the status colour, so a reused row keeps nothing of
// the record it showed before.
class PXMRechargeHistoryTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 115; }

    // The status colour of a deposit order: green once paid, red once timed
    // out, failed or cancelled, the subtitle colour otherwise.
    static ui::Color depositStatusColor(int64_t status);
    // The status colour of a withdrawal: the theme's red once it timed out,
    // failed, was cancelled or refunded, its green otherwise.
    static ui::Color withdrawalStatusColor(int64_t status);

    void setRechargeHistoryModel(const PXMRechargeHistoryDTO& model);
    void setDrawModel(const PXMCashOutRecordDTO& model);

    const std::optional<PXMRechargeHistoryDTO>& rechargeHistoryModel() const { return rechargeHistoryModel_; }
    const std::optional<PXMCashOutRecordDTO>& drawModel() const { return drawModel_; }
    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& amountLable() const { return amountLable_; }
    const std::shared_ptr<ui::Label>& orderNumberTextLabel() const { return orderNumberTextLabel_; }
    const std::shared_ptr<ui::Label>& orderNumberLabel() const { return orderNumberLabel_; }
    const std::shared_ptr<ui::Label>& timeTextLabel() const { return timeTextLabel_; }
    const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<ui::Label>& statusLabel() const { return statusLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void layOutLabels();

    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> amountLable_;
    std::shared_ptr<ui::Label> orderNumberTextLabel_;
    std::shared_ptr<ui::Label> orderNumberLabel_;
    std::shared_ptr<ui::Label> timeTextLabel_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<ui::Label> statusLabel_;
    std::optional<PXMRechargeHistoryDTO> rechargeHistoryModel_;
    std::optional<PXMCashOutRecordDTO> drawModel_;
};

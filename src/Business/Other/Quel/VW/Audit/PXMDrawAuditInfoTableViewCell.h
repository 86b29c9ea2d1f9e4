#pragma once

#include "Business/Other/Quel/VW/Audit/PXMAuditInfoTVCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"

#include <memory>

// The withdrawal's variant of the order card: its number, the receiving
// bank with the card's last digits, the fee (left out when there is none),
// the exchange from dollars into the receiving currency, and the amount
// received.
class PXMDrawAuditInfoTableViewCell : public PXMAuditInfoTVCL {
public:
    using PXMAuditInfoTVCL::PXMAuditInfoTVCL;

    void setDrawInfoModel(const PXMCashOutRecordDTO& record);

    const std::shared_ptr<PXMTTitleValueVW>& bankView() const { return bankView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMTTitleValueVW> bankView_;
    std::shared_ptr<ui::LayoutConstraint> feeHeight_;
};

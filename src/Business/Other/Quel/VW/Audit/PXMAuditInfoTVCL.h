#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"
#include "Business/Other/Quel/DTO/PXMTopUpOrderDetailDTO.h"

#include <memory>
#include <optional>

class PXMTTitleValueVW;
namespace ui {
class LayoutConstraint;
}

// The card with a deposit order's details: its number, the fee with its
// percent, the amount with the fee, and what that cost in the currency paid
// (left out when the payment was in US dollars).
class PXMAuditInfoTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    static constexpr double kRowHeight = 35;

    // Nothing keeps what the rows showed.
    void setInfoModel(const std::optional<PXMTopUpOrderDetailDTO>& infoModel);
    const std::optional<PXMTopUpOrderDetailDTO>& infoModel() const { return infoModel_; }

    const std::shared_ptr<PXMTTitleValueVW>& orderNumberView() const { return orderNumberView_; }
    const std::shared_ptr<PXMTTitleValueVW>& feeView() const { return feeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& amountView() const { return amountView_; }
    const std::shared_ptr<PXMTTitleValueVW>& rateView() const { return rateView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

protected:
    // A title/value row on the card, with the title looked up by key.
    std::shared_ptr<PXMTTitleValueVW> makeRow(const char* titleKey);

private:
    std::optional<PXMTopUpOrderDetailDTO> infoModel_;
    std::shared_ptr<PXMTTitleValueVW> orderNumberView_;
    std::shared_ptr<PXMTTitleValueVW> feeView_;
    std::shared_ptr<PXMTTitleValueVW> amountView_;
    std::shared_ptr<PXMTTitleValueVW> rateView_;
    std::shared_ptr<ui::LayoutConstraint> rateHeight_;
};

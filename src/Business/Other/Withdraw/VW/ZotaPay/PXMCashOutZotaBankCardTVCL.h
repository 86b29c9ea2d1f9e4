#pragma once

#include "Business/Base/PXMBaseShadowTableViewCell.h"

#include <memory>

struct PXMCashOutZotaBankCardDTO;
namespace ui {
class Label;
}  // namespace ui

// A card row of one saved gateway bank account: its bank, its masked
// account number and a badge inviting a change. The labels keep their
// sample texts until a record is set.
class PXMCashOutZotaBankCardTVCL : public PXMBaseShadowTableViewCell {
public:
    using PXMBaseShadowTableViewCell::PXMBaseShadowTableViewCell;

    // Fills the labels; no record leaves them as they are.
    void setModel(std::shared_ptr<const PXMCashOutZotaBankCardDTO> model);
    const std::shared_ptr<const PXMCashOutZotaBankCardDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ui::Label>& bankAccountNumberLabel() const { return bankAccountNumberLabel_; }
    const std::shared_ptr<ui::Label>& modifyLabel() const { return modifyLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<const PXMCashOutZotaBankCardDTO> model_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> bankAccountNumberLabel_;
    std::shared_ptr<ui::Label> modifyLabel_;
};

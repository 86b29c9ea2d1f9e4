#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <vector>

class PXMCashOutZotaTextFieldVW;
struct PXMCashOutZotaInfoDTO;
namespace ui {
class Label;
}  // namespace ui

// The details row of the gateway bank account form: the holder's name
// (read-only, the signed-in user's) with a tip under it, then the inputs of
// the region read when the row is built. Japan: katakana name, account
// type, bank, branch, account number; India: bank, account number, IFSC
// code; elsewhere: bank and account number. Inputs of other regions are
// never made and stay null. The row's height follows its inputs.
class PXMCashOutZotaFillBankCardInfoTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    // Fills the inputs the row has from a saved account, without reporting
    // them as changes. The name stays the user's.
    void setInfoModel(std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel);
    const std::shared_ptr<const PXMCashOutZotaInfoDTO>& infoModel() const { return infoModel_; }

    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& nameView() const { return nameView_; }
    const std::shared_ptr<ui::Label>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& jpKanakataView() const { return jpKanakataView_; }
    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& jpBankAccountTypeView() const { return jpBankAccountTypeView_; }
    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& bankView() const { return bankView_; }
    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& jpBranchView() const { return jpBranchView_; }
    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& bankAccountNumberView() const { return bankAccountNumberView_; }
    const std::shared_ptr<PXMCashOutZotaTextFieldVW>& inIFSCCodeView() const { return inIFSCCodeView_; }
    // The inputs under the tip, top to bottom.
    const std::vector<std::shared_ptr<PXMCashOutZotaTextFieldVW>>& stackedInputs() const { return stackedInputs_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::shared_ptr<PXMCashOutZotaTextFieldVW> addInput(const char* titleKey, const char* placeholderKey);
    void layoutChain();

    std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> nameView_;
    std::shared_ptr<ui::Label> descriptionLabel_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> jpKanakataView_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> jpBankAccountTypeView_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> bankView_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> jpBranchView_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> bankAccountNumberView_;
    std::shared_ptr<PXMCashOutZotaTextFieldVW> inIFSCCodeView_;
    std::vector<std::shared_ptr<PXMCashOutZotaTextFieldVW>> stackedInputs_;
};

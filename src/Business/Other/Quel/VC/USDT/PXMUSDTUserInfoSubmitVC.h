#pragma once

#include "Business/Other/Quel/VC/PXMDepositReportVC.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMUSDTUserInfoTVCL;

// The sender's report of a USDT transfer: amount sent, transaction id,
// sending wallet address and an uploaded voucher, sent with the order's
// transfer number. An accepted report opens the progress screen, or from the
// records returns to the refreshed list. Leaving an order that waits for
// payment unsent keeps the sending address, transaction id and voucher as the
// order's draft, in the keychain, for the signed-in user only; an accepted
// report removes the draft.
class PXMUSDTUserInfoSubmitVC : public PXMDepositReportVC {
public:
    static constexpr const char* kDraftClass = "PXMUSDTRemitDTO";

    // The record is the opener's own; the screen writes the sender's fields into it.
    PXMUSDTUserInfoSubmitVC(std::shared_ptr<PXMUSDTRemitDTO> remitModel, bool isFromRecord);
    ~PXMUSDTUserInfoSubmitVC() override;

    const std::shared_ptr<PXMUSDTRemitDTO>& remitModel() const { return remitModel_; }
    const std::optional<std::string>& amount() const { return amount_; }
    const std::optional<std::string>& fromId() const { return fromId_; }
    const std::optional<std::string>& txtId() const { return txtId_; }
    const std::shared_ptr<PXMUSDTUserInfoTVCL>& requiredCell() const { return formCell_; }

    void p_onSubmitAction();

    // ViewController overrides:
    void viewDidLoad() override;

private:
    void p_syncCacheRemitModel();
    void p_updateOrginData();
    void p_saveToCache();
    void submitSucceeded();

    std::shared_ptr<PXMUSDTRemitDTO> remitModel_;
    std::optional<std::string> amount_;
    std::optional<std::string> fromId_;
    std::optional<std::string> txtId_;
    std::shared_ptr<PXMUSDTUserInfoTVCL> formCell_;
    bool isSubmitSucceed_ = false;
};

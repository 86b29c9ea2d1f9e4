#pragma once

#include "Business/Other/Quel/VC/PXMDepositReportVC.h"
#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class PXMRemitUserSubmitRequiredCL;

// The payer's report of a bank transfer: amount sent, card or account
// number, payer name, transfer time and an uploaded voucher. It is filled
// from the server's answers, a draft kept for the order, and (for an order
// still waiting for payment) the user's last accepted payer and the ordered
// amount. An accepted report opens the progress screen, or from the records
// returns to the refreshed list. Leaving an order that waits for payment
// unsent keeps what was entered as the order's draft, in the keychain, for
// the signed-in user only; an accepted report removes the draft.
class PXMRemitUserInfoSubmitVC : public PXMDepositReportVC {
public:
    static constexpr const char* kDraftClass = "PXMRemitListDTO";

    // The record is the opener's own; the screen writes the payer fields into it.
    PXMRemitUserInfoSubmitVC(std::shared_ptr<PXMRemitListDTO> remitModel, bool isFromRecord);
    ~PXMRemitUserInfoSubmitVC() override;

    // A transfer time "yyyy-MM-dd HH:mm" in the device's time zone as
    // milliseconds since 1970; 0 for a text that is no such time.
    static double timeMsFromText(const std::optional<std::string>& text);

    const std::shared_ptr<PXMRemitListDTO>& remitModel() const { return remitModel_; }
    const std::optional<std::string>& name() const { return name_; }
    const std::optional<std::string>& amount() const { return amount_; }
    const std::optional<std::string>& account() const { return account_; }
    const std::optional<std::string>& time() const { return time_; }
    const std::shared_ptr<PXMRemitUserSubmitRequiredCL>& requiredCell() const { return formCell_; }

    void p_onSubmitAction();

    // ViewController overrides:
    void viewDidLoad() override;

private:
    void p_syncCacheRemitModel();
    void p_updateOrginData();
    void p_saveToCache();
    void submitSucceeded();

    std::shared_ptr<PXMRemitListDTO> remitModel_;
    std::optional<std::string> name_;
    std::optional<std::string> amount_;
    std::optional<std::string> account_;
    std::optional<std::string> time_;
    std::optional<std::string> remakr_;
    std::shared_ptr<PXMRemitUserSubmitRequiredCL> formCell_;
    bool isSubmitSucceed_ = false;
};

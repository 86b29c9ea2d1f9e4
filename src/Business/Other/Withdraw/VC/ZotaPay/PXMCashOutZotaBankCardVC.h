#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaACTTypeDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMCashOutZotaFillBankCardInfoTVCL;
class PXMCashOutZotaFillCodeTVCL;
class PXMTransitionButton;
struct PXMCashOutChannelDTO;
struct PXMCashOutZotaBankDTO;
struct PXMCashOutZotaInfoDTO;

// The form of the gateway bank account: the details row of the region
// (name read-only from the user's record, bank from the gateway's bank
// picker, in Japan the katakana name, the account type and the branch, in
// India the IFSC code) and the e-mail code row. Submit is enabled only
// while every value the region requires is there; it adds the account, or
// updates the one handed in, with a spinner on its button, and on success
// opens the gateway summary, staying beneath it. A successful add turns the
// form into an update of the account it saved, so saving again from here
// never adds a second one. Values are sent as typed: the server judges
// their form and its message is shown.
class PXMCashOutZotaBankCardVC : public PXMBaseTBVC {
public:
    static constexpr int kInfoSection = 0;
    static constexpr int kCodeSection = 1;
    static constexpr const char* kVerifyCodeType = "EMAIL";
    static constexpr int64_t kSummaryDelayMs = 500;

    // The texts the rows hold; an input the region lacks is empty.
    struct Entry {
        std::string name;
        std::string bank;
        std::string accountNumber;
        std::string code;
        std::string katakana;
        std::string accountType;  // the type's text as shown
        std::string branch;
        std::string ifsc;
    };
    // Whether every value the region requires has at least one character:
    // name, bank, account number and code; in Japan also the katakana name,
    // the account type and the branch; in India the IFSC code.
    static bool submitStatus(const Entry& entry, bool japan, bool india);
    // What the add or update sends: the bank's id, the account number and
    // the code, with the Japanese or Indian values only in their region.
    static PXMCashOutNetwork::ZotaBankCard bankCardFor(const Entry& entry, const std::string& bankId,
                                                       const std::optional<std::string>& accountType, bool japan,
                                                       bool india);

    PXMCashOutZotaBankCardVC();

    // The saved account to change, or none to add one; also the bank the
    // form starts from (id "0" and no name without an account).
    void setInfoModel(std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel);
    const std::shared_ptr<const PXMCashOutZotaInfoDTO>& infoModel() const { return infoModel_; }
    bool isUpdate() const { return infoModel_ != nullptr; }
    void setAmount(std::optional<std::string> amount) { amount_ = std::move(amount); }
    const std::optional<std::string>& amount() const { return amount_; }
    void setChannelModel(std::shared_ptr<const PXMCashOutChannelDTO> channel) { channelModel_ = std::move(channel); }
    const std::shared_ptr<const PXMCashOutChannelDTO>& channelModel() const { return channelModel_; }

    const std::shared_ptr<PXMCashOutZotaBankDTO>& bankModel() const { return bankModel_; }
    const std::optional<std::string>& accountType() const { return accountType_; }
    const std::vector<PXMCashOutZotaACTTypeDTO>& accoutTypes() const { return accoutTypes_; }
    const std::shared_ptr<PXMTransitionButton>& submitButton() const { return submitButton_; }
    std::shared_ptr<PXMCashOutZotaFillBankCardInfoTVCL> infoCell() const { return infoCell_.lock(); }
    std::shared_ptr<PXMCashOutZotaFillCodeTVCL> codeCell() const { return codeCell_.lock(); }
    // The texts the rows hold now.
    Entry entry() const;

    void p_submitAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseVC overrides:
    bool pxm_navigationBarHidden() const override { return true; }

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;
    std::optional<double> heightForFooterInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView, int section) override;

private:
    void buildTable();
    void buildSubmitButton();
    void setInfoCell(const std::shared_ptr<PXMCashOutZotaFillBankCardInfoTVCL>& cell);
    void setCodeCell(const std::shared_ptr<PXMCashOutZotaFillCodeTVCL>& cell);
    void p_requestAccountType();
    void p_chooseBank();
    void p_chooseAccountType();
    void p_handleSubmitStatus();
    bool p_submitStatus() const;
    void p_handleSubmitButton(bool enabled);
    void p_submitted(const PXMResponseResult& answer, const Entry& sent);
    // The account as the successful add or update saved it.
    std::shared_ptr<const PXMCashOutZotaInfoDTO> savedAccount(const Entry& sent) const;
    void p_openSummary();

    std::shared_ptr<const PXMCashOutZotaInfoDTO> infoModel_;
    std::optional<std::string> amount_;
    std::shared_ptr<const PXMCashOutChannelDTO> channelModel_;
    bool isJapan_ = false;
    bool isIndia_ = false;
    std::shared_ptr<PXMTransitionButton> submitButton_;
    std::weak_ptr<PXMCashOutZotaFillBankCardInfoTVCL> infoCell_;
    std::weak_ptr<PXMCashOutZotaFillCodeTVCL> codeCell_;
    std::shared_ptr<PXMCashOutZotaBankDTO> bankModel_;
    std::vector<PXMCashOutZotaACTTypeDTO> accoutTypes_;
    std::optional<std::string> accountType_;
};

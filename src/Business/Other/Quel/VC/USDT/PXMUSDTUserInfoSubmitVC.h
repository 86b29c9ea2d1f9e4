#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"

#include <memory>
#include <optional>
#include <string>

class PXMKeychainCache;
class PXMUSDTUserInfoTVCL;
namespace ui {
class Button;
}

// The sender's report of a USDT transfer: amount sent, transaction id,
// sending wallet address and an uploaded voucher, sent with the order's
// transfer number. An accepted report opens the progress screen, or from the
// records returns to the refreshed list. Leaving an order that waits for
// payment unsent keeps the sending address, transaction id and voucher as the
// order's draft, in the keychain, for the signed-in user only; an accepted
// report removes the draft.
class PXMUSDTUserInfoSubmitVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 100;
    static constexpr const char* kDraftClass = "PXMUSDTRemitDTO";

    // The record is the opener's own; the screen writes the sender's fields into it.
    PXMUSDTUserInfoSubmitVC(std::shared_ptr<PXMUSDTRemitDTO> remitModel, bool isFromRecord);
    ~PXMUSDTUserInfoSubmitVC() override;

    const std::shared_ptr<PXMUSDTRemitDTO>& remitModel() const { return remitModel_; }
    bool isFromRecord() const { return isFromRecord_; }
    const std::optional<std::string>& amount() const { return amount_; }
    const std::optional<std::string>& fromId() const { return fromId_; }
    const std::optional<std::string>& txtId() const { return txtId_; }
    const std::optional<std::string>& imageUrl() const { return imageUrl_; }
    const std::shared_ptr<PXMUSDTUserInfoTVCL>& requiredCell() const { return formCell_; }
    const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }

    void p_onSubmitAction();
    void doUpLoadImageAction();

    // ViewController overrides:
    void viewDidLoad() override;

    // PXMBaseTBVC overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForHeaderInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView, int section) override;

private:
    PXMKeychainCache& cache();
    void p_syncCacheRemitModel();
    void p_updateOrginData();
    void p_saveToCache();
    void submitSucceeded();

    std::shared_ptr<PXMUSDTRemitDTO> remitModel_;
    bool isFromRecord_;
    std::optional<std::string> amount_;
    std::optional<std::string> fromId_;
    std::optional<std::string> txtId_;
    std::optional<std::string> imageUrl_;
    std::shared_ptr<PXMUSDTUserInfoTVCL> formCell_;
    std::shared_ptr<ui::Button> submitButton_;
    std::unique_ptr<PXMKeychainCache> cache_;
    std::optional<std::string> owner_;
    bool isSubmitSucceed_ = false;
};

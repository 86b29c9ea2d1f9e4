#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderLayout.h"

#include <cstdint>
#include <memory>

// One crypto deposit order, as given (nothing is loaded): the order header
// with its countdown, the wallet address as text and QR code, a notice, and
// the actions its status allows: cancel, confirm the transfer (a network
// that confirms by itself ends with a notice, any other opens the report),
// open the report, or open the past crypto orders.
class PXMUSDTRechargeInfoVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 300;

    PXMUSDTRechargeInfoVC(std::shared_ptr<PXMUSDTRemitDTO> infoModel, bool isFromRecord, bool autoConfirmFlag);

    const std::shared_ptr<PXMUSDTRemitDTO>& infoModel() const { return infoModel_; }
    bool isFromRecord() const { return isFromRecord_; }
    bool autoConfirmFlag() const { return autoConfirmFlag_; }
    const PXMDepositOrderLayout::Buttons& buttons() const { return buttons_; }

    void p_onCancelAction();
    void p_onOkAction();
    void p_onGotoUserSubmitInfoController();
    void p_onRecordListAction();

    // ViewController overrides:
    void viewDidLoad() override;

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
    void p_addBottomButtonView();
    void cancelRemit();
    void onTimerEnd();

    std::shared_ptr<PXMUSDTRemitDTO> infoModel_;
    bool isFromRecord_;
    bool autoConfirmFlag_;
    int64_t remitId_ = 0;
    PXMDepositOrderLayout::Buttons buttons_;
};

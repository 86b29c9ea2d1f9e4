#pragma once

#include "Business/Base/PXMBaseTBVC.h"
#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderLayout.h"

#include <cstdint>
#include <memory>
#include <optional>

// One bank-transfer deposit order: what to pay and until when (the order
// header with its countdown), where to pay (the receiving bank account) and
// a tip, with the actions its status allows at the bottom: cancel, confirm
// the transfer and report it, or open the report; and, for a new order, the
// list of past remittance orders. The order is loaded once, when the view
// loads; a failed load leaves the screen empty.
class PXMRemitInfoVC : public PXMBaseTBVC {
public:
    static constexpr double kEstimatedRowHeight = 300;

    PXMRemitInfoVC(int64_t remitId, bool isFromRecord);

    int64_t remitId() const { return remitId_; }
    bool isFromRecord() const { return isFromRecord_; }
    const std::shared_ptr<PXMRemitListDTO>& infoModel() const { return infoModel_; }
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
    void getDataInfo();
    void cancelRemit();
    void p_addBottomButtonView();
    void onTimerEnd();

    int64_t remitId_;
    bool isFromRecord_;
    // Shared with the report screen, which writes the payer fields into it.
    std::shared_ptr<PXMRemitListDTO> infoModel_;
    PXMDepositOrderLayout::Buttons buttons_;
};

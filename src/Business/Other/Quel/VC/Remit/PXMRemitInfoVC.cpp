/*
 * Loads one remittance order by its id and shows it as a two-section table with action buttons
 * under it. viewDidLoad prepares the table and starts the request; the reply stores the record in
 * infoModel_, adds the buttons and reloads the table. The data source, the countdown handler and
 * the route to the report screen all depend on infoModel_, which stays null until that reply
 * succeeds. Button actions either ask through an alert first or push another screen.
 */
#include "Business/Other/Quel/VC/Remit/PXMRemitInfoVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitUserInfoSubmitVC.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderAlert.h"
#include "Business/Other/Quel/VW/Confirm/PXMRemitOrderInfoCL.h"
#include "Business/Other/Quel/VW/Confirm/PXMRemitReveiverInfoCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

namespace {

// Section 0 holds the single order cell. The data source treats any other index as the receiver
// section, so with two sections that is index 1.
constexpr int kOrderSection = 0;
constexpr double kOrderFooterHeight = 10;

}  // namespace

PXMRemitInfoVC::PXMRemitInfoVC(int64_t remitId, bool isFromRecord) : remitId_(remitId), isFromRecord_(isFromRecord) {
    setHidesBottomBarWhenPushed(true);
}

void PXMRemitInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Capital_Deposit"));
    ui::TableView& table = *tableView();
    // Cells are dequeued by class id and used at once, so registration has to come before the
    // first reload.
    registeReuseCellsWithClasses<PXMRemitOrderInfoCL, PXMRemitReveiverInfoCL>(table);
    PXMDepositOrderLayout::registerTipCell(table);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    getDataInfo();
}

void PXMRemitInfoVC::getDataInfo() {
    showHUDLoading(*view());
    PXMTopUpNetwork::getRemitWithRemitId(
        remitId_, PXMResponseResult::modelClass<PXMRemitListDTO>(),
        core::weakCallback(this, [](PXMRemitInfoVC& self, const PXMResponseResult& result) {
            // Dismissed before the result is examined, so success and failure both clear the
            // loading indicator.
            dismissHUDLoading(*self.view());
            const auto record = result.record<PXMRemitListDTO>();
            // A successful reply that carries no record is handled as a failure; the message falls
            // back to an empty string when the server sent none.
            if (!result.isSuccess() || !record) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            // The screen keeps its own copy in a shared pointer. The report screen later receives
            // this same pointer, so what it writes there is visible here too.
            self.infoModel_ = std::make_shared<PXMRemitListDTO>(*record);
            // Reads the status from infoModel_, so it has to run after the assignment above.
            self.p_addBottomButtonView();
            self.tableView()->reloadData();
        }));
}

void PXMRemitInfoVC::p_addBottomButtonView() {
    const auto actions = PXMDepositOrderActions::forStatus(infoModel_->u_remitStatus, isFromRecord_, false);
    // Wraps a member function pointer in a weak callback, so the buttons hold no owning pointer to
    // the controller that stores them in buttons_.
    const auto run = [this](void (PXMRemitInfoVC::*action)()) {
        return core::weakCallback(this, [action](PXMRemitInfoVC& self) { (self.*action)(); });
    };
    // The handlers are matched by position: cancel, confirm, record list, report. All four are
    // passed whatever the status; actions carries the choice made for this order.
    buttons_ = PXMDepositOrderLayout::addBottomButtons(*view(), *tableView(), actions, run(&PXMRemitInfoVC::p_onCancelAction),
                                                       run(&PXMRemitInfoVC::p_onOkAction),
                                                       run(&PXMRemitInfoVC::p_onRecordListAction),
                                                       run(&PXMRemitInfoVC::p_onGotoUserSubmitInfoController));
}

// Zero sections while there is no record keeps cellForRowAtIndexPath from dereferencing a null
// infoModel_.
int PXMRemitInfoVC::numberOfSectionsInTableView(ui::TableView&) { return infoModel_ ? 2 : 0; }

// The receiver section has two rows: row 0 is the account, row 1 the tip.
int PXMRemitInfoVC::numberOfRowsInSection(ui::TableView&, int section) { return section == kOrderSection ? 1 : 2; }

std::shared_ptr<ui::TableViewCell> PXMRemitInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    if (indexPath.section == kOrderSection) {
        auto cell = std::dynamic_pointer_cast<PXMRemitOrderInfoCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMRemitOrderInfoCL>()));
        // Cells are reused, so the handler is set again each time a cell is configured, ahead of
        // the model that carries the remaining time.
        cell->setOnTimerEndBlock(core::weakCallback(this, [](PXMRemitInfoVC& self) { self.onTimerEnd(); }));
        cell->setInfoModel(*infoModel_);
        return cell;
    }
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<PXMRemitReveiverInfoCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMRemitReveiverInfoCL>()));
        cell->setInfoModel(*infoModel_);
        return cell;
    }
    return PXMDepositOrderLayout::tipCell(tableView, BundleEx::localized("Remit_Tips"));
}

std::optional<double> PXMRemitInfoVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMDepositOrderLayout::kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMRemitInfoVC::viewForHeaderInSection(ui::TableView&, int section) {
    return PXMDepositOrderLayout::sectionHeader(BundleEx::localized(
        section == kOrderSection ? "Remit_PleasePaySectionTitle" : "Receiver_AccountSetionTitle"));
}

// Has to agree with viewForFooterInSection: the order section gets a 10-point coloured strip that
// separates it from the next one, the receiver section gets height 0 and no view.
std::optional<double> PXMRemitInfoVC::heightForFooterInSection(ui::TableView&, int section) {
    return section == kOrderSection ? kOrderFooterHeight : 0;
}

std::shared_ptr<ui::View> PXMRemitInfoVC::viewForFooterInSection(ui::TableView&, int section) {
    if (section != kOrderSection) return nullptr;
    auto footer = std::make_shared<ui::View>();
    footer->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    return footer;
}

void PXMRemitInfoVC::onTimerEnd() {
    // Makes the handler act once per countdown. After the first call remainingTime is 0, so a
    // further signal, for instance from a cell configured again by the reload below, returns here
    // instead of reloading again.
    if (!infoModel_ || !(infoModel_->remainingTime > 0)) return;
    infoModel_->remainingTime = 0;
    tableView()->reloadData();
}

void PXMRemitInfoVC::p_onCancelAction() {
    // Nothing is sent yet; cancelRemit runs through the callback given to the alert.
    PXMDepositOrderAlert::showCancelOnController(core::weakSelf(this).lock(),
                                                 core::weakCallback(this, [](PXMRemitInfoVC& self) { self.cancelRemit(); }));
}

void PXMRemitInfoVC::cancelRemit() {
    showHUDLoading(*view());
    PXMTopUpNetwork::cancelRemitWithTransfarId(
        remitId_, nullptr, core::weakCallback(this, [](PXMRemitInfoVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            // A refused cancellation leaves the order on screen with its buttons, so the user can
            // try again.
            if (!result.isSuccess()) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            if (const auto navigation = self.navigationController()) navigation->popViewController(true);
        }));
}

// Confirming sends nothing to the server by itself. The alert's callback leads to the same report
// screen that the report button opens directly.
void PXMRemitInfoVC::p_onOkAction() {
    PXMDepositOrderAlert::showOnController(
        core::weakSelf(this).lock(), "Remit_OKAlert_Title", "Remit_OKAlert_Content", "Remit_OKAlert_Btn_Cancel",
        "Remit_OKAlert_Btn_OK",
        core::weakCallback(this, [](PXMRemitInfoVC& self) { self.p_onGotoUserSubmitInfoController(); }));
}

void PXMRemitInfoVC::p_onGotoUserSubmitInfoController() {
    if (!infoModel_) return;
    // isFromRecord_ travels along because the report screen uses it to decide where to go after an
    // accepted report.
    auto report = std::make_shared<PXMRemitUserInfoSubmitVC>(infoModel_, isFromRecord_);
    if (const auto navigation = navigationController()) navigation->pushViewController(report, true);
}

void PXMRemitInfoVC::p_onRecordListAction() {
    auto records = std::make_shared<PXMTopUpRecordListVC>(PXMTopUpHelper::kChannelRemittance);
    if (const auto navigation = navigationController()) navigation->pushViewController(records, true);
}

#include "Business/Other/Quel/VC/USDT/PXMUSDTRechargeInfoVC.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTUserInfoSubmitVC.h"
#include "Business/Other/Quel/VW/Confirm/PXMDepositOrderAlert.h"
#include "Business/Other/Quel/VW/Confirm/PXMRemitOrderInfoCL.h"
#include "Business/Other/Quel/VW/USDT/PXMUSDTReceiverTVCL.h"
#include "Extension/NSString+Format.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

namespace {

constexpr int kUSDTRechargeInfoOrderSection = 0;
constexpr double kUSDTRechargeInfoOrderFooterHeight = 10;

}  // namespace

PXMUSDTRechargeInfoVC::PXMUSDTRechargeInfoVC(std::shared_ptr<PXMUSDTRemitDTO> infoModel, bool isFromRecord,
                                             bool autoConfirmFlag)
    : infoModel_(std::move(infoModel)), isFromRecord_(isFromRecord), autoConfirmFlag_(autoConfirmFlag) {
    setHidesBottomBarWhenPushed(true);
}

void PXMUSDTRechargeInfoVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    ui::TableView& table = *tableView();
    registeReuseCellsWithClasses<PXMRemitOrderInfoCL, PXMUSDTReceiverTVCL>(table);
    PXMDepositOrderLayout::registerTipCell(table);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    setTitle(BundleEx::localized("Capital_Deposit"));
    if (infoModel_) {
        remitId_ = infoModel_->idField;
        p_addBottomButtonView();
    }
    table.reloadData();
}

void PXMUSDTRechargeInfoVC::p_addBottomButtonView() {
    const auto actions = PXMDepositOrderActions::forStatus(infoModel_->u_remitStatus, isFromRecord_, autoConfirmFlag_);
    const auto run = [this](void (PXMUSDTRechargeInfoVC::*action)()) {
        return core::weakCallback(this, [action](PXMUSDTRechargeInfoVC& self) { (self.*action)(); });
    };
    buttons_ = PXMDepositOrderLayout::addBottomButtons(
        *view(), *tableView(), actions, run(&PXMUSDTRechargeInfoVC::p_onCancelAction),
        run(&PXMUSDTRechargeInfoVC::p_onOkAction), run(&PXMUSDTRechargeInfoVC::p_onRecordListAction),
        run(&PXMUSDTRechargeInfoVC::p_onGotoUserSubmitInfoController));
}

int PXMUSDTRechargeInfoVC::numberOfSectionsInTableView(ui::TableView&) { return infoModel_ ? 2 : 0; }

int PXMUSDTRechargeInfoVC::numberOfRowsInSection(ui::TableView&, int section) {
    return section == kUSDTRechargeInfoOrderSection ? 1 : 2;
}

std::shared_ptr<ui::TableViewCell> PXMUSDTRechargeInfoVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    if (indexPath.section == kUSDTRechargeInfoOrderSection) {
        auto cell = std::dynamic_pointer_cast<PXMRemitOrderInfoCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMRemitOrderInfoCL>()));
        cell->setOnTimerEndBlock(core::weakCallback(this, [](PXMUSDTRechargeInfoVC& self) { self.onTimerEnd(); }));
        cell->setInfoModel(*infoModel_);
        return cell;
    }
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<PXMUSDTReceiverTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMUSDTReceiverTVCL>()));
        cell->updateTxtId(infoModel_->receiveAddress.value_or(""));
        return cell;
    }
    return PXMDepositOrderLayout::tipCell(tableView, BundleEx::localized("Remit_Tips"));
}

std::optional<double> PXMUSDTRechargeInfoVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMDepositOrderLayout::kSectionHeaderHeight;
}

std::shared_ptr<ui::View> PXMUSDTRechargeInfoVC::viewForHeaderInSection(ui::TableView&, int section) {
    if (section == kUSDTRechargeInfoOrderSection) {
        return PXMDepositOrderLayout::sectionHeader(BundleEx::localized("Remit_PleasePaySectionTitle"));
    }
    return PXMDepositOrderLayout::sectionHeader(
        stringWithFormat(BundleEx::localized("USDT_PayAddress"), {infoModel_->payChannel.value_or("")}));
}

std::optional<double> PXMUSDTRechargeInfoVC::heightForFooterInSection(ui::TableView&, int section) {
    return section == kUSDTRechargeInfoOrderSection ? kUSDTRechargeInfoOrderFooterHeight : 0;
}

std::shared_ptr<ui::View> PXMUSDTRechargeInfoVC::viewForFooterInSection(ui::TableView&, int section) {
    if (section != kUSDTRechargeInfoOrderSection) return nullptr;
    auto footer = std::make_shared<ui::View>();
    footer->setBackgroundColor(PXMThemeManager::sharedManager().darkBackgroundColor);
    return footer;
}

void PXMUSDTRechargeInfoVC::onTimerEnd() {
    if (!infoModel_ || !(infoModel_->remainingTime > 0)) return;
    infoModel_->remainingTime = 0;
    tableView()->reloadData();
}

void PXMUSDTRechargeInfoVC::p_onCancelAction() {
    PXMDepositOrderAlert::showCancelOnController(core::weakSelf(this).lock(),
                                                 core::weakCallback(this, [](PXMUSDTRechargeInfoVC& self) { self.cancelRemit(); }));
}

void PXMUSDTRechargeInfoVC::cancelRemit() {
    showHUDLoading(*view());
    PXMUSDTNetwork::cancelUSDTWithTransfarId(
        std::to_string(remitId_), nullptr,
        core::weakCallback(this, [](PXMUSDTRechargeInfoVC& self, const PXMResponseResult& result) {
            dismissHUDLoading(*self.view());
            if (!result.isSuccess()) {
                showHUDMessage(*self.view(), result.responseMessage().value_or(""));
                return;
            }
            if (const auto navigation = self.navigationController()) navigation->popViewController(true);
        }));
}

void PXMUSDTRechargeInfoVC::p_onOkAction() {
    const bool automatic = autoConfirmFlag_;
    PXMAlertVW::Actions actions;
    if (automatic) {
        actions = {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0),
                   PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 1,
                                                   core::weakCallback(this, [](PXMUSDTRechargeInfoVC& self) {
                                                       if (const auto navigation = self.navigationController()) {
                                                           navigation->popToRootViewController(true);
                                                       }
                                                   }))};
    } else {
        actions = {PXMAlertAction::actionWithTitle(BundleEx::localized("Remit_OKAlert_Btn_Cancel"), 0),
                   PXMAlertAction::actionWithTitle(BundleEx::localized("Remit_OKAlert_Btn_OK"), 1,
                                                   core::weakCallback(this, [](PXMUSDTRechargeInfoVC& self) {
                                                       self.p_onGotoUserSubmitInfoController();
                                                   }))};
    }
    auto alert = PXMAlertVW::viewWithTitle(
        BundleEx::localized(automatic ? "Setting_Logout_Alert_Title" : "Remit_OKAlert_Title"),
        BundleEx::localized(automatic ? "Deposit_USDT_Tips" : "Remit_OKAlert_Content"), ui::TextAlignment::center,
        std::move(actions));
    alert->showAlertViewStyleOnParentController(core::weakSelf(this).lock());
}

void PXMUSDTRechargeInfoVC::p_onGotoUserSubmitInfoController() {
    if (!infoModel_) return;
    auto report = std::make_shared<PXMUSDTUserInfoSubmitVC>(infoModel_, isFromRecord_);
    if (const auto navigation = navigationController()) navigation->pushViewController(report, true);
}

void PXMUSDTRechargeInfoVC::p_onRecordListAction() {
    auto records = std::make_shared<PXMTopUpRecordListVC>(PXMTopUpHelper::kChannelCrypto);
    if (const auto navigation = navigationController()) navigation->pushViewController(records, true);
}

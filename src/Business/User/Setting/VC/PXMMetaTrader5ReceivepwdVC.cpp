/*
 * Offers to send the trading account's password by SMS or email and requests it after a
 * confirmation. Loading the page turns the addresses in the manager's opening info into
 * deliveries_, one flag per row, true for mobile and false for email. That flag then goes from the
 * cell's button through confirmDelivery to getMT5PwdWityMobileType, choosing the texts and the
 * request on the way. The password itself does not pass through this page, which shows just the
 * answer's message.
 */
#include "Business/User/Setting/VC/PXMMetaTrader5ReceivepwdVC.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/Network/PXMMetaTraderACTNetwork.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Setting/VW/PXMMetaTrader5ReceivePasswordTVCL.h"
#include "Extension/NSString+Format.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <string>

namespace {

constexpr double kReceiveTopInset = 15;

// The address of the opening that the way sends to; empty when it holds none.
std::string receiveAddressOf(bool mobile) {
    const auto& info = PXMMetaTraderACTManager::shardManager().openInfo();
    // Missing opening info and a missing address both come out as an empty string, so callers have
    // one case to test.
    if (!info) return {};
    return (mobile ? info->mobile : info->email).value_or("");
}

}  // namespace

void PXMMetaTrader5ReceivepwdVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("MT5_GetPwd"));
    const auto& table = tableView();
    registeReuseCellWithClass<PXMMetaTrader5ReceivePasswordTVCL>(*table);
    table->setRowHeight(PXMMetaTrader5ReceivePasswordTVCL::tableViewRowHeight());
    table->setContentInset(ui::EdgeInsets{kReceiveTopInset, 0, 0, 0});
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // Mobile is tried first, so it is the upper row when both addresses exist. With only an email
    // the list is {false} and the table has one row; with neither it stays empty. The flags are
    // appended, so this has to run once per page.
    for (const bool mobile : {true, false}) {
        if (!receiveAddressOf(mobile).empty()) deliveries_.push_back(mobile);
    }
    table->reloadData();
}

void PXMMetaTrader5ReceivepwdVC::confirmDelivery(bool mobile) {
    // The alert's action holds the page weakly and does nothing if the page has gone by the time
    // Confirm is tapped.
    const auto weak = core::weakSelf(this);
    PXMAlertVW::viewWithTitle(std::nullopt,
                              BundleEx::localized(mobile ? "MT5_Alert_SMS_Content" : "MT5_Alert_Email_Content"),
                              {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), 1, [weak, mobile] {
                                  if (const auto self = weak.lock()) self->getMT5PwdWityMobileType(mobile);
                              })})
        ->showAlertViewStyleOnParentController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Called only from the alert's Confirm. The flag picks the request, while the account and the
// handling of the answer are the same for both ways.
void PXMMetaTrader5ReceivepwdVC::getMT5PwdWityMobileType(bool mobile) {
    showHUDLoading(*view());
    const auto live = PXMMetaTraderACTManager::shardManager().liveAccount();
    // The account is looked up at the time of the request, not when the page loads; with no live
    // account the id is an empty string.
    const std::string accountId = live ? live->accountId : std::string();
    auto answer = core::weakCallback(this, [](PXMMetaTrader5ReceivepwdVC& self, const PXMResponseResult& result) {
        dismissHUDLoading(*self.view());
        const std::string message = result.responseMessage().value_or("");
        // Success and refusal both show the server's message and differ in the kind of HUD. The
        // page stays open either way, so the user can try the other way too.
        if (result.isSuccess()) {
            showHUDSuccess(*self.view(), message);
        } else {
            showHUDMessage(*self.view(), message);
        }
    });
    if (mobile) {
        PXMMetaTraderACTNetwork::getMTAccountPwdByPhoneWithAccountID(accountId, {}, std::move(answer));
    } else {
        PXMMetaTraderACTNetwork::getMTAccountPwdByEmailWithAccountID(accountId, {}, std::move(answer));
    }
}

int PXMMetaTrader5ReceivepwdVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMMetaTrader5ReceivepwdVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    return section == 0 ? static_cast<int>(deliveries_.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PXMMetaTrader5ReceivepwdVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                     const ui::IndexPath& indexPath) {
    const auto cell = std::dynamic_pointer_cast<PXMMetaTrader5ReceivePasswordTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMetaTrader5ReceivePasswordTVCL>(),
                                                    indexPath));
    const auto at = static_cast<std::size_t>(indexPath.row);
    // The row must be checked before deliveries_ is read, because a row does not stand for a fixed
    // way: row 0 is email when there is no mobile number.
    if (!cell || indexPath.row < 0 || at >= deliveries_.size()) return std::make_shared<ui::TableViewCell>();
    const bool mobile = deliveries_[at];
    cell->titleLabel()->setText(BundleEx::localized(mobile ? "MT5_GetPwdBySMS" : "MT5_GetPwdByEmail"));
    // The address is read anew for each cell, whereas the set of rows was settled when the page
    // loaded.
    cell->subtitleLabel()->setText(stringWithFormat(BundleEx::localized("MT5_Send_To"), {receiveAddressOf(mobile)}));
    // Cells are reused, so the block is set on every pass; otherwise a cell could act for the way
    // it showed before. The flag is captured by value and does not depend on the row later on.
    cell->setOnGetBlock(core::weakCallback(this, [mobile](PXMMetaTrader5ReceivepwdVC& self) {
        self.confirmDelivery(mobile);
    }));
    return cell;
}

std::optional<double> PXMMetaTrader5ReceivepwdVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                          const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    // The same height as the table's rowHeight set in viewDidLoad; both take it from the cell
    // class, so a change there reaches both.
    return PXMMetaTrader5ReceivePasswordTVCL::tableViewRowHeight();
}

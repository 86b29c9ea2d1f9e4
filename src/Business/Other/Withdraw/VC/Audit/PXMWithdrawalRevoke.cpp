/*
 * Puts up the confirmation for revoking a withdrawal and, as a separate step, sends the request
 * and reports its outcome. showConfirm sends nothing itself; a caller links the two by calling
 * send from the confirmed callback.
 */
#include "Business/Other/Withdraw/VC/Audit/PXMWithdrawalRevoke.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "ui/controller/ViewController.h"

#include <utility>

void PXMWithdrawalRevoke::showConfirm(const std::shared_ptr<ui::ViewController>& screen,
                                      std::function<void()> confirmed) {
    PXMAlertVW::Actions actions;
    actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0));
    actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Confirm"), 1, std::move(confirmed)));
    PXMAlertVW::viewWithTitle(std::nullopt, BundleEx::localized("Withdrawal_History_Undo_Tip"), actions)
        ->showAlertViewStyleOnParentController(screen);
}

void PXMWithdrawalRevoke::send(const std::shared_ptr<ui::ViewController>& screen,
                               const std::optional<std::string>& withdrawNo, std::function<void()> revoked) {
    // These checks come before the loading HUD goes up, so a call that sends nothing leaves no HUD
    // behind and never runs revoked.
    if (!screen || !withdrawNo || withdrawNo->empty()) return;
    showHUDLoading(*screen->view());
    const std::weak_ptr<ui::ViewController> weakScreen = screen;
    PXMCashOutNetwork::cancelWithdrawWithNo(
        withdrawNo, [weakScreen, revoked = std::move(revoked)](const PXMResponseResult& result) {
            const auto shown = weakScreen.lock();
            if (!shown) return;
            // Taken down before the result is looked at, so success and refusal both clear it, and
            // revoked starts with this HUD already dismissed.
            dismissHUDLoading(*shown->view());
            if (result.isSuccess()) {
                if (revoked) revoked();
                return;
            }
            // The withdrawal stays as it was; the server says why.
            const auto& message = result.responseMessage();
            // A refusal without text ends silently; revoked is not run.
            if (message && !message->empty()) showHUDMessage(*shown->view(), *message);
        });
}

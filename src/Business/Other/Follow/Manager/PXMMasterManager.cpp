/*
 * Guards the way to the follow sheet and sends a master's position out for publishing. The checks
 * in follow each end the call when they fail; past them, openSheet runs at once or after the
 * explanation is closed. showPublishAlert asks first and then goes through publish to the network
 * class. The closures that run later hold the screen weakly, so they neither keep a closed screen
 * alive nor touch it.
 */
#include "Business/Other/Follow/Manager/PXMMasterManager.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/PXMMasterFollowVW.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMLocalized.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/controller/ViewController.h"

bool PXMMasterManager::isGenius() {
    // With no user present the answer is false.
    const auto& user = PXMUserManager::sharedManager().user();
    return user && user->master();
}

void PXMMasterManager::follow(const std::shared_ptr<ui::ViewController>& host, const PXMMasterFollowListDTO& model,
                              int64_t side, const std::string& volume) {
    // After the login page opens, nothing here resumes the copy; the user has to start it again.
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString("vexlin://qzr/app/login");
        return;
    }
    if (!model.tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(static_cast<double>(model.nextOpenTime), host);
        return;
    }
    // A refusal ends the call without any message from this method.
    if (!PXMMetaTraderACTManager::shardManager().checkAndHandleEnableSubmit(host)) return;
    if (core::UserDefaults::standard().boolForKey(kGeniusFollowAlertKey)) {
        openSheet(host, model, side, volume);
        return;
    }
    const std::weak_ptr<ui::ViewController> weakHost = host;
    // The closures below run after follow has returned, when the caller's model may be gone, so
    // they carry a copy.
    const PXMMasterFollowListDTO copied = model;
    // The explanation shows after the tap's pass of the main loop; closing
    // it either way opens the sheet once.
    core::RunLoop::main().dispatch([weakHost, copied, side, volume] {
        const auto screen = weakHost.lock();
        if (!screen) return;
        // A tap on the action runs its block in place of the dismissal's: both close alike.
        const auto closed = [weakHost, copied, side, volume] {
            // The flag is set on closing, not on showing, and before the screen is looked up: the
            // explanation counts as read even if the screen has gone and no sheet can open.
            core::UserDefaults::standard().setBool(true, kGeniusFollowAlertKey);
            if (const auto again = weakHost.lock()) openSheet(again, copied, side, volume);
        };
        const auto alert = PXMAlertVW::viewWithTitle(
            BundleEx::localized("CopyMaster_New_Alert_Title"),
            BundleEx::localized("CopyMaster_New_Alert_Content1") + "\n\n" +
                BundleEx::localized("CopyMaster_New_Alert_Content2"),
            ui::TextAlignment::left, {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_IKnow"), 0, closed)});
        // The prefix test takes in regional forms such as "en-US"; with no language set the title
        // keeps its usual layout.
        if (PXMLocalized::sharedInstance().currentLanguage().value_or("").starts_with("en")) alert->displayTitleInLine();
        alert->setOnDismissBlock(closed);
        alert->showAlertViewStyleOnParentController(screen);
    });
}

void PXMMasterManager::openSheet(const std::shared_ptr<ui::ViewController>& host, const PXMMasterFollowListDTO& model,
                                 int64_t side, const std::string& volume) {
    // Only the code is filled in here; the other fields of the symbol keep their defaults. The
    // price limits and the order's id reach the sheet as separate arguments.
    auto symbol = std::make_shared<PXMSymbolDTO>();
    symbol->symbolCode = model.symbol;
    const auto sheet = PXMMasterFollowVW::viewWithSymbol(symbol, side, volume, model.tp, model.sl, model.followOrderId);
    sheet->setWeakSuperVC(host);
    sheet->showSheetViewStyleOnParentController(host);
}

void PXMMasterManager::showPublishAlert(const std::shared_ptr<ui::ViewController>& host, const std::string& orderId,
                                        PublishCompletion completionBlock) {
    // Neither a missing host nor a tap on cancel leads to completionBlock; it hears only of an
    // attempt to publish.
    if (!host) return;
    const std::weak_ptr<ui::ViewController> weakHost = host;
    const auto publishNow = [weakHost, orderId, completionBlock] {
        // If the screen has gone by now, the order is still published and completionBlock still
        // called; only the loading indicator is left out.
        const auto screen = weakHost.lock();
        if (screen) showHUDLoading(*screen->view());
        publish(orderId, [weakHost, completionBlock](const PXMResponseResult& result) {
            // The indicator goes first, so that completionBlock finds the screen free of it and
            // can show something of its own.
            if (const auto shown = weakHost.lock()) dismissHUDLoading(*shown->view());
            if (completionBlock) completionBlock(result);
        });
    };
    const auto alert = PXMAlertVW::viewWithTitle(
        std::nullopt, BundleEx::localized("Genius_Alert_Text1"), ui::TextAlignment::center,
        {PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0, nullptr),
         PXMAlertAction::actionWithTitle(BundleEx::localized("Genius_Publish"), 1, publishNow)});
    alert->showAlertViewStyleOnParentController(host);
}

void PXMMasterManager::publish(const std::string& orderId, PublishCompletion onCompletionBlock) {
    // The wrapper allows for an empty block, since calling an empty std::function throws
    // std::bad_function_call.
    PXMMasterNetwork::geniusPushOrderWithId(orderId, [onCompletionBlock](const PXMResponseResult& result) {
        if (onCompletionBlock) onCompletionBlock(result);
    });
}

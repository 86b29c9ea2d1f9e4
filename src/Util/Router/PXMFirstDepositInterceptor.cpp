/*
 * Stops the route each time and replaces it with a screen chosen after a server request. A
 * successful answer first waits for the user, opening information and accounts, then goes to
 * openNextScreen; a failed one goes there directly. The choice itself is a pure function of the
 * answer's code, the e-mail and the agreements flag, while the code around it gathers those inputs
 * and acts on the outcome.
 */
#include "Util/Router/PXMFirstDepositInterceptor.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Quel/DTO/PXMActivityTopUpInfoDTO.h"
#include "Business/Other/Quel/Network/PXMFirstTopUpNetwork.h"
#include "Business/Other/Quel/VC/FirstDeposit/PXMFirstTopUpVC.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// The choice for the user signed in now, from the answer's code.
PXMFirstDepositInterceptor::NextScreen nextScreenForSignedInUser(int64_t responseCode) {
    // Read at the moment of choosing, not when the request was sent, so that whatever
    // whenReadyToChoose has loaded in between counts.
    auto& service = PXMMetaTraderACTManager::shardManager();
    const auto& openInfo = service.openInfo();
    return PXMFirstDepositInterceptor::nextScreenFor(responseCode, openInfo ? openInfo->email : std::nullopt,
                                                     service.hasAcceptedOpeningAgreements());
}

}  // namespace

PXMFirstDepositInterceptor::NextScreen PXMFirstDepositInterceptor::nextScreenFor(
    int64_t responseCode, const std::optional<std::string>& openInfoEmail, bool protocolsAccepted) {
    // A failed request is not reported: the user deposits without the offer.
    if (responseCode != PXMResponseResult::kCodeSuccess) return NextScreen::channelList;
    // An empty e-mail counts as none: a success code with "" and accepted agreements gives
    // liveAccountOpening, and so does a filled e-mail without the agreements.
    if (openInfoEmail && !openInfoEmail->empty() && protocolsAccepted) return NextScreen::offer;
    return NextScreen::liveAccountOpening;
}

bool PXMFirstDepositInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&,
                                                                      const PXMRouterItem&) {
    const auto host = PXMRouter::hostViewController();
    if (host) showHUDLoading(*host->view());
    std::weak_ptr<ui::ViewController> weakHost = host;
    PXMFirstTopUpNetwork::getActivityDepositInfoWithModelClass(
        PXMResponseResult::modelClass<PXMActivityTopUpInfoDTO>(), [weakHost](const PXMResponseResult& result) {
            // For any code but success the choice looks at neither e-mail nor agreements, so
            // loading them would only delay the channel list.
            if (!result.isSuccess()) {
                openNextScreen(weakHost, result);
                return;
            }
            whenReadyToChoose([weakHost, result] { openNextScreen(weakHost, result); });
        });
    return false;
}

// The steps are built from last to first, each holding the one that follows: accounts call then,
// opening information calls accounts, and the user check at the end starts the chain. With
// everything held already, then runs before this method returns; otherwise it runs from a later
// callback.
void PXMFirstDepositInterceptor::whenReadyToChoose(std::function<void()> then) {
    // Right after sign-in the user record (whose id keys the agreements flag),
    // the opening information and the accounts (a live one shows the
    // agreements accepted) may still be on their way: the choice waits for
    // them rather than taking their absence for a user who has none.
    auto withAccounts = [then = std::move(then)] {
        auto& service = PXMMetaTraderACTManager::shardManager();
        if (service.liveAccount()) {
            then();
            return;
        }
        // The success flag is ignored here, as in the other two loads, so a failed load moves the
        // chain on instead of leaving the indicator up. The callback takes its own copy of then,
        // because it can outlive this step.
        service.getMTAccountList([then](bool, const std::optional<std::string>&) { then(); });
    };
    auto withOpeningInfo = [withAccounts = std::move(withAccounts)] {
        auto& service = PXMMetaTraderACTManager::shardManager();
        if (service.openInfo()) {
            withAccounts();
            return;
        }
        service.getMTOpenUserInfoOnCompletionBlock(
            [withAccounts](bool, const std::optional<std::string>&) { withAccounts(); });
    };
    if (PXMUserManager::sharedManager().user()) {
        withOpeningInfo();
        return;
    }
    PXMUserManager::updateUserInfoOnCompletionBlock(
        [withOpeningInfo = std::move(withOpeningInfo)](const std::shared_ptr<const PXMUserDTO>&, bool) {
            withOpeningInfo();
        });
}

void PXMFirstDepositInterceptor::openNextScreen(const std::weak_ptr<ui::ViewController>& weakHost,
                                                const PXMResponseResult& result) {
    const auto shown = weakHost.lock();
    if (!shown) return;
    // The indicator stays up through the request and the loads after it. It is dismissed before
    // the stack is checked, so that a host outside a stack loses it too.
    dismissHUDLoading(*shown->view());
    const auto navigation = shown->navigationController();
    if (!navigation) return;
    switch (nextScreenForSignedInUser(result.responseCode())) {
        case NextScreen::offer: {
            // An answer without an offer still shows the screen, with nothing to choose.
            auto offer = std::make_shared<PXMFirstTopUpVC>();
            // The record can be null even after a success code, so it is dereferenced only when
            // present; otherwise the screen gets an empty optional.
            const auto record = result.record<PXMActivityTopUpInfoDTO>();
            offer->setInfoModel(record ? std::optional(*record) : std::nullopt);
            navigation->pushViewController(offer, true);
            return;
        }
        case NextScreen::liveAccountOpening:
            // The service is given the stack and runs the opening on it, so no screen is pushed
            // here, unlike in the other two cases.
            PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(navigation);
            return;
        case NextScreen::channelList:
            navigation->pushViewController(std::make_shared<PXMChannelListVC>(), true);
            return;
    }
}

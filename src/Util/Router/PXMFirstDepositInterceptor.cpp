#include "Util/Router/PXMFirstDepositInterceptor.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Quel/Network/PXMFirstTopUpNetwork.h"
#include "Business/Other/Quel/VC/PXMChannelListVC.h"
#include "Extension/NSString+Common.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kFirstDepositLogTag = "deposit";

const char* depositScreenName(PXMFirstDepositInterceptor::NextScreen next) {
    switch (next) {
        case PXMFirstDepositInterceptor::NextScreen::offer: return "PXMFirstTopUpVC";
        case PXMFirstDepositInterceptor::NextScreen::liveAccountOpening: return "the live-account opening";
        case PXMFirstDepositInterceptor::NextScreen::channelList: return "PXMChannelListVC";
    }
    return "";
}

// The choice for the user signed in now, from the answer's code.
PXMFirstDepositInterceptor::NextScreen nextScreenForSignedInUser(int64_t responseCode) {
    const auto& openInfo = PXMMetaTraderACTManager::shardManager().openInfo();
    const bool accepted = core::UserDefaults::standard().boolForKey(
        JoinUserIDAfterLastCharacter(PXMFirstDepositInterceptor::kAcceptProtocolsKey));
    return PXMFirstDepositInterceptor::nextScreenFor(responseCode, openInfo ? openInfo->email : std::nullopt,
                                                     accepted);
}

}  // namespace

PXMFirstDepositInterceptor::NextScreen PXMFirstDepositInterceptor::nextScreenFor(
    int64_t responseCode, const std::optional<std::string>& openInfoEmail, bool protocolsAccepted) {
    // A failed request is not reported: the user deposits without the offer.
    if (responseCode != PXMResponseResult::kCodeSuccess) return NextScreen::channelList;
    if (openInfoEmail && !openInfoEmail->empty() && protocolsAccepted) return NextScreen::offer;
    return NextScreen::liveAccountOpening;
}

bool PXMFirstDepositInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&,
                                                                      const PXMRouterItem&) {
    const auto host = PXMRouter::hostViewController();
    if (host) showHUDLoading(*host->view());
    std::weak_ptr<ui::ViewController> weakHost = host;
    // The offer itself goes to its screen, which reads it into its own record.
    PXMFirstTopUpNetwork::getActivityDepositInfoWithModelClass(nullptr, [weakHost](const PXMResponseResult& result) {
        const auto shown = weakHost.lock();
        if (!shown) return;
        dismissHUDLoading(*shown->view());
        const NextScreen next = nextScreenForSignedInUser(result.responseCode());
        if (next == NextScreen::channelList) {
            if (const auto navigation = shown->navigationController()) {
                navigation->pushViewController(std::make_shared<PXMChannelListVC>(), true);
            }
            return;
        }
        core::Log::info(kFirstDepositLogTag, std::string(depositScreenName(next)) + " is not in the app yet");
    });
    return false;
}

#include "Util/Router/PXMWithdrawalInterceptor.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "ui/controller/ViewController.h"

#include <string>

namespace {

constexpr const char* kWithdrawalGateLogTag = "withdrawal";

const char* withdrawalScreenName(PXMWithdrawalInterceptor::NextScreen next) {
    switch (next) {
        case PXMWithdrawalInterceptor::NextScreen::channelList: return "PXMCashOutChannelListVC";
        case PXMWithdrawalInterceptor::NextScreen::amount: return "PXMCashOutVC";
        case PXMWithdrawalInterceptor::NextScreen::none: break;
    }
    return "";
}

}  // namespace

PXMWithdrawalInterceptor::Choice PXMWithdrawalInterceptor::choiceForChannels(const Channels& channels) {
    Choice choice;
    for (const auto& channel : channels) {
        if (channel && channel->u_type() != PXMCashOutChannelDTO::kTypeUnknown) choice.channels.push_back(channel);
    }
    if (choice.channels.size() >= 2) {
        choice.next = NextScreen::channelList;
    } else if (choice.channels.size() == 1) {
        choice.next = NextScreen::amount;
    }
    return choice;
}

bool PXMWithdrawalInterceptor::checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&,
                                                                    const PXMRouterItem&) {
    const auto host = PXMRouter::hostViewController();
    if (host) showHUDLoading(*host->view());
    std::weak_ptr<ui::ViewController> weakHost = host;
    PXMCashOutNetwork::withdrawChannelWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutChannelDTO>(), [weakHost](const PXMResponseResult& result) {
            const auto shown = weakHost.lock();
            if (shown) dismissHUDLoading(*shown->view());
            // A failed request is not reported: nothing opens.
            if (!result.isSuccess()) return;
            const Choice choice = choiceForChannels(result.records<PXMCashOutChannelDTO>());
            if (choice.next == NextScreen::none || !shown) return;
            core::Log::info(kWithdrawalGateLogTag, std::string(withdrawalScreenName(choice.next)) +
                                                       " is not in the app yet: " +
                                                       std::to_string(choice.channels.size()) + " channels kept");
        });
    return false;
}

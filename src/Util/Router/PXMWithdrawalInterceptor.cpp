/*
 * Stops the route at once and carries on when the channel request answers: the answer is cut down
 * to known channel types, their number picks the next screen, and that screen is built and pushed.
 * Choice, screen and failure text come from static functions that need no host, so only the check
 * itself deals with the host and the request.
 */
#include "Util/Router/PXMWithdrawalInterceptor.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/PXMCashOutChannelListVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Info/BundleEx.h"
#include "Request/PXMResponseResult.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

PXMWithdrawalInterceptor::Choice PXMWithdrawalInterceptor::choiceForChannels(const Channels& channels) {
    Choice choice;
    for (const auto& channel : channels) {
        // Null entries go too, which lets screenForChoice hand on any channel unchecked. The count
        // is taken after this: three channels with one unknown open the list, two with one unknown
        // open the amount screen.
        if (channel && channel->u_type() != PXMCashOutChannelDTO::kTypeUnknown) choice.channels.push_back(channel);
    }
    if (choice.channels.size() >= 2) {
        choice.next = NextScreen::channelList;
    } else if (choice.channels.size() == 1) {
        choice.next = NextScreen::amount;
    }
    return choice;
}

std::shared_ptr<ui::ViewController> PXMWithdrawalInterceptor::screenForChoice(const Choice& choice) {
    if (choice.next == NextScreen::channelList) {
        auto list = std::make_shared<PXMCashOutChannelListVC>();
        list->dataSourceArray().assign(choice.channels.begin(), choice.channels.end());
        return list;
    }
    // front() needs at least one channel, which is why a choice of none must not get here.
    auto amount = std::make_shared<PXMCashOutVC>();
    amount->setChannelModel(choice.channels.front());
    return amount;
}

std::string PXMWithdrawalInterceptor::failureText(const PXMResponseResult& result) {
    const auto& message = result.responseMessage();
    // A local failure gets the general text even when it carries a message of its own.
    if (result.responseCode() == PXMResponseResult::kCodeLocalFailure || !message || message->empty()) {
        return BundleEx::localized("Net_Error");
    }
    return *message;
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
            if (!result.isSuccess()) {
                // Nothing opens, so the person is told why; Withdraw asks again.
                if (shown) showHUDMessage(*shown->view(), failureText(result));
                return;
            }
            const Choice choice = choiceForChannels(result.records<PXMCashOutChannelDTO>());
            // The host may have gone while the request ran; then there is no stack to push on and
            // the answer is dropped.
            if (choice.next == NextScreen::none || !shown) return;
            const auto navigation = shown->navigationController();
            if (navigation) navigation->pushViewController(screenForChoice(choice), true);
        });
    // Returned whatever the request later brings, as the reply does its own opening.
    return false;
}

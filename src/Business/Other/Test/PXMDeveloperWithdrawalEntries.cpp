#include "Business/Other/Test/PXMDeveloperWithdrawalEntries.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutPageInfoDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInfoVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutAuthInputVC.h"
#include "Business/Other/Withdraw/VC/Auth/PXMOldCashOutAuthSelectBankVC.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaInfoVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMWithdrawalInterceptor.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/SearchController.h"
#include "ui/controls/SearchBar.h"
#include "ui/controls/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// The own-account channel as the channel list would hand it on.
std::shared_ptr<const PXMCashOutChannelDTO> developerWithdrawalChannel() {
    auto channel = std::make_shared<PXMCashOutChannelDTO>();
    channel->id = PXMDeveloperWithdrawalEntries::kSampleChannel;
    channel->type = "EPAY";
    return channel;
}

// Runs then once the signed-in user's record is there: the gateway form
// shows the holder's name from it.
void developerWithdrawalAfterUser(std::function<void()> then) {
    if (PXMUserManager::sharedManager().user()) return then();
    auto token = std::make_shared<core::NotificationCenter::Token>();
    *token = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr, [token, then = std::move(then)](const auto&) {
            if (!PXMUserManager::sharedManager().user() || !*token) return;
            token->reset();
            then();
        });
}

bool developerWithdrawalPush(std::shared_ptr<ui::ViewController> screen) {
    const auto navigation = PXMDeveloperScreenEntries::hostStack();
    if (!navigation) return false;
    navigation->pushViewController(std::move(screen), false);
    return true;
}

}  // namespace

void PXMDeveloperWithdrawalEntries::registerGatewayRoutes() {
    PXMRouter::registerURLPattern(kGatewayFormLink, [](const core::UrlRouter::Parameters&) {
        developerWithdrawalAfterUser([] { developerWithdrawalPush(std::make_shared<PXMCashOutZotaBankCardVC>()); });
        return true;
    });
    PXMRouter::registerURLPattern(kGatewaySummaryLink, [](const core::UrlRouter::Parameters&) {
        return developerWithdrawalPush(std::make_shared<PXMCashOutZotaInfoVC>());
    });
    PXMRouter::registerURLPattern(kBonusWarningLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto channelId = PXMDeveloperScreenEntries::queryValue(parameters.url, "channelId");
        const std::string amount =
            PXMDeveloperScreenEntries::queryValue(parameters.url, "amount").value_or(kSampleAmount);
        PXMCashOutNetwork::withdrawalPageInfoWithModelClass(
            PXMResponseResult::modelClass<PXMCashOutPageInfoDTO>(), channelId,
            [amount](const PXMResponseResult& result) {
                const auto pageInfo = result.record<PXMCashOutPageInfoDTO>();
                const auto message = PXMCashOutVC::bonusWarningMessage(pageInfo.get(), amount);
                if (!message) {
                    core::Log::warning("developer", "no bonus-deduction warning is due for that amount");
                    return;
                }
                PXMCashOutVC::showBonusWarning(*message, *pageInfo, CommonKit::currentViewController(), [] {});
            });
        return true;
    });
}

void PXMDeveloperWithdrawalEntries::registerAmountRoutes() {
    PXMRouter::registerURLPattern(kAmountLink, [](const core::UrlRouter::Parameters&) {
        PXMCashOutNetwork::withdrawChannelWithModelClass(
            PXMResponseResult::modelClass<PXMCashOutChannelDTO>(), [](const PXMResponseResult& result) {
                // The channels the client knows, as the withdrawal route keeps them.
                const auto channels =
                    PXMWithdrawalInterceptor::choiceForChannels(result.records<PXMCashOutChannelDTO>()).channels;
                if (channels.empty()) {
                    showHUDMessage(result.responseMessage().value_or("no withdrawal channel"));
                    return;
                }
                auto amount = std::make_shared<PXMCashOutVC>();
                amount->setChannelModel(channels.front());
                amount->setChannels(channels);
                amount->setCanExchange(channels.size() > 1);
                developerWithdrawalPush(amount);
            });
        return true;
    });
    PXMRouter::registerURLPattern(kConfirmLink, [](const core::UrlRouter::Parameters& parameters) {
        const std::string channelId =
            PXMDeveloperScreenEntries::queryValue(parameters.url, "channelId").value_or(kSampleChannel);
        const std::string amount =
            PXMDeveloperScreenEntries::queryValue(parameters.url, "amount").value_or(kSampleAmount);
        PXMCashOutNetwork::calcuteDrawOrderWithMoney(
            amount, channelId, PXMResponseResult::modelClass<PXMCashOutCalcuteDTO>(),
            [channelId, amount](const PXMResponseResult& result) {
                const auto quote = result.record<PXMCashOutCalcuteDTO>();
                const auto top = CommonKit::currentViewController();
                if (!result.isSuccess() || !quote || !top) {
                    showHUDMessage(result.responseMessage().value_or("no withdrawal quote"));
                    return;
                }
                // A submitted withdrawal goes on to its progress screen.
                PXMCashOutConfirmVW::showDrawConfirmView(
                    *quote, amount, channelId, top, [](const std::optional<std::string>& withdrawNo) {
                        if (withdrawNo) developerWithdrawalPush(std::make_shared<PXMCashOutAuditResultVC>(*withdrawNo));
                    });
            });
        return true;
    });
}

void PXMDeveloperWithdrawalEntries::registerRoutes() {
    registerGatewayRoutes();
    registerAmountRoutes();
    PXMRouter::registerURLPattern(kAccountLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto navigation = PXMDeveloperScreenEntries::hostStack();
        if (!navigation) return false;
        auto form = std::make_shared<PXMCashOutAuthInputVC>();
        form->setAmount(kSampleAmount);
        form->setChannelModel(developerWithdrawalChannel());
        if (PXMDeveloperScreenEntries::queryValue(parameters.url, "check")) {
            form->didLoadBlock = [weak = std::weak_ptr<PXMCashOutAuthInputVC>(form)] {
                const auto shown = weak.lock();
                if (!shown) return;
                shown->view()->layoutIfNeeded();
                shown->p_onConfirmAction();
            };
        }
        navigation->pushViewController(form, false);
        return true;
    });
    PXMRouter::registerURLPattern(kBanksLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto navigation = PXMDeveloperScreenEntries::hostStack();
        if (!navigation) return false;
        auto picker = std::make_shared<PXMOldCashOutAuthSelectBankVC>();
        if (const auto search = PXMDeveloperScreenEntries::queryValue(parameters.url, "search")) {
            picker->didLoadBlock = [weak = std::weak_ptr<PXMOldCashOutAuthSelectBankVC>(picker), text = *search] {
                const auto shown = weak.lock();
                if (!shown) return;
                const auto& bar = shown->searchController()->searchBar();
                bar->searchTextField()->becomeFirstResponder();
                bar->setText(text);
            };
        }
        navigation->pushViewController(picker, false);
        return true;
    });
    PXMRouter::registerURLPattern(kSummaryLink, [](const core::UrlRouter::Parameters&) {
        // The stack on show now: a start-up pop-up may be on top by the time the answer comes.
        const std::weak_ptr<ui::NavigationController> weakNavigation = PXMDeveloperScreenEntries::hostStack();
        PXMCashOutNetwork::getDrawAccountInfoWithModelClass(
            PXMResponseResult::modelClass<PXMCashOutInfoDTO>(), [weakNavigation](const PXMResponseResult& result) {
                const auto navigation = weakNavigation.lock();
                const auto record = result.record<PXMCashOutInfoDTO>();
                if (!navigation || !result.isSuccess() || !record) return;
                navigation->pushViewController(
                    std::make_shared<PXMCashOutAuthInfoVC>(std::make_shared<PXMCashOutInfoDTO>(*record), kSampleAmount,
                                                           developerWithdrawalChannel()),
                    false);
            });
        return true;
    });
}

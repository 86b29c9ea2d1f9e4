#include "Business/Other/Test/PXMDeveloperDepositEntries.h"

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/DTO/PXMArriveDepositInfoModel.h"
#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/Card/PXMCardAddVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTRechargeInfoVC.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

bool developerDepositPush(const std::shared_ptr<ui::ViewController>& screen) {
    const auto navigation = CommonKit::currentNavigationViewController();
    if (!navigation) return false;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
    return true;
}

bool developerDepositShow(const std::shared_ptr<PXMBaseAlertSTVW>& popup) {
    const auto top = CommonKit::currentViewController();
    if (!top) return false;
    popup->showAlertViewStyleOnParentController(top);
    return true;
}

}  // namespace

void PXMDeveloperDepositEntries::registerRoutes() {
    PXMRouter::registerURLPattern(kCardFormLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositPush(std::make_shared<PXMCardAddVC>());
    });
    PXMRouter::registerURLPattern(kUSDTOrderLink, [](const core::UrlRouter::Parameters& parameters) {
        const auto network = PXMDeveloperScreenEntries::queryValue(parameters.url, "channelId");
        const int64_t channelId = network ? std::atoll(network->c_str()) : kSampleNetwork;
        const std::string amount =
            PXMDeveloperScreenEntries::queryValue(parameters.url, "amount").value_or(kSampleAmount);
        PXMUSDTNetwork::addUSDTWithChannelId(
            channelId, amount, PXMResponseResult::modelClass<PXMUSDTRemitDTO>(), [](const PXMResponseResult& result) {
                const auto order = result.record<PXMUSDTRemitDTO>();
                if (!result.isSuccess() || !order) {
                    showHUDMessage(result.responseMessage().value_or("no crypto order"));
                    return;
                }
                developerDepositPush(std::make_shared<PXMUSDTRechargeInfoVC>(
                    std::make_shared<PXMUSDTRemitDTO>(*order), false, order->autoConfirmFlag));
            });
        return true;
    });
    PXMRouter::registerURLPattern(kAccountOpenedLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositShow(PXMBaseAlertSTVW::create<PXMOpenACTFlowSuccessAT>());
    });
    PXMRouter::registerURLPattern(kDepositArrivedLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositShow(PXMArriveTopUpAT::viewWithModel(PXMArriveDepositInfoModel::test()));
    });
    PXMRouter::registerURLPattern(kPositionOpenedLink, [](const core::UrlRouter::Parameters&) {
        return developerDepositShow(PXMBaseAlertSTVW::create<PXMOpenPositionSuccessAT>());
    });
}

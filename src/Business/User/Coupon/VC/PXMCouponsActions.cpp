#include "Business/User/Coupon/VC/PXMCouponsActions.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/ViewController.h"

void PXMCouponsActions::openAction(const PXMCouponsDTO& coupon, const std::shared_ptr<ui::ViewController>& fromController,
                                   const std::shared_ptr<ui::ViewController>& popStack) {
    if (coupon.actionAddress.empty()) return;
    const auto tabs = popStack ? popStack->tabBarController() : nullptr;
    const std::size_t before = tabs ? tabs->selectedIndex() : ui::TabBarController::kNoSelection;
    PXMRouter::openURLString(coupon.actionAddress, fromController);
    if (!tabs || tabs->selectedIndex() == before) return;
    if (const auto navigation = popStack->navigationController()) navigation->popToRootViewController(true);
}

std::set<std::string>& PXMCouponsActions::claimsOut() {
    static std::set<std::string> out;
    return out;
}

bool PXMCouponsActions::isClaiming(const std::string& redPackageId) { return claimsOut().contains(redPackageId); }

bool PXMCouponsActions::claim(const std::string& redPackageId, PXMBaseNetwork::Completion completion) {
    if (redPackageId.empty() || !claimsOut().insert(redPackageId).second) return false;
    PXMCouponsNetwork::getRedPacketWithId(redPackageId, [redPackageId, completion = std::move(completion)](
                                                            const PXMResponseResult& result) {
        claimsOut().erase(redPackageId);
        if (completion) completion(result);
    });
    return true;
}

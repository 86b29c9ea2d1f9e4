/*
 * Opens the referral screens from developer links in two ways. The poster gallery, the poster
 * share page and the code pop-up first ask the network for the inviter record and show from its
 * callback, so their handlers answer before anything is on screen. The cash and progress pages
 * need no link: they check the sign-in state and are pushed at once, and their handlers answer
 * whether that worked.
 */
#include "Business/Other/Test/PXMDeveloperInviteEntries.h"

#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VC/PXMEnticeFriendsCashVC.h"
#include "Business/Other/Invite/VC/PXMEnticeProgressVC.h"
#include "Business/Other/Invite/VW/invite/PXMEnticeCodeAT.h"
#include "Business/Other/Share/VC/PXMPassOnPosterVC.h"
#include "Business/Other/Share/VC/PXMPosterDisplayViewController.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Util/CommonKit.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

#include <functional>
#include <string>

namespace {

// Hands the signed-in user's invite link on; nothing without one.
void withDeveloperInviteLink(std::function<void(const std::string& link)> then) {
    // The continuation moves into the callback because the answer can come after this function has
    // returned. A failed request or an answer without a record ends here silently, so then runs at
    // most once per answer, with the address just as the record holds it.
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        [then = std::move(then)](const PXMResponseResult& result) {
            const auto inviter = result.isSuccess() ? result.record<PXMEnticerDataDTO>() : nullptr;
            if (inviter) then(inviter->inviteAddress);
        });
}

// Pushes the screen on the navigation stack on top; false without one.
bool pushDeveloperInviteScreen(std::shared_ptr<ui::ViewController> screen) {
    // The stack is checked before the screen is moved from; without one the screen is released on
    // return and the link answers false.
    const auto navigation = PXMDeveloperScreenEntries::hostStack();
    if (!navigation) return false;
    navigation->pushViewController(std::move(screen), true);
    return true;
}

}  // namespace

void PXMDeveloperInviteEntries::registerRoutes() {
    PXMRouter::registerURLPattern(kPostersLink, [](const core::UrlRouter::Parameters&) {
        withDeveloperInviteLink([](const std::string& link) {
            // The controller on top is looked up inside the callback, since the one in front when
            // the link was opened may have changed by the time the answer arrives.
            const auto top = CommonKit::currentViewController();
            if (!top) return;
            auto gallery = std::make_shared<PXMPosterDisplayViewController>();
            gallery->inviteAddress = link;
            // The bonus info is whatever the manager holds at this moment; nothing here loads it
            // first.
            gallery->infoModel = PXMBonusInfoManager::sharedManager().bonusInfoModel();
            top->presentViewController(gallery, false);
        });
        // True means only that the request was started, not that the gallery shows.
        return true;
    });
    PXMRouter::registerURLPattern(kPagerLink, [](const core::UrlRouter::Parameters&) {
        withDeveloperInviteLink([](const std::string& link) {
            const auto top = CommonKit::currentViewController();
            if (!top) return;
            auto pager = std::make_shared<PXMPassOnPosterVC>();
            pager->inviteAddress = link;
            pager->infoModel = PXMBonusInfoManager::sharedManager().bonusInfoModel();
            top->presentViewController(pager, true);
        });
        return true;
    });
    // Signed out, the invitation's money pages send the user to sign in first.
    PXMRouter::registerURLPattern(kCashLink, [](const core::UrlRouter::Parameters&) {
        if (!PXMUserManager::sharedManager().isLogin()) return PXMDeveloperScreenEntries::openSignIn();
        return pushDeveloperInviteScreen(std::make_shared<PXMEnticeFriendsCashVC>());
    });
    PXMRouter::registerURLPattern(kCodeLink, [](const core::UrlRouter::Parameters&) {
        withDeveloperInviteLink([](const std::string& link) {
            auto alert = PXMEnticeCodeAT::create();
            alert->setInviteAddress(link);
            // Unlike the gallery and the share page, the pop-up is given no parent and no
            // controller on top is looked up for it.
            alert->showAlertViewStyleOnParentController(nullptr);
        });
        return true;
    });
    PXMRouter::registerURLPattern(kProgressLink, [](const core::UrlRouter::Parameters&) {
        if (!PXMUserManager::sharedManager().isLogin()) return PXMDeveloperScreenEntries::openSignIn();
        return pushDeveloperInviteScreen(PXMEnticeProgressVC::create());
    });
}

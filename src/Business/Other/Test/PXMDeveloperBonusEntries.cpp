/*
 * Registers a developer link whose handler either pushes the friends' help page or, with nobody
 * signed in, opens sign-in instead.
 */
#include "Business/Other/Test/PXMDeveloperBonusEntries.h"

#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/User/Bonus/VC/PXMUserFriendsHelpVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

void PXMDeveloperBonusEntries::registerRoutes() {
    // Signed out, the bonus pages send the user to sign in first.
    PXMRouter::registerURLPattern(kFriendsHelpLink, [](const core::UrlRouter::Parameters&) {
        // Checked each time the link is opened, not at registration. The handler does not remember
        // the page, so it pushes nothing itself after a sign-in.
        if (!PXMUserManager::sharedManager().isLogin()) return PXMDeveloperScreenEntries::openSignIn();
        const auto navigation = PXMDeveloperScreenEntries::hostStack();
        if (!navigation) return false;
        navigation->pushViewController(std::make_shared<PXMUserFriendsHelpVC>(), true);
        return true;
    });
}

#include "Business/Other/Test/PXMDeveloperBonusEntries.h"

#include "Business/User/Bonus/VC/PXMUserFriendsHelpVC.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

void PXMDeveloperBonusEntries::registerRoutes() {
    PXMRouter::registerURLPattern(kFriendsHelpLink, [](const core::UrlRouter::Parameters&) {
        const auto navigation = CommonKit::currentNavigationViewController();
        if (!navigation) return false;
        navigation->pushViewController(std::make_shared<PXMUserFriendsHelpVC>(), true);
        return true;
    });
}

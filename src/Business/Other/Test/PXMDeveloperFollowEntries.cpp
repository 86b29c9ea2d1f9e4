/*
 * Puts four copy-trading lists behind developer links: each handler builds one list controller and
 * pushes it on the navigation stack that PXMDeveloperScreenEntries finds. Stack and sign-in state
 * are looked up when a link is opened, not at registration. A master's two lists take their
 * geniusId from the link, while the user's own two need a signed-in user.
 */
#include "Business/Other/Test/PXMDeveloperFollowEntries.h"

#include "Business/Other/Follow/VC/PXMMasterDealVC.h"
#include "Business/Other/Follow/VC/PXMMasterHistoryVC.h"
#include "Business/Other/Follow/VC/PXMMasterDealDataVC.h"
#include "Business/Other/Follow/VC/PXMMasterMyFollowedVC.h"
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"

#include <memory>

namespace {

// The result becomes the handler's answer: false, with the screen dropped, when there is no stack.
// The bottom bar flag is set before the push so that it already holds when the screen arrives.
bool developerFollowPush(const std::shared_ptr<ui::ViewController>& screen) {
    const auto navigation = PXMDeveloperScreenEntries::hostStack();
    if (!navigation) return false;
    screen->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(screen, true);
    return true;
}

}  // namespace

void PXMDeveloperFollowEntries::registerRoutes() {
    PXMRouter::registerURLPattern(kLatestLink, [](const core::UrlRouter::Parameters& parameters) {
        auto list = std::make_shared<PXMMasterDealVC>();
        // A missing and an empty geniusId end the same way: the list still opens, with "" as its
        // id.
        list->setGeniusId(PXMDeveloperScreenEntries::queryValue(parameters.url, "geniusId").value_or(""));
        list->setWeakSuperVC(list);
        list->setTitle(BundleEx::localized("Home_Latest_Transactions"));
        return developerFollowPush(list);
    });
    PXMRouter::registerURLPattern(kHistoryLink, [](const core::UrlRouter::Parameters& parameters) {
        auto list = std::make_shared<PXMMasterHistoryVC>();
        list->setGeniusId(PXMDeveloperScreenEntries::queryValue(parameters.url, "geniusId").value_or(""));
        list->setTitle(BundleEx::localized("Genius_Transcation_History"));
        return developerFollowPush(list);
    });
    // Signed out, these pages' openers send the user to sign in first.
    PXMRouter::registerURLPattern(kMineLink, [](const core::UrlRouter::Parameters&) {
        // The handler returns sign-in's own answer and keeps no note of the page it was asked for.
        if (!PXMUserManager::sharedManager().isLogin()) return PXMDeveloperScreenEntries::openSignIn();
        return developerFollowPush(std::make_shared<PXMMasterMyFollowedVC>());
    });
    PXMRouter::registerURLPattern(kDataLink, [](const core::UrlRouter::Parameters&) {
        if (!PXMUserManager::sharedManager().isLogin()) return PXMDeveloperScreenEntries::openSignIn();
        return developerFollowPush(std::make_shared<PXMMasterDealDataVC>());
    });
}

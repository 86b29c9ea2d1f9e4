/*
 * Sends a signed-out user to the login route; otherwise pushes a new leaderboard page and, for
 * "type=master", selects its master tab afterwards. The page is pushed before the query is read,
 * so a missing or unknown type still opens it.
 */
#include "Util/Router/PXMRankHandler.h"

#include "Business/Other/Rank/VC/PXMRankPagerVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"

void PXMRankHandler::customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem&) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        PXMRouter::openURLString(PXMRouter::urlWithScheme(PXMRouter::kScheme, PXMRouter::kHost, PXMRouter::kLoginPath));
        return;
    }
    const auto host = PXMRouter::hostViewController();
    const auto stack = host ? host->navigationController() : nullptr;
    if (!stack) return;
    auto page = std::make_shared<PXMRankPagerVC>();
    page->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(page, true);
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    if (!query) return;
    const auto type = query->find("type");
    if (type == query->end() || type->second != "master") return;
    // The tab is selected in a later main-loop turn, after the push call has returned. The screen
    // is looked up again then, and if something else is in front by that time, nothing is
    // selected.
    core::dispatchMain([] {
        if (const auto top = std::dynamic_pointer_cast<PXMRankPagerVC>(CommonKit::currentViewController())) {
            top->selectTab(kMasterTab);
        }
    });
}

#include "Util/Router/PXMAppTabHandler.h"

#include "Business/Community/VC/PXMNeighborhoodVC.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarItem.h"
#include "core/RunLoop.h"
#include "ui/window/Window.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, int>, 5> kTabTags = {{
    {"quotation", PXMRTVC::kTagMarkets},
    {"trade", PXMRTVC::kTagTrade},
    {"mine", PXMRTVC::kTagMe},
    {"home", PXMRTVC::kTagHome},
    {"community", PXMRTVC::kTagCommunity},
}};

// After the tab is shown: the link's "type" picks a page inside it; the
// Markets tab knows "share", its shares category, the Community tab its
// pages' keys. The Markets tab's root picks even while a screen pushed over
// it is still leaving (the tab goes back to its root for the link); on the
// Community tab only its root screen on top picks.
void selectPageOfType(int tag, const std::optional<std::string>& type) {
    if (!type || type->empty()) return;
    core::dispatchMain([tag, type = *type] {
        const auto current = PXMRouter::currentViewController();
        const auto window = CommonKit::keyWindow();
        const auto root = window ? std::dynamic_pointer_cast<PXMRTVC>(window->rootViewController()) : nullptr;
        const auto marketsStack = root ? root->navigationControllerWithTag(PXMRTVC::kTagMarkets) : nullptr;
        const auto markets = marketsStack && !marketsStack->viewControllers().empty()
                                 ? std::dynamic_pointer_cast<PXMQuotationViewController>(
                                       marketsStack->viewControllers().front())
                                 : nullptr;
        if (markets && tag == PXMRTVC::kTagMarkets && type == "share") markets->selectShare();
        const auto community = std::dynamic_pointer_cast<PXMNeighborhoodVC>(current);
        if (community && tag == PXMRTVC::kTagCommunity) community->selectPageOfType(type);
        // The trade tab knows "hold", "pending" and "history"; another type
        // leaves its page. The root picks the page on the tab's own trade
        // screen, also while a screen pushed over it is still leaving, or
        // keeps it for the trade screen still to come.
        const auto page = PXMMetaTraderVC::pageForType(type);
        if (root && page && tag == PXMRTVC::kTagTrade) root->selectTradePage(*page);
    });
}

}  // namespace

int PXMAppTabHandler::tagForTab(const std::optional<std::string>& tab) {
    for (const auto& [name, tag] : kTabTags) {
        if (tab == name) return tag;
    }
    return PXMRTVC::kTagMarkets;
}

void PXMAppTabHandler::customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem&) {
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    const auto tab = query && query->contains("tab") ? std::optional(query->at("tab")) : std::nullopt;
    const int tag = tagForTab(tab);
    selectPageOfType(tag, query && query->contains("type") ? std::optional(query->at("type")) : std::nullopt);

    const auto host = PXMRouter::hostViewController();
    const auto root = host ? std::dynamic_pointer_cast<PXMRTVC>(host->tabBarController()) : nullptr;
    if (!root) {
        const auto window = CommonKit::keyWindow();
        if (!window) return;
        const auto newRoot = PXMRTVC::create();
        newRoot->selectWithTabItemTag(tag);
        window->setRootViewController(newRoot);
        return;
    }
    const auto selected = root->selectedViewController();
    if (selected && selected->tabBarItem() && selected->tabBarItem()->tag() == tag) {
        if (const auto stack = std::dynamic_pointer_cast<ui::NavigationController>(selected)) {
            stack->popToRootViewController(true);
        }
        return;
    }
    root->selectWithTabItemTag(tag);
}

/*
 * Takes a link from text to a shown screen. openLink brings the text into the app's own scheme and
 * hands it to the pattern core with an OpenContext; the core calls the closure stored for the
 * matching row, and p_handleURL runs the interceptors, then the handler or the screen factory.
 * doRegisterConfigsRouter fills the core and the row map together, so the table must be registered
 * before its links can open.
 */
#include "Util/Router/PXMRouter.h"

#include "Business/Base/PXMNAVC.h"
#include "Extension/NSString+Base64.h"
#include "Extension/NSString+Extension.h"
#include "Extension/NSString+JSON.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouterDefaultNames.h"
#include "Util/Router/PXMRouterOpenInterceptor.h"
#include "Util/Router/PXMRouterRegistry.h"
#include "Util/Router/UIViewController+SWRouterLeftItem.h"
#include "Util/Webview/PXMWebAddress.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Url.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <fstream>
#include <iterator>

namespace {

constexpr const char* kRouterLogTag = "router";

bool hasPrefix(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// What travels with a link through the core to the route's handling.
struct PXMRouter::OpenContext {
    // The origin under "PXMRouterParameterFromController"; none means the current screen.
    std::shared_ptr<ui::ViewController> fromController;
    // Set only through openPushURLString; p_handleURL needs it for pushOnly rows.
    bool fromPush = false;
};

core::UrlRouter& PXMRouter::patternCore() {
    static core::UrlRouter router;
    return router;
}

std::map<std::string, PXMRouterItem>& PXMRouter::routeItems() {
    static std::map<std::string, PXMRouterItem> items;
    return items;
}

std::string PXMRouter::withCurrentScheme(const std::string& url) {
    std::string link = url;
    if (hasPrefix(link, kOlderSchemePrefix)) replaceAll(link, kOlderSchemePrefix, kSchemePrefix);
    return link;
}

bool PXMRouter::canOpenURLString(const std::string& url) {
    // The in-app web page, for the addresses it loads.
    if (hasPrefix(url, "http")) return PXMWebAddress::isLoadable(url);
    // Must use the same key function as doRegisterConfigsRouter, or no row would be found.
    const auto row = routeItems().find(core::UrlRouter::matchKey(withCurrentScheme(url)));
    if (row == routeItems().end()) return false;
    const PXMRouterItem& item = row->second;
    const auto& registry = PXMRouterRegistry::shared();
    // Handler before target, as in p_handleURL: a row whose handler name is unknown leads nowhere
    // even if its target is registered.
    if (item.handler && !item.handler->empty()) return registry.interceptorNamed(*item.handler) != nullptr;
    if (item.target && !item.target->empty()) return registry.targetNamed(*item.target) != nullptr;
    return !item.interceptors.empty();
}

bool PXMRouter::openURLString(const std::optional<std::string>& url,
                              const std::shared_ptr<ui::ViewController>& fromController,
                              const std::optional<Parms>& parms) {
    return openLink(url, fromController, parms, false);
}

bool PXMRouter::openPushURLString(const std::optional<std::string>& url) {
    return openLink(url, nullptr, std::nullopt, true);
}

bool PXMRouter::openLink(const std::optional<std::string>& url, const std::shared_ptr<ui::ViewController>& from,
                       const std::optional<Parms>& parms, bool fromPush) {
    if (!url || !judgeStringIsEffectiveWith(*url)) {
        core::Log::info(kRouterLogTag, "router illegal");
        return false;
    }
    // The address becomes one encoded query value, so its own "?" and "&" do not split the browser
    // link's query. The new link starts with the app's scheme, so the call repeats only once;
    // origin and push mark go along.
    if (hasPrefix(*url, "http")) {
        const std::string browser =
            urlWithScheme(kScheme, kHost, kBrowserPath) + "?url=" + zt_stringByURLEncode(*url);
        return openLink(browser, from, parms, fromPush);
    }
    const std::string link = generateURLWithPattern(withCurrentScheme(*url), parms);
    // A link of another kind (a file, data, a script, another app's scheme)
    // never opens anything here; only its kind is logged.
    if (!hasPrefix(link, kSchemePrefix)) {
        const auto parsed = core::Url::parse(link);
        core::Log::warning(kRouterLogTag, "a link of scheme " +
                                              (parsed && parsed->scheme() ? *parsed->scheme() : std::string("(none)")) +
                                              " opens nothing");
        return false;
    }
    if (!patternCore().canOpen(link)) return false;
    return patternCore().open(link, OpenContext{from, fromPush});
}

std::string PXMRouter::urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path) {
    return scheme + "://" + host + path;
}

// Pairs keep their order: (a, 1) and (b, 2) add "?a=1&b=2". An empty list adds nothing, not even
// the "?".
std::string PXMRouter::generateURLWithPattern(const std::string& pattern, const std::optional<Parms>& parameters) {
    if (!parameters) return pattern;
    std::string query;
    for (const auto& [name, value] : *parameters) {
        if (!query.empty()) query += '&';
        query += name + "=" + value;
    }
    return query.empty() ? pattern : pattern + "?" + query;
}

std::shared_ptr<ui::ViewController> PXMRouter::currentViewController() { return CommonKit::currentViewController(); }

// Not a plain getter: when the current screen was presented, asking for the host dismisses it.
// Settle first whether there is anything to open.
std::shared_ptr<ui::ViewController> PXMRouter::hostViewController() {
    auto screen = currentViewController();
    if (!screen) return nullptr;
    if (const auto presenting = screen->presentingViewController()) {
        presenting->dismissViewController(false);
        return CommonKit::shownContentOf(presenting);
    }
    return screen;
}

std::optional<PXMRouter::QueryDic> PXMRouter::queryDicFromURL(const std::optional<core::Url>& url) {
    return PXMURLQueryHelper::queryDicFromURL(url);
}

std::optional<nlohmann::ordered_json> PXMRouter::paramsFromJson(const std::optional<std::string>& json) {
    if (!json || json->empty()) return std::nullopt;
    auto object = zt_objectFromJSONString(*json);
    // The text itself is not logged: it carries the user's records.
    if (!object) core::Log::error(kRouterLogTag, "PXMRouter [Error] Wrong URL Query Format: \nnot JSON text");
    return object;
}

void PXMRouter::registerURLPattern(const std::string& pattern, core::UrlRouter::Handler handler) {
    patternCore().registerPattern(pattern, std::move(handler));
}

void PXMRouter::doRegisterAllDefaultConfigRouters() {
    registerDefaultRouterNames();
    doRegisterConfigsRouter(routeTableFromFile(core::Paths::resource(kRouteTableResource)));
}

std::vector<PXMRouterItem> PXMRouter::routeTableFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An unreadable file gives empty text, and parsing without exceptions turns bad text into a
    // discarded value. Neither is an array, so the one test below covers both.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_array()) {
        core::Log::error(kRouterLogTag, "the route table cannot be read: no routes");
        return {};
    }
    return PXMBaseDTO::modelArrayWithJSON<PXMRouterItem>(json);
}

void PXMRouter::doRegisterConfigsRouter(const std::vector<PXMRouterItem>& items) {
    for (const auto& item : items) {
        if (!item.url) continue;
        // A later row with the same key replaces the earlier one in this map.
        routeItems().insert_or_assign(core::UrlRouter::matchKey(*item.url), item);
        // The closure keeps its own copy of the row, so the caller's list may go away after
        // registration.
        patternCore().registerPattern(*item.url, [item](const core::UrlRouter::Parameters& parameters) {
            return p_handleURL(parameters, item);
        });
    }
}

// The answer says whether the link was taken, not whether a screen appeared: an interceptor that
// says no has dealt with the link, so that counts as taken. False is left for a refused push-only
// route and for a handler or screen name that is not registered.
bool PXMRouter::p_handleURL(const core::UrlRouter::Parameters& routerParms, const PXMRouterItem& item) {
    // The pointer form of any_cast gives null for a missing or different type, so a link without a
    // context counts as not from a push and has no origin.
    const auto* context = std::any_cast<OpenContext>(&routerParms.userInfo);
    const bool fromPush = context && context->fromPush;
    // Tested ahead of the interceptors, so a refused link opens no sign-in or alert.
    if (item.pushOnly && !fromPush) {
        core::Log::warning(kRouterLogTag, "a route that only the app's push messages open was refused");
        return false;
    }
    const auto url = core::Url::parse(routerParms.url);
    const auto& registry = PXMRouterRegistry::shared();
    for (const auto& name : item.interceptors) {
        const auto interceptor = registry.interceptorNamed(name);
        if (interceptor && !interceptor->checkHasValidAccessBeforeOpenWithURL(url, item)) return true;
    }
    // A route to something the app does not have opens nothing, and says so:
    // its link was not taken.
    if (item.handler && !item.handler->empty()) {
        // Handlers are found through the same lookup as interceptors, and a row's handler wins
        // over its target.
        const auto handler = registry.interceptorNamed(*item.handler);
        if (!handler) {
            core::Log::warning(kRouterLogTag, "no handler named " + *item.handler + " is registered");
            return false;
        }
        handler->customePageOpenHandleWithURL(url, item);
        return true;
    }
    const auto* factory = item.target ? registry.targetNamed(*item.target) : nullptr;
    if (!factory) {
        core::Log::warning(kRouterLogTag, "no screen named " + item.target.value_or("(none)") + " is registered");
        return false;
    }
    const auto screen = (*factory)(queryDicFromURL(url));
    // The factory built nothing; the link still counts as taken.
    if (!screen) return true;
    const auto from = context && context->fromController ? context->fromController : currentViewController();
    p_transition(item.transition, from, screen);
    return true;
}

// The two presenting transitions put the screen in a navigation controller of its own. Any other
// value pushes when the origin has a stack and presents when it has none.
void PXMRouter::p_transition(int64_t transition, const std::shared_ptr<ui::ViewController>& from,
                             const std::shared_ptr<ui::ViewController>& toController) {
    if (!from || !toController) return;
    if (transition == PXMRouterTransitionPresent || transition == PXMRouterTransitionPresentFullScreen) {
        auto navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({toController}, false);
        if (transition == PXMRouterTransitionPresentFullScreen) {
            navigation->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        }
        from->presentViewController(navigation, true);
        return;
    }
    // The origin may be a navigation controller itself, and is then the stack to push on.
    auto stack = std::dynamic_pointer_cast<ui::NavigationController>(from);
    if (!stack) stack = from->navigationController();
    if (stack) {
        toController->setHidesBottomBarWhenPushed(true);
        stack->pushViewController(toController, true);
        return;
    }
    // With no stack to go back on, the presented screen is given a close button.
    auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({toController}, false);
    from->presentViewController(navigation, true);
    syw_addLeftCloseBarButtonForPresentinNavigation(toController);
}

#pragma once

#include "Util/Router/PXMRouterItem.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/UrlRouter.h"
#include "core/Url.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class ViewController;
}

// Opens any screen or web page of the app from a link: "vexlin://qzr" and a
// path with an optional query, the older "kelvaro://" form of the same, or
// an http(s) address, which opens the in-app web page. Every jump between
// areas of the app goes through here, and so do pushes, links from other
// programs, banners, menus and web pages.
//
// The route table (the bundle's "PXMRouter.geojson") maps each path to a
// screen or a handler, the interceptors that must agree first and how the
// screen is shown; the names in it are those of PXMRouterRegistry. The
// patterns live in a core::UrlRouter, and each row under its pattern's key,
// so that a control can ask whether its link leads anywhere. Main thread only; opening is synchronous up to the interceptors' checks and
// the showing of the screen.
class PXMRouter {
public:
    using QueryDic = PXMURLQueryHelper::QueryDic;
    // Extra query parameters, in the order they are appended.
    using Parms = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kScheme = "vexlin";
    static constexpr const char* kHost = "qzr";
    static constexpr const char* kOlderSchemePrefix = "kelvaro://";
    static constexpr const char* kSchemePrefix = "vexlin://";
    static constexpr const char* kBrowserPath = "/app/browser";
    static constexpr const char* kLoginPath = "/app/login";
    static constexpr const char* kRouteTableResource = "PXMRouter.geojson";

    PXMRouter() = delete;

    // Answers whether a route took the link; an unusable text is logged as
    // "router illegal", and a route naming a screen or handler the app does
    // not have takes nothing (logged too). With no origin the routed screen
    // is shown from the current screen.
    static bool openURLString(const std::optional<std::string>& url,
                              const std::shared_ptr<ui::ViewController>& fromController = nullptr,
                              const std::optional<Parms>& parms = std::nullopt);
    // A link the user tapped in one of the app's own push messages: the only
    // way to open the routes marked pushOnly.
    static bool openPushURLString(const std::optional<std::string>& url);
    // Answers whether the link leads to something the app has: an address
    // the in-app web page loads (see PXMWebAddress), or a route whose row names a registered
    // screen or handler, or only interceptors (which choose the screen). Its
    // gates are not asked. A control whose link leads nowhere yet is hidden
    // with this, and shows once its screen is registered.
    static bool canOpenURLString(const std::string& url);

    // "scheme://host" followed by the path.
    static std::string urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path);
    // The link with "?" and name=value pairs appended (values as given,
    // callers encode them); unchanged without parameters.
    static std::string generateURLWithPattern(const std::string& pattern, const std::optional<Parms>& parameters);

    static std::shared_ptr<ui::ViewController> currentViewController();
    // The screen a handler opens things from: the current screen, or, when
    // that was presented, the screen that presented it once the presented
    // one is dismissed without animation. A pop-up is presented by the root
    // tab screen, which has no navigation stack: the host is then the screen
    // the person saw under the pop-up, in its tab's stack.
    static std::shared_ptr<ui::ViewController> hostViewController();

    static std::optional<QueryDic> queryDicFromURL(const std::optional<core::Url>& url);
    // The decoded JSON of a "jsonParam" value; none for none, the empty text
    // or text that is not JSON (logged).
    static std::optional<nlohmann::ordered_json> paramsFromJson(const std::optional<std::string>& json);

    // A pattern outside the table.
    static void registerURLPattern(const std::string& pattern, core::UrlRouter::Handler handler);
    // Registers the names the app has, then every row of the bundle's route
    // table; once, when the services start after the root exists.
    static void doRegisterAllDefaultConfigRouters();
    // The rows of a route table file; none for a file that cannot be read or
    // is not a JSON list (logged once).
    static std::vector<PXMRouterItem> routeTableFromFile(const std::filesystem::path& file);
    static void doRegisterConfigsRouter(const std::vector<PXMRouterItem>& items);

private:
    // Shows a routed screen from the origin as the transition says.
    static void p_transition(int64_t transition, const std::shared_ptr<ui::ViewController>& from,
                             const std::shared_ptr<ui::ViewController>& toController);
    struct OpenContext;
    static bool openLink(const std::optional<std::string>& url, const std::shared_ptr<ui::ViewController>& from,
                       const std::optional<Parms>& parms, bool fromPush);
    static bool p_handleURL(const core::UrlRouter::Parameters& routerParms, const PXMRouterItem& item);
    static core::UrlRouter& patternCore();
    // The route table's rows by the key their pattern matches under.
    static std::map<std::string, PXMRouterItem>& routeItems();
    static std::string withCurrentScheme(const std::string& url);
};

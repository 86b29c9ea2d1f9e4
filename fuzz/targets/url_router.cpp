// The URL parser, the query reading of the routes and the router's matching of any link.
#include "FuzzCheck.h"
#include "Util/Router/PXMURLQueryHelper.h"
#include "core/Paths.h"
#include "core/Url.h"
#include "core/UrlRouter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using core::Url;

bool sameParts(const Url& a, const Url& b) {
    return a.scheme() == b.scheme() && a.user() == b.user() && a.password() == b.password() && a.host() == b.host() &&
           a.port() == b.port() && a.percentEncodedPath() == b.percentEncodedPath() &&
           a.percentEncodedQuery() == b.percentEncodedQuery() && a.percentEncodedFragment() == b.percentEncodedFragment();
}

// The router with every link pattern of the bundle's route table; each
// handler reports the pattern it stands for and the link it was given.
struct Routes {
    core::UrlRouter router;
    std::string calledKey;
    std::string calledUrl;

    Routes() {
        std::ifstream in(core::Paths::resource("PXMRouter.geojson"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const auto& route : nlohmann::json::parse(text)) {
            const std::string pattern = route.value("url", "");
            router.registerPattern(pattern, [this, key = core::UrlRouter::matchKey(pattern)](const auto& parameters) {
                calledKey = key;
                calledUrl = parameters.url;
                return true;
            });
        }
    }
};

void checkUrl(const std::string& text) {
    const auto url = Url::parse(text);
    if (!url) return;
    // A parsed reference writes out as text that parses to the same parts and writes out the same.
    const auto written = url->string();
    FUZZ_CHECK(written.has_value());
    const auto again = Url::parse(*written);
    FUZZ_CHECK(again && sameParts(*url, *again) && again->string() == written);

    // Plain parts survive being encoded and decoded again.
    const std::string path = url->path();
    FUZZ_CHECK(Url::percentDecode(Url::percentEncode(path, Url::pathAllowedCharacters())) == path);
    const auto items = url->queryItems();
    Url rebuilt;
    rebuilt.setQueryItems(items);
    FUZZ_CHECK(items.empty() || rebuilt.queryItems() == items);

    // The routes' query: the last value of every named item with a value.
    const auto query = PXMURLQueryHelper::queryDicFromURL(url);
    FUZZ_CHECK(query.has_value());
    for (const auto& entry : *query) {
        const auto last = std::find_if(items.rbegin(), items.rend(), [&entry](const auto& item) {
            return item.name == entry.first && item.value;
        });
        FUZZ_CHECK(last != items.rend() && *last->value == entry.second);
    }
}

void checkRouting(const std::string& link) {
    static Routes routes;
    routes.calledKey.clear();
    routes.calledUrl.clear();
    const std::string key = core::UrlRouter::matchKey(link);
    const bool canOpen = routes.router.canOpen(link);
    // A link opens exactly when it can, through the handler of its own pattern, with the link untouched.
    FUZZ_CHECK(routes.router.open(link) == canOpen);
    FUZZ_CHECK(canOpen == !routes.calledKey.empty());
    if (canOpen) FUZZ_CHECK(routes.calledKey == key && routes.calledUrl == link);
    // The query and the fragment take no part in matching.
    if (!key.empty() && link.find_first_of("?#") == std::string::npos) {
        FUZZ_CHECK(core::UrlRouter::matchKey(link + "?from=push#top") == key);
        FUZZ_CHECK(core::UrlRouter::matchKey(key) == key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkUrl(text);
    checkRouting(text);
    return 0;
}

/*
 * Reduces each link to a key and looks that key up in an exact-match map. Registering, asking and
 * opening all go through matchKey(), so a pattern and a link meet when both reduce to the same
 * text. An empty key is never stored, so text that is no link finds no handler.
 */
#include "core/UrlRouter.h"

#include <utility>

namespace core {

namespace {

constexpr std::string_view kSchemeSeparator = "://";

}  // namespace

std::string UrlRouter::matchKey(std::string_view url) {
    const auto schemeEnd = url.find(kSchemeSeparator);
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return {};
    // The query and the fragment take no part.
    const auto rest = url.substr(schemeEnd + kSchemeSeparator.size());
    const auto linkEnd = rest.find_first_of("?#");
    const auto link = rest.substr(0, linkEnd);
    const auto hostEnd = link.find('/');
    std::string key(url.substr(0, schemeEnd));
    key += kSchemeSeparator;
    key += link.substr(0, hostEnd);
    if (hostEnd == std::string_view::npos) return key;
    auto path = link.substr(hostEnd);
    while (!path.empty()) {
        const auto start = path.find_first_not_of('/');
        if (start == std::string_view::npos) break;
        path.remove_prefix(start);
        const auto end = path.find('/');
        key += '/';
        key += path.substr(0, end);
        path.remove_prefix(end == std::string_view::npos ? path.size() : end);
    }
    return key;
}

void UrlRouter::registerPattern(std::string_view pattern, Handler handler) {
    const auto key = matchKey(pattern);
    // An empty handler is ignored, since calling an empty std::function throws.
    if (key.empty() || !handler) return;
    handlers_[key] = std::move(handler);
}

bool UrlRouter::canOpen(std::string_view url) const {
    const auto key = matchKey(url);
    return !key.empty() && handlers_.contains(key);
}

bool UrlRouter::open(std::string_view url, std::any userInfo) const {
    const auto found = handlers_.find(matchKey(url));
    if (found == handlers_.end()) return false;
    // A handler may register more patterns; it runs from its own copy.
    const Handler handler = found->second;
    return handler({std::string(url), std::move(userInfo)});
}

}  // namespace core

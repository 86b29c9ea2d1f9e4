/*
 * Tests methods, headers and URLs before they reach libsoup, and looks headers up by name. The
 * functions keep no state, so they can be called in any order.
 */
#include "net/HttpSyntax.h"

#include <libsoup/soup.h>

#include <algorithm>

namespace net {

namespace {
constexpr auto kSyntaxUriFlags = static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS);
}  // namespace

// Spaces, colons and line breaks fail, as does empty text: "X-Id" passes, "X Id" does not.
bool HttpSyntax::isToken(std::string_view text) {
    constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return g_ascii_isalnum(c) || kSymbols.find(c) != std::string_view::npos;
    });
}

bool HttpSyntax::isHeaderValue(std::string_view text) {
    // The explicit length keeps the NUL in the set; without it the literal would end there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool HttpSyntax::areHeaders(const HttpHeaders& headers) {
    return std::all_of(headers.begin(), headers.end(),
                       [](const auto& header) { return isToken(header.first) && isHeaderValue(header.second); });
}

std::optional<std::string> HttpSyntax::headerValue(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [headerName, value] : headers) {
        // Without the size test, "Content-Type-Extra" would match a search for "Content-Type".
        if (headerName.size() == name.size() &&
            g_ascii_strncasecmp(headerName.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> HttpSyntax::problemWithUrl(const std::string& url,
                                                      const std::vector<std::string_view>& schemes) {
    GUri* uri = g_uri_parse(url.c_str(), kSyntaxUriFlags, nullptr);
    if (!uri) return "The address is not a valid URL";
    // Copied because the unref below frees the URI's strings; the host is tested before it for the
    // same reason. GLib gives the scheme in lower case, so "HTTPS" matches "https".
    const std::string scheme = g_uri_get_scheme(uri);
    const char* host = g_uri_get_host(uri);
    const bool hasHost = host && *host;
    g_uri_unref(uri);
    if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end()) {
        return "The address has an unsupported scheme";
    }
    if (!hasHost) return "The address has no host";
    return std::nullopt;
}

}  // namespace net

#pragma once

#include <optional>
#include <string>
#include <vector>

// Which pages the session (token, user record, device header) may reach: a
// page whose origin, as the web engine reports it, is https with exactly the
// host and port of the web base address or of a "trustedWebHosts" entry.
// Plain http counts only when the web base address itself is http, which the
// settings allow for a loopback host alone (the local test broker). The
// address text a page was asked for never decides: a redirect or a page
// that navigated away has another origin.
class PXMTrustedWebOrigin {
public:
    PXMTrustedWebOrigin() = delete;

    // By the running app's settings.
    static bool isTrusted(const std::optional<std::string>& origin);
    // origin: "scheme://host[:port]" or a whole address of the page.
    static bool isTrusted(const std::optional<std::string>& origin, const std::optional<std::string>& webDomain,
                          const std::vector<std::string>& trustedWebHosts);
};

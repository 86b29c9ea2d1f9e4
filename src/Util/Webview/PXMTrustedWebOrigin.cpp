/*
 * Decides whether a page may receive session data by reducing addresses to scheme, host and port
 * and comparing these for equality. The one-argument form feeds the running app's web base address
 * and host list into the three-argument form, which tries the base address first and then each
 * listed host over https. An address that cannot be reduced to an origin matches nothing.
 */
#include "Util/Webview/PXMTrustedWebOrigin.h"

#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMRunInfo.h"
#include "core/Url.h"

#include <cstdint>

namespace {

struct Origin {
    std::string scheme;
    std::string host;
    uint16_t port = 0;

    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const std::string& text) {
    const auto url = core::Url::parse(text);
    if (!url || !url->scheme() || url->host().value_or("").empty()) return std::nullopt;
    const std::string& scheme = *url->scheme();
    uint16_t port = 0;
    if (scheme == "https") port = 443;
    if (scheme == "http") port = 80;
    if (port == 0) return std::nullopt;
    // An explicit port wins over the scheme's default: https without a port and https with port
    // 443 both give 443 and compare equal, while port 8443 makes another origin.
    return Origin{scheme, *url->host(), url->port().value_or(port)};
}

}  // namespace

bool PXMTrustedWebOrigin::isTrusted(const std::optional<std::string>& origin) {
    return isTrusted(origin, PXMRunInfo::sharedManager().settingModel().webDomain,
                     PXMDeploymentSettings::shared().trustedWebHosts());
}

bool PXMTrustedWebOrigin::isTrusted(const std::optional<std::string>& origin,
                                    const std::optional<std::string>& webDomain,
                                    const std::vector<std::string>& trustedWebHosts) {
    const auto page = origin ? originOf(*origin) : std::nullopt;
    if (!page) return false;
    // The settings admit plain http for the web base address on a loopback host only.
    if (const auto base = webDomain ? originOf(*webDomain) : std::nullopt; base && *base == *page) return true;
    if (page->scheme != "https") return false;
    for (const auto& host : trustedWebHosts) {
        if (const auto trusted = originOf("https://" + host); trusted && *trusted == *page) return true;
    }
    return false;
}

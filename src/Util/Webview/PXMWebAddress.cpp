/*
 * Accepts an address only if it parses with a scheme and a host and is https or loopback http.
 */
#include "Util/Webview/PXMWebAddress.h"

#include "core/Url.h"

bool PXMWebAddress::isLoadable(const std::string& address) {
    const auto url = core::Url::parse(address);
    if (!url || !url->scheme() || url->host().value_or("").empty()) return false;
    if (*url->scheme() == "https") return true;
    return *url->scheme() == "http" && core::Url::isLoopbackHost(*url->host());
}

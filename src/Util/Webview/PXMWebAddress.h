#pragma once

#include <string>

// The addresses the app itself loads from outside text (links, pushes,
// banners, pages, the pictures pages ask to save): https with a host, or
// plain http to this machine alone (the local test broker, which the
// settings allow on a loopback host only). Anything else (file:, data:,
// javascript:, an app's own scheme, a relative address) is never loaded.
class PXMWebAddress {
public:
    PXMWebAddress() = delete;

    static bool isLoadable(const std::string& address);
};

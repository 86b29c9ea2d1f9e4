#pragma once

#include "core/Url.h"

#include <optional>

struct PXMRouterItem;

// What the router asks of the interceptors and handlers a route names.
// Interceptors answer the check and do nothing in the custom open; handlers
// always pass the check and open the route in the custom open. Both get the
// opened link as a URL, none when it is not a well-formed one. Objects of
// this kind keep no state: one instance of each is registered by name.
class PXMRouterOpenInterceptor {
public:
    virtual ~PXMRouterOpenInterceptor() = default;

    // false stops the route; the interceptor has then shown what replaces it.
    virtual bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>& url,
                                                      const PXMRouterItem& item) = 0;
    virtual void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) = 0;
};

// The base of route handlers: every check passes.
class PXMRouterHandler : public PXMRouterOpenInterceptor {
public:
    bool checkHasValidAccessBeforeOpenWithURL(const std::optional<core::Url>&, const PXMRouterItem&) override {
        return true;
    }
};

// The base of route interceptors: there is no custom open.
class PXMRouterInterceptor : public PXMRouterOpenInterceptor {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>&, const PXMRouterItem&) override {}
};

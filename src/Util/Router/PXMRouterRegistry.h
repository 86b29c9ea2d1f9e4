#pragma once

#include "Util/Router/PXMURLQueryHelper.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class PXMRouterOpenInterceptor;

namespace ui {
class ViewController;
}

// The names the route table may use, filled by each area of the app with the
// screens, handlers and interceptors it has: a table row naming something not
// registered here is skipped, as a route to a screen that does not exist.
//
// A screen is registered with the function that makes it from the link's
// query (none for a link that is no well-formed URL): a screen that needs
// its parameters before it loads builds itself from them, any other screen
// is made plain and handed the query names it declares through its own
// typed setters. Nothing is set on a screen by reflection. Main thread only.
class PXMRouterRegistry {
public:
    using QueryDic = PXMURLQueryHelper::QueryDic;
    using TargetFactory = std::function<std::shared_ptr<ui::ViewController>(const std::optional<QueryDic>& query)>;

    static PXMRouterRegistry& shared();

    // A later registration of a name replaces the earlier one.
    void registerInterceptor(const std::string& name, std::shared_ptr<PXMRouterOpenInterceptor> interceptor);
    void registerTarget(const std::string& name, TargetFactory factory);

    // nullptr when the name is not registered.
    std::shared_ptr<PXMRouterOpenInterceptor> interceptorNamed(const std::string& name) const;
    const TargetFactory* targetNamed(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<PXMRouterOpenInterceptor>> interceptors_;
    std::map<std::string, TargetFactory> targets_;
};

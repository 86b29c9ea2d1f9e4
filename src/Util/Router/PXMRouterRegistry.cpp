/*
 * Keeps two separate maps by name, one of shared interceptor and handler objects and one of screen
 * factories, so the same name may stand in both.
 */
#include "Util/Router/PXMRouterRegistry.h"

#include "Util/Router/PXMRouterOpenInterceptor.h"

#include <utility>

PXMRouterRegistry& PXMRouterRegistry::shared() {
    static PXMRouterRegistry registry;
    return registry;
}

void PXMRouterRegistry::registerInterceptor(const std::string& name,
                                            std::shared_ptr<PXMRouterOpenInterceptor> interceptor) {
    interceptors_[name] = std::move(interceptor);
}

void PXMRouterRegistry::registerTarget(const std::string& name, TargetFactory factory) {
    targets_[name] = std::move(factory);
}

std::shared_ptr<PXMRouterOpenInterceptor> PXMRouterRegistry::interceptorNamed(const std::string& name) const {
    const auto found = interceptors_.find(name);
    return found == interceptors_.end() ? nullptr : found->second;
}

const PXMRouterRegistry::TargetFactory* PXMRouterRegistry::targetNamed(const std::string& name) const {
    const auto found = targets_.find(name);
    // An empty factory counts as not registered, so whatever is returned can be called. The
    // pointer leads into the map: a later registration of the name changes the factory behind it.
    return found == targets_.end() || !found->second ? nullptr : &found->second;
}

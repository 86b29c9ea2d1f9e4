#include "sdk/RealtimeEngine.h"

#include "sdk/RealtimeEngineStandIn.h"

namespace sdk {

namespace {

std::shared_ptr<RealtimeEngine>& livingRealtimeEngine() {
    static std::shared_ptr<RealtimeEngine> engine;
    return engine;
}

RealtimeEngine::Factory& realtimeEngineFactory() {
    static RealtimeEngine::Factory factory;
    return factory;
}

}  // namespace

std::shared_ptr<RealtimeEngine> RealtimeEngine::createEngine(const RealtimeEngineProfile& profile,
                                                             std::weak_ptr<RealtimeEventHandler> handler) {
    const auto& factory = realtimeEngineFactory();
    auto engine = factory ? factory() : std::make_shared<RealtimeEngineStandIn>();
    engine->profile_ = profile;
    engine->handler_ = std::move(handler);
    livingRealtimeEngine() = engine;
    return engine;
}

std::shared_ptr<RealtimeEngine> RealtimeEngine::sharedEngine() { return livingRealtimeEngine(); }

void RealtimeEngine::destroyEngine() { livingRealtimeEngine().reset(); }

void RealtimeEngine::setFactory(Factory factory) { realtimeEngineFactory() = std::move(factory); }

}  // namespace sdk

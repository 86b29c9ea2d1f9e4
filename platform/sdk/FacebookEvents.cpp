#include "sdk/FacebookEvents.h"

#include "sdk/CallLog.h"

namespace sdk {

namespace {

std::shared_ptr<FacebookEvents>& installed() {
    static std::shared_ptr<FacebookEvents> service;
    return service;
}

std::string onOff(bool enabled) { return enabled ? " on" : " off"; }

}  // namespace

FacebookEvents& FacebookEvents::shared() {
    if (!installed()) installed() = std::make_shared<FacebookEventsStandIn>();
    return *installed();
}

void FacebookEvents::install(std::shared_ptr<FacebookEvents> service) { installed() = std::move(service); }

// Returns the concrete type, so the caller can read the recorded state while shared() serves the
// same object.
std::shared_ptr<FacebookEventsStandIn> FacebookEventsStandIn::install() {
    auto standIn = std::make_shared<FacebookEventsStandIn>();
    FacebookEvents::install(standIn);
    return standIn;
}

void FacebookEventsStandIn::didFinishLaunching() { CallLog::shared().record("FacebookEvents.didFinishLaunching"); }

void FacebookEventsStandIn::activateApp() { CallLog::shared().record("FacebookEvents.activateApp"); }

void FacebookEventsStandIn::setAutoLogAppEventsEnabled(bool enabled) {
    autoLog_ = enabled;
    CallLog::shared().record("FacebookEvents.setAutoLogAppEventsEnabled" + onOff(enabled));
}

void FacebookEventsStandIn::setAdvertiserTrackingEnabled(bool enabled) {
    tracking_ = enabled;
    CallLog::shared().record("FacebookEvents.setAdvertiserTrackingEnabled" + onOff(enabled));
}

void FacebookEventsStandIn::setAdvertiserIDCollectionEnabled(bool enabled) {
    idCollection_ = enabled;
    CallLog::shared().record("FacebookEvents.setAdvertiserIDCollectionEnabled" + onOff(enabled));
}

bool FacebookEventsStandIn::openURL(const std::string& url) {
    lastOpenedURL_ = url;
    CallLog::shared().record("FacebookEvents.openURL");
    return openURLAnswer_;
}

void FacebookEventsStandIn::logEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    // The parameters are kept only here; the log line carries just the name.
    events_.emplace_back(name, parameters);
    CallLog::shared().record("FacebookEvents.logEvent " + name);
}

}  // namespace sdk

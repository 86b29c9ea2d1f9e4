#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// The service's standard event of a completed registration.
inline constexpr const char* kAppEventNameCompletedRegistration = "fb_mobile_complete_registration";
// The service's standard event of added payment information.
inline constexpr const char* kAppEventNameAddedPaymentInfo = "fb_mobile_add_payment_info";
// The service's standard event of an achieved level (a live account opened).
inline constexpr const char* kAppEventNameAchievedLevel = "fb_mobile_level_achieved";
// The service's standard event of an unlocked achievement (identity documents sent).
inline constexpr const char* kAppEventNameUnlockedAchievement = "fb_mobile_achievement_unlocked";

// Facebook's application events: the launch and each activation are
// reported, with switches for automatic event logging, advertiser tracking
// and collection of the advertising identifier; opened links are offered to
// it; the application reports events by name with parameters.
class FacebookEvents {
public:
    virtual ~FacebookEvents() = default;

    // The service in use; a FacebookEventsStandIn unless another was installed.
    static FacebookEvents& shared();
    static void install(std::shared_ptr<FacebookEvents> service);

    virtual void didFinishLaunching() = 0;
    virtual void activateApp() = 0;
    virtual void setAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void setAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void setAdvertiserIDCollectionEnabled(bool enabled) = 0;
    // Whether the service took the link as its own.
    virtual bool openURL(const std::string& url) = 0;
    virtual void logEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
};

// Reaches nothing: records its calls in the CallLog (events by name only)
// and keeps the switches and the events; takes no link unless a test says so.
class FacebookEventsStandIn : public FacebookEvents {
public:
    // A fresh stand-in, installed as the shared service.
    static std::shared_ptr<FacebookEventsStandIn> install();

    void didFinishLaunching() override;
    void activateApp() override;
    void setAutoLogAppEventsEnabled(bool enabled) override;
    void setAdvertiserTrackingEnabled(bool enabled) override;
    void setAdvertiserIDCollectionEnabled(bool enabled) override;
    bool openURL(const std::string& url) override;
    void logEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;

    bool autoLogAppEventsEnabled() const { return autoLog_; }
    bool advertiserTrackingEnabled() const { return tracking_; }
    bool advertiserIDCollectionEnabled() const { return idCollection_; }
    const std::string& lastOpenedURL() const { return lastOpenedURL_; }
    void setOpenURLAnswer(bool answer) { openURLAnswer_ = answer; }
    // Every event logged, in order, with its parameters.
    const std::vector<std::pair<std::string, nlohmann::ordered_json>>& loggedEvents() const { return events_; }

private:
    bool autoLog_ = false;
    bool tracking_ = false;
    bool idCollection_ = false;
    bool openURLAnswer_ = false;
    std::string lastOpenedURL_;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> events_;
};

}  // namespace sdk

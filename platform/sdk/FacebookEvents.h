#pragma once

#include <map>
#include <memory>
#include <string>

namespace sdk {

// Facebook's application events: the launch, each activation and the
// app's own events (by the service's standard names) are reported, with switches for automatic event logging, advertiser tracking
// and collection of the advertising identifier; opened links are offered to it.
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
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

// The service's standard name of a completed registration.
inline constexpr const char* kFacebookEventCompletedRegistration = "fb_mobile_complete_registration";

// Reaches nothing: records its calls in the CallLog and keeps the switches;
// takes no link unless a test says so.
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
    // Recorded as "FacebookEvents.logEvent NAME" and each "KEY=VALUE" in key order.
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    bool autoLogAppEventsEnabled() const { return autoLog_; }
    bool advertiserTrackingEnabled() const { return tracking_; }
    bool advertiserIDCollectionEnabled() const { return idCollection_; }
    const std::string& lastOpenedURL() const { return lastOpenedURL_; }
    void setOpenURLAnswer(bool answer) { openURLAnswer_ = answer; }

private:
    bool autoLog_ = false;
    bool tracking_ = false;
    bool idCollection_ = false;
    bool openURLAnswer_ = false;
    std::string lastOpenedURL_;
};

}  // namespace sdk

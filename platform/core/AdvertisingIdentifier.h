#pragma once

#include <functional>
#include <string>

namespace core {

enum class TrackingAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

// Stand-in for the platform's advertising identifier and tracking consent.
// Nobody is asked: a request while undetermined gets the answer a test
// configured (denied unless told otherwise). Without consent the identifier is
// all zeros; with it, a random UUID kept for this installation. Main thread only.
class AdvertisingIdentifier {
public:
    static constexpr const char* kZeroIdentifier = "00000000-0000-0000-0000-000000000000";

    static AdvertisingIdentifier& shared();

    TrackingAuthorizationStatus trackingAuthorizationStatus() const { return status_; }
    // The completion runs later on the main thread with the status then in force.
    void requestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> completion);
    std::string identifier() const;

    // For tests: the status as it stands, the answer a request would get, and
    // how many requests were made.
    void setTrackingAuthorizationStatus(TrackingAuthorizationStatus status) { status_ = status; }
    void setAuthorizationAnswer(TrackingAuthorizationStatus answer) { answer_ = answer; }
    int requestCount() const { return requestCount_; }
    void reset();

private:
    TrackingAuthorizationStatus status_ = TrackingAuthorizationStatus::NotDetermined;
    TrackingAuthorizationStatus answer_ = TrackingAuthorizationStatus::Denied;
    int requestCount_ = 0;
};

}  // namespace core

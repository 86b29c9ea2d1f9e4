/*
 * Keeps one consent status for the process, which requests settle and which decides whether
 * callers get the zero identifier or the installation's own.
 */
#include "core/AdvertisingIdentifier.h"

#include "core/Device.h"
#include "core/RunLoop.h"

namespace core {

namespace {
constexpr const char* kIdentifierFile = "advertising-identifier";
}  // namespace

AdvertisingIdentifier& AdvertisingIdentifier::shared() {
    static AdvertisingIdentifier identifier;
    return identifier;
}

void AdvertisingIdentifier::requestTrackingAuthorization(
    std::function<void(TrackingAuthorizationStatus)> completion) {
    ++requestCount_;
    // Only an undetermined status takes the configured answer; once settled, later requests just
    // add to the count.
    if (status_ == TrackingAuthorizationStatus::NotDetermined) status_ = answer_;
    // The status is copied here, after it is settled, so a reset before the block runs does not
    // reach the completion.
    dispatchMain([completion = std::move(completion), status = status_] {
        if (completion) completion(status);
    });
}

std::string AdvertisingIdentifier::identifier() const {
    if (status_ != TrackingAuthorizationStatus::Authorized) return kZeroIdentifier;
    return Device::installationIdentifier(kIdentifierFile);
}

void AdvertisingIdentifier::reset() {
    status_ = TrackingAuthorizationStatus::NotDetermined;
    answer_ = TrackingAuthorizationStatus::Denied;
    requestCount_ = 0;
}

}  // namespace core

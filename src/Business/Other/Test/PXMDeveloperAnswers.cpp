/*
 * Marks the guides as seen and grants notifications when the environment value is exactly "1";
 * unset or another value, such as "true", changes nothing.
 */
#include "Business/Other/Test/PXMDeveloperAnswers.h"

#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "core/UserNotificationCenter.h"

#include <cstdlib>
#include <string_view>

void PXMDeveloperAnswers::answerFromEnvironment() {
    const char* value = std::getenv(kEnvironmentName);
    if (!value || std::string_view(value) != "1") return;
    PXMNewNewbieGuideViewController::markSeen();
    auto& center = core::UserNotificationCenter::current();
    // The first call sets the present status, the second the answer to a later request.
    center.setAuthorizationStatus(core::NotificationAuthorizationStatus::Authorized);
    center.setAuthorizationAnswer(core::NotificationAuthorizationStatus::Authorized);
}

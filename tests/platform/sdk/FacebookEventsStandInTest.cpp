#include "sdk/CallLog.h"
#include "sdk/FacebookEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Events keep their parameters for the test's eyes; the shared call log,
// which crosses every service, names them only.
TEST(FacebookEventsStandInTest, EventsAreKeptInOrderAndLoggedByNameAlone) {
    // The log is shared by the whole process, and the test compares its entire content, so earlier
    // entries have to go first.
    sdk::CallLog::shared().clear();
    const auto events = sdk::FacebookEventsStandIn::install();

    sdk::FacebookEvents::shared().logEvent(sdk::kAppEventNameCompletedRegistration, {{"method", "phone"}});
    sdk::FacebookEvents::shared().logEvent("custom", nlohmann::ordered_json::object());

    ASSERT_EQ(events->loggedEvents().size(), 2u);
    // Spells the name out, so a changed constant fails here.
    EXPECT_EQ(events->loggedEvents()[0].first, "fb_mobile_complete_registration");
    EXPECT_EQ(events->loggedEvents()[0].second, (nlohmann::ordered_json{{"method", "phone"}}));
    EXPECT_EQ(events->loggedEvents()[1].first, "custom");
    EXPECT_EQ(sdk::CallLog::shared().calls(),
              (std::vector<std::string>{"FacebookEvents.logEvent fb_mobile_complete_registration",
                                        "FacebookEvents.logEvent custom"}));
}

}  // namespace

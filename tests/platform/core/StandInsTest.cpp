/*
 * Tests a notification centre that holds timed requests and an advertising identifier that sits
 * behind a tracking permission. Both keep an authorization status and a configured answer that
 * counts only while the status is undecided, and the tests drain the main loop before they look at
 * what was answered. Notification times run on the manual clock. The advertising object is shared
 * by the whole process, so its fixture resets it around each test.
 */
#include "core/AdvertisingIdentifier.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"

#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using core::LocalNotificationRequest;
using core::NotificationAuthorizationStatus;
using core::TrackingAuthorizationStatus;
using core::UserNotificationCenter;

class UserNotificationCenterTest : public ManualClockTest {
protected:
    void SetUp() override {
        // The override hides the base version, which has to be called for the base fixture to be
        // set up.
        ManualClockTest::SetUp();
        center.setDeliveryHandler([this](const LocalNotificationRequest& request) {
            shown.push_back(request.body);
            return 0u;
        });
    }

    // Title and extra data are fixed, so two requests built from the same arguments compare equal,
    // which the replacement test relies on.
    static LocalNotificationRequest request(std::string identifier, std::string body, int64_t afterMs) {
        return {std::move(identifier), "Title", std::move(body), {{"isLocal", "1"}}, afterMs};
    }

    UserNotificationCenter center;
    std::vector<std::string> shown;
};

TEST_F(UserNotificationCenterTest, RequestWithTheSameIdentifierReplacesThePendingOne) {
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Authorized);
    center.add(request("LOCATION_NOTIFICATION", "first", 250));
    center.add(request("other", "other", 1000));
    center.add(request("LOCATION_NOTIFICATION", "second", 500));

    const auto pending = center.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].body, "other");
    // A replacement goes to the end of the list instead of taking the old place, and its delay is
    // the new one.
    EXPECT_EQ(pending[1], request("LOCATION_NOTIFICATION", "second", 500));

    advance(300);  // the replaced request's time has passed: nothing shows
    EXPECT_TRUE(shown.empty());
    // The clock is now at 500, when second is due; the next advance reaches 1000 and with it
    // other.
    advance(200);
    EXPECT_EQ(shown, (std::vector<std::string>{"second"}));
    EXPECT_EQ(center.pending().size(), 1u);
    advance(500);
    EXPECT_EQ(shown, (std::vector<std::string>{"second", "other"}));
    EXPECT_TRUE(center.pending().empty());
    EXPECT_EQ(center.delivered().size(), 2u);
}

TEST_F(UserNotificationCenterTest, RemovedOrUnauthorisedRequestsAreNeverShown) {
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Authorized);
    center.add(request("a", "a", 100));
    center.add(request("b", "b", 100));
    center.removePending({"a"});
    EXPECT_EQ(center.pending().size(), 1u);

    // Permission is looked at when a request falls due, not just when it is added: b is accepted,
    // then dropped at 100 without being shown or counted as delivered.
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Denied);
    advance(100);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(center.delivered().empty());
    EXPECT_TRUE(center.pending().empty());
}

TEST_F(UserNotificationCenterTest, AuthorisationIsAskedOnceAndAnsweredOnTheMainThread) {
    center.setAuthorizationAnswer(NotificationAuthorizationStatus::Authorized);
    std::vector<bool> answers;
    const auto remember = [&answers](bool granted) {
        EXPECT_TRUE(core::RunLoop::main().isMainThread());
        answers.push_back(granted);
    };

    center.requestAuthorization(core::kNotificationAlert | core::kNotificationBadge | core::kNotificationSound,
                                remember);
    EXPECT_TRUE(answers.empty());  // the answer comes later, not inside the call
    core::RunLoop::main().drain();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(center.authorizationStatus(), NotificationAuthorizationStatus::Authorized);

    // Once decided, asking again changes nothing, whatever the configured answer.
    center.setAuthorizationStatus(NotificationAuthorizationStatus::Denied);
    center.requestAuthorization(core::kNotificationAlert, remember);
    core::RunLoop::main().drain();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(center.authorizationStatus(), NotificationAuthorizationStatus::Denied);
    // The options are recorded for both requests, even the one made after the decision: alert,
    // badge and sound together make 7, and alert alone is 4.
    EXPECT_EQ(center.requestedOptions(), (std::vector<unsigned>{7u, 4u}));
}

TEST_F(UserNotificationCenterTest, UnconfiguredAnswerIsDenied) {
    std::optional<bool> answer;
    center.requestAuthorization(core::kNotificationAlert, [&answer](bool granted) { answer = granted; });
    core::RunLoop::main().drain();
    // With no answer configured the request is still settled: the callback gets false and the
    // status becomes Denied instead of staying open.
    EXPECT_EQ(answer, false);
    EXPECT_EQ(center.authorizationStatus(), NotificationAuthorizationStatus::Denied);
}

class AdvertisingIdentifierTest : public ::testing::Test {
protected:
    void SetUp() override { core::AdvertisingIdentifier::shared().reset(); }
    void TearDown() override {
        // An answer still queued runs before the reset, so it cannot reach the next test.
        core::RunLoop::main().drain();
        core::AdvertisingIdentifier::shared().reset();
    }

    // Built before SetUp and destroyed after TearDown, so both resets happen while the temporary
    // folder stands.
    TemporaryFolder folder;
};

TEST_F(AdvertisingIdentifierTest, IdentifierIsZerosUnlessTrackingIsAuthorised) {
    auto& advertising = core::AdvertisingIdentifier::shared();
    for (auto status : {TrackingAuthorizationStatus::NotDetermined, TrackingAuthorizationStatus::Restricted,
                        TrackingAuthorizationStatus::Denied}) {
        advertising.setTrackingAuthorizationStatus(status);
        EXPECT_EQ(advertising.identifier(), "00000000-0000-0000-0000-000000000000");
    }

    advertising.setTrackingAuthorizationStatus(TrackingAuthorizationStatus::Authorized);
    const std::string identifier = advertising.identifier();
    // The length matches the zero text: 32 digits and four hyphens.
    EXPECT_EQ(identifier.size(), 36u);
    EXPECT_NE(identifier, core::AdvertisingIdentifier::kZeroIdentifier);
    EXPECT_EQ(advertising.identifier(), identifier);  // the same for this installation
}

TEST_F(AdvertisingIdentifierTest, RequestTakesTheConfiguredAnswerOnlyWhileUndetermined) {
    auto& advertising = core::AdvertisingIdentifier::shared();
    advertising.setAuthorizationAnswer(TrackingAuthorizationStatus::Authorized);
    std::vector<TrackingAuthorizationStatus> answers;
    const auto remember = [&answers](TrackingAuthorizationStatus status) { answers.push_back(status); };

    advertising.requestTrackingAuthorization(remember);
    core::RunLoop::main().drain();
    EXPECT_EQ(answers, (std::vector<TrackingAuthorizationStatus>{TrackingAuthorizationStatus::Authorized}));
    EXPECT_NE(advertising.identifier(), core::AdvertisingIdentifier::kZeroIdentifier);

    // The reset also clears the request count, which is why it is 1 at the end after two requests.
    advertising.reset();
    advertising.setTrackingAuthorizationStatus(TrackingAuthorizationStatus::Denied);
    // The status is already decided, so this answer must have no effect on the request that
    // follows.
    advertising.setAuthorizationAnswer(TrackingAuthorizationStatus::Authorized);
    advertising.requestTrackingAuthorization(remember);
    core::RunLoop::main().drain();
    EXPECT_EQ(answers.back(), TrackingAuthorizationStatus::Denied);
    EXPECT_EQ(advertising.identifier(), core::AdvertisingIdentifier::kZeroIdentifier);
    EXPECT_EQ(advertising.requestCount(), 1);
}

}  // namespace

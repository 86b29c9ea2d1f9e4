/*
 * Drives the shared pop-up queue of Home through a test broker, the notification status and a
 * stored reminder record, then checks which pop-ups appear and in what order. A check started on
 * the manager hands its pop-up to the shared alert list; the tests read that list, close the front
 * entry and let the queue go on. Time moves through the test clock, so a step that shows or closes
 * something is followed by an advance or a settle before the list is read. Manager, list, defaults
 * and notification centre outlive a test, which is why they are reset on both sides of it.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Home/Manager/PXMMainpageAlertManager.h"
#include "Business/Home/VW/home/PXMMainpageWelcomeAT.h"
#include "Util/Version/PXMVersionAlertVW.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/UserNotificationCenter.h"
#include "support/PXMMainpageAlertManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Status = core::NotificationAuthorizationStatus;

// Time given to a pop-up to finish appearing or closing before a test looks at the result.
constexpr int64_t kHomePopupQueueIntegrationTransitionMs = 500;
constexpr const char* kVersionPath = "/front/common/update";
constexpr const char* kBannerPath = "/front/common/banner";

// The home start-up pop-ups as the queue shows them over the screen on top.
class HomePopupQueueIntegrationTest : public IntegrationBrokerTest {
protected:
    // The base set-up comes first because the broker answers below need it. The state left here
    // gives the queue nothing to show: notifications are authorized, the version is 1.0.0 and
    // there are no banners. A test therefore turns on just the pop-ups it is about.
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        PXMMainpageAlertManagerTestAccess::reset();
        core::UserDefaults::standard().removeObjectForKey(PXMMainpageAlertManager::kNotificationInfoKey);
        core::UserNotificationCenter::current().setAuthorizationStatus(Status::Authorized);
        window_ = std::make_shared<ui::Window>();
        navigation_ = std::make_shared<ui::NavigationController>();
        navigation_->setViewControllers({std::make_shared<ui::ViewController>()}, false);
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
        answerVersion("1.0.0", "1.0.0");
        answerPopupBanners(Json::array());
    }
    void TearDown() override {
        window_.reset();
        navigation_.reset();
        // Entries left by a failed test would show up in the next one. The loop ends only because
        // remove takes the entry out before it returns.
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        PXMMainpageAlertManagerTestAccess::reset();
        core::UserDefaults::standard().removeObjectForKey(PXMMainpageAlertManager::kNotificationInfoKey);
        core::UserNotificationCenter::current().reset();
        IntegrationBrokerTest::TearDown();
    }

    static PXMMainpageAlertManager& manager() { return PXMMainpageAlertManager::sharedManager(); }
    static void answerVersion(const std::string& minVersion, const std::string& currentVersion) {
        // The strings are captured by copy, since the answer is built when a request arrives, long
        // after this call has returned. Calling it again for a new case replaces the earlier
        // answer.
        broker().on("GET", kVersionPath, [minVersion, currentVersion](const TestBrokerRequest&) {
            return TestBroker::envelope(200, "success",
                                        {{"minVersion", minVersion}, {"currentVersion", currentVersion},
                                         {"info", "Faster quotes"}, {"url", "https://example.invalid/store"}});
        });
    }
    static void answerPopupBanners(const Json& banners) {
        broker().on("GET", kBannerPath, [banners](const TestBrokerRequest& request) {
            // Banners of several places share this path and differ by the type parameter. A
            // request with another type, or none, gets an empty list, so only the pop-up check
            // sees the picture.
            return TestBroker::envelope(200, "success",
                                        request.parameter("type") == "INDEX_POPUP" ? banners : Json::array());
        });
    }
    static Json pictureBanner(const std::string& path = "/static/banner-bonus.png") {
        // The inner pairs form one object, so the result is a list of exactly one banner.
        return Json::array({{{"img", broker().url(path)}, {"link", "vexlin://qzr/account/recharge"}}});
    }
    // Turns the loop until a pop-up is on show or nothing is left to run.
    void settle() {
        // Waiting for idle alone would not end while an open pop-up holds back later checks, and
        // waiting for a pop-up alone would not end when no check has anything to show.
        waitFor([] { return manager().isIdle() || !PXMBaseAlertGroup::shared().tasks().empty(); });
        advance(kHomePopupQueueIntegrationTransitionMs);
    }
    // What is handed to the pop-up list, the one on show first.
    static std::vector<std::string> shown() {
        std::vector<std::string> kinds;
        for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
            const auto popup = std::dynamic_pointer_cast<PXMBaseAlertSTVW>(entry);
            // The first cast that succeeds names the pop-up, so the more general PXMAlertVW is
            // tried last. An entry that is no PXMBaseAlertSTVW leaves a null pointer here and ends
            // up as "other".
            if (std::dynamic_pointer_cast<PXMVersionAlertVW>(popup)) {
                kinds.push_back("version");
            } else if (std::dynamic_pointer_cast<PXMMainpageWelcomeAT>(popup)) {
                kinds.push_back("image");
            } else if (std::dynamic_pointer_cast<PXMAlertVW>(popup)) {
                kinds.push_back("reminder");
            } else {
                kinds.push_back("other");
            }
        }
        return kinds;
    }
    static std::shared_ptr<PXMBaseAlertSTVW> front() {
        // Needs a non-empty list, so look at shown() or tasks() first.
        return std::dynamic_pointer_cast<PXMBaseAlertSTVW>(PXMBaseAlertGroup::shared().tasks().front());
    }
    // Closes the pop-up on show the way its first button or close button does.
    void closeFront(std::size_t action = 0) {
        const auto popup = front();
        if (const auto alert = std::dynamic_pointer_cast<PXMAlertVW>(popup)) {
            // The index counts for a PXMAlertVW only; other pop-ups ignore it. The action is
            // captured by value, so it stays alive until the dismissal runs the callback. An
            // action without a block just closes.
            const auto tapped = alert->actions().at(action);
            alert->doDismissAlertAndSheetView([tapped] {
                if (tapped->block()) tapped->block()();
            });
        } else {
            popup->doDismissAlertAndSheetView();
        }
        advance(kHomePopupQueueIntegrationTransitionMs);
        // Lets the next pop-up come up, so a caller can read shown() straight away.
        settle();
    }
    // Runs the queue to its end, closing each pop-up, and names them in order.
    std::vector<std::string> runAll() {
        manager().checkAll();
        std::vector<std::string> order;
        // closeFront settles by itself, so the condition already sees the next pop-up or an empty
        // list. With all three due, the passes record version, reminder and image, and the fourth
        // test of the condition ends the loop. A reminder is closed with action 0, which counts as
        // a decline.
        for (settle(); !PXMBaseAlertGroup::shared().tasks().empty(); closeFront()) {
            EXPECT_EQ(shown().size(), 1u) << "never two pop-ups at once";
            order.push_back(shown().front());
        }
        EXPECT_TRUE(manager().isIdle());
        return order;
    }
    double nowSeconds() { return static_cast<double>(clock().wallMs()) / 1000.0; }
    static void storeReminder(double timeStamp, int count) {
        // Both values are stored as text, the time in seconds: 1000.5 and 2 become "1000.500000"
        // and "2".
        core::UserDefaults::standard().setObject(
            nlohmann::json{{"timeStamp", std::to_string(timeStamp)}, {"count", std::to_string(count)}},
            PXMMainpageAlertManager::kNotificationInfoKey);
    }
    static std::optional<nlohmann::json> reminderRecord() {
        return core::UserDefaults::standard().objectForKey(PXMMainpageAlertManager::kNotificationInfoKey);
    }

    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::NavigationController> navigation_;
};

TEST_F(HomePopupQueueIntegrationTest, PopupsComeOneAfterAnotherInTheOrderOfTheChecks) {
    struct Case {
        const char* name;
        std::string currentVersion;
        Status status;
        bool banner;
        std::vector<std::string> order;
    };
    // The versions also differ in their number of parts: "2" brings the alert although it has one
    // part, while "1.0" does not count as newer. NotDetermined brings no reminder, unlike Denied.
    const Case cases[] = {
        {"all three", "1.0.1", Status::Denied, true, {"version", "reminder", "image"}},
        {"only the image", "1.0.0", Status::Authorized, true, {"image"}},
        {"version and reminder", "2", Status::Denied, false, {"version", "reminder"}},
        {"nothing", "1.0", Status::NotDetermined, false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A reminder declined in an earlier case leaves a fresh record, which would hold back the
        // reminder of a later one.
        core::UserDefaults::standard().removeObjectForKey(PXMMainpageAlertManager::kNotificationInfoKey);
        answerVersion("1.0.0", test.currentVersion);
        core::UserNotificationCenter::current().setAuthorizationStatus(test.status);
        answerPopupBanners(test.banner ? pictureBanner() : Json::array());
        EXPECT_EQ(runAll(), test.order);
    }
}

TEST_F(HomePopupQueueIntegrationTest, AnOpenVersionAlertHoldsBackTheLaterChecks) {
    answerVersion("1.0.0", "1.1");
    answerPopupBanners(pictureBanner());
    manager().checkAll();
    settle();
    ASSERT_EQ(shown(), std::vector<std::string>{"version"});
    const int bannerRequests = static_cast<int>(std::count_if(
        broker().requests().begin(), broker().requests().end(),
        [](const auto& request) { return request.recorded.path == kBannerPath; }));
    // A minute of waiting must neither close the alert nor let the next check through.
    advance(60'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(shown(), std::vector<std::string>{"version"});
    EXPECT_EQ(bannerRequests, 0) << "the image check waits for the version alert to close";
    closeFront();
    // The reminder is skipped because SetUp left notifications authorized.
    EXPECT_EQ(shown(), std::vector<std::string>{"image"});
}

TEST_F(HomePopupQueueIntegrationTest, TheReminderBacksOffTwoFourEightMinutesAfterEachDecline) {
    core::UserNotificationCenter::current().setAuthorizationStatus(Status::Denied);
    struct Case {
        const char* name;
        std::optional<std::pair<double, int>> record;  // seconds ago, declines
        bool reminded;
    };
    // The wait doubles with each decline: 120, 240, then 480 seconds. It has to be exceeded, so
    // one decline exactly 120 seconds ago still shows nothing, and 121 seconds does.
    const Case cases[] = {
        {"no record", std::nullopt, true},
        {"declined once, 2 minutes ago", std::pair{120.0, 1}, false},
        {"declined once, just over 2 minutes ago", std::pair{121.0, 1}, true},
        {"declined twice, 4 minutes ago", std::pair{240.0, 2}, false},
        {"declined twice, just over 4 minutes ago", std::pair{241.0, 2}, true},
        {"declined three times, 7 minutes ago", std::pair{420.0, 3}, false},
        {"declined three times, just over 8 minutes ago", std::pair{481.0, 3}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        core::UserDefaults::standard().removeObjectForKey(PXMMainpageAlertManager::kNotificationInfoKey);
        if (test.record) storeReminder(nowSeconds() - test.record->first, test.record->second);
        // Only this check is started, so version and banners play no part.
        manager().check(PXMHomePopupTypeNotification);
        settle();
        EXPECT_EQ(shown(), test.reminded ? std::vector<std::string>{"reminder"} : std::vector<std::string>{});
        if (test.reminded) {
            // Read before closing, because closeFront moves the clock on by two transitions, 1000
            // ms in all.
            const double checkedAt = nowSeconds();
            closeFront(0);
            const auto record = reminderRecord();
            ASSERT_TRUE(record.has_value());
            // A decline adds one to the stored count, so "1" becomes "2"; without a record it
            // starts at "1".
            EXPECT_EQ((*record)["count"], std::to_string(test.record ? test.record->second + 1 : 1));
            EXPECT_NEAR(std::stod((*record)["timeStamp"].get<std::string>()), checkedAt, 1.0);
        }
    }
}

TEST_F(HomePopupQueueIntegrationTest, ConfirmKeepsTheReminderRecordAndAllowingRemovesIt) {
    // One decline asks for a wait of 120 seconds, so after 1000 the reminder is due again.
    storeReminder(nowSeconds() - 1000, 1);
    core::UserNotificationCenter::current().setAuthorizationStatus(Status::Denied);
    manager().check(PXMHomePopupTypeNotification);
    settle();
    ASSERT_EQ(shown(), std::vector<std::string>{"reminder"});
    // Action 1 is the confirm button. It leaves the count at "1", as only a decline lengthens the
    // wait.
    closeFront(1);
    ASSERT_TRUE(reminderRecord().has_value());
    EXPECT_EQ((*reminderRecord())["count"], "1");

    core::UserNotificationCenter::current().setAuthorizationStatus(Status::Authorized);
    manager().check(PXMHomePopupTypeNotification);
    settle();
    EXPECT_TRUE(shown().empty());
    // With the record gone, a later denial would start again from no record, where the reminder
    // comes at once.
    EXPECT_FALSE(reminderRecord().has_value());
}

TEST_F(HomePopupQueueIntegrationTest, APictureThatFailsOrUnknownTypesShowNothingAndTheQueueMovesOn) {
    answerPopupBanners(pictureBanner("/static/missing.png"));
    // The three are queued without settling in between, so the queue has to get past each one by
    // itself.
    manager().check(0);
    manager().check(PXMHomePopupTypeRedPackage);
    manager().check(6);
    settle();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(manager().isIdle());

    // Now the picture loads, and the two types together give exactly one pop-up.
    answerPopupBanners(pictureBanner());
    manager().check(6);
    manager().check(PXMHomePopupTypeRedPackage);
    settle();
    EXPECT_EQ(shown(), std::vector<std::string>{"image"});
}

// Pop-ups go over a root screen only: while the user is on a pushed screen
// (the sign-in screen) or a presented one, the next waits, and shows once
// the root is back on top.
TEST_F(HomePopupQueueIntegrationTest, PopupsWaitForTheRootScreenToComeBackOnTop) {
    answerVersion("1.0.0", "1.1");
    core::UserNotificationCenter::current().setAuthorizationStatus(Status::Denied);
    const auto root = navigation_->topViewController();
    manager().checkAll();
    settle();
    ASSERT_EQ(shown(), std::vector<std::string>{"version"});
    EXPECT_EQ(front()->controller(), root);

    // The user moves on while the version alert is open, then closes it.
    navigation_->pushViewController(std::make_shared<ui::ViewController>(), false);
    // closeFront is not used here: it settles, and under a pushed screen the queue neither goes
    // idle nor shows anything, so that wait could not be met.
    front()->doDismissAlertAndSheetView();
    advance(kHomePopupQueueIntegrationTransitionMs);
    EXPECT_TRUE(shown().empty()) << "nothing over the pushed screen";
    // The reminder is still pending, not dropped.
    EXPECT_FALSE(manager().isIdle());

    // Back on the root, over which a screen is then presented.
    navigation_->popToRootViewController(false);
    // Presented before the clock moves again, so the queue gets no turn with the bare root on top.
    root->presentViewController(std::make_shared<ui::ViewController>(), false);
    advance(kHomePopupQueueIntegrationTransitionMs);
    EXPECT_TRUE(shown().empty()) << "nothing over the presented screen";

    root->dismissViewController(false);
    advance(kHomePopupQueueIntegrationTransitionMs);
    settle();
    ASSERT_EQ(shown(), std::vector<std::string>{"reminder"});
    EXPECT_EQ(front()->controller(), root);
}

}  // namespace

/*
 * Runs the launched application against a real broker node and checks that order events published
 * there show as banners for the signed-in user, also after the node has been restarted. Each test
 * launches signed out, signs in, waits until the event socket holds the user's topic, and only
 * then publishes. Time runs on two tracks: delays of the client pass when advance() moves the
 * manual clock, while network traffic needs the run loop turned by waitFor() or core::runUntil().
 * The singletons outlive a test, so TearDown signs out and lets late answers land before the next
 * one begins.
 */
#include "RabbitMqTest.h"

#include "AppDelegate.h"
#include "Business/Common/Toast/PXMCommonToastVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/KeyChainManager.h"
#include "Request/PXMNetWorkConfig.h"
#include "SceneDelegate.h"
#include "Util/Socket/PXMMarketClosePositionSocket.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "support/TestBroker.h"

#include "core/Keychain.h"
#include "core/NotificationCenter.h"
#include "core/MemoryKeychainBackend.h"
#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "sdk/FacebookEvents.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "sdk/SocialShare.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kUser = TestBrokerUsers::kSampleUserId;
constexpr const char* kOtherUser = TestBrokerUsers::kOtherUserId;
// The time one published event gets to show before the next try. With kEventPublishTries at 20,
// publishUntilShown() gives up after about 20 * 200 = 4000 ms.
constexpr int64_t kEventQuietMs = 200;
constexpr int kEventPublishTries = 20;

// The content is the same in every event, which is why a test can compare a banner's subtitle with
// "Ticket 42"; events are told apart by their title.
std::string eventBody(const std::string& type, const std::string& title, const std::string& link) {
    return nlohmann::ordered_json{{"type", type}, {"title", title}, {"content", "Ticket 42"}, {"link", link}}.dump();
}

// The application launched with the node as its socket base URL: its start
// opens the order event socket there, which follows the signed-in user.
class RabbitMqOrderEventsTest : public RabbitMqTest {
protected:
    void SetUp() override {
        RabbitMqTest::SetUp();
        // A skip or a fatal failure in the base SetUp() ends only that function, so both have to
        // be asked for here. Without this line a run without the node package would go on to
        // broker(), which has no object to return then.
        if (IsSkipped() || HasFatalFailure()) return;
        broker().reset();
        // A new keychain in memory for each test, so a token stored by one test is not found by
        // the next.
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
        PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        liveChat_ = sdk::LiveChatStandIn::install();
        push_ = sdk::PushMessagingStandIn::install();
        facebook_ = sdk::FacebookEventsStandIn::install();
        social_ = sdk::SocialShareStandIn::install();
        // Reports each link as opened without going anywhere, so no route leads out of the test.
        AppDelegate::setRouteOpener([](const std::string&, bool) { return true; });
        PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
        // Set last, because GoogleTest calls TearDown() even after a skipped or failed SetUp();
        // the flag tells it whether there is anything to undo.
        prepared_ = true;
    }
    void TearDown() override {
        if (prepared_) {
            if (appDelegate_) {
                PXMMarketSocketTestAccess::forgetConnection(PXMMarketSocket::sharedInstance());
                // The sign-out has to come before the clock is moved, since the delay of the event
                // socket starts with the change of login.
                if (session().isLogin()) session().logout();
                // The event socket closes its connection a second after the sign-out.
                advance(PXMMarketClosePositionSocket::kLoginChangeDelayMs);
                // A change of user fetches the welcome bonus again: its answer lands here.
                bool fetched = false;
                PXMBonusInfoManager::sharedManager().getBonusWithCompletion([&fetched] { fetched = true; });
                waitFor([&fetched] { return fetched; });
            }
            AppDelegate::setRouteOpener({});
            ui::Application::shared().setDelegate(nullptr);
            PXMMetaTraderACTManager::shardManager().reset();
            // Drained while appDelegate_ is still held, so work already queued on the main loop
            // runs before the delegate is released here.
            core::RunLoop::main().drain();
            appDelegate_.reset();
            net::Reachability::shared().setStatusForTesting(std::nullopt);
            PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
            core::Keychain::setShared(nullptr);
        }
        RabbitMqTest::TearDown();
    }

    void launchSignedOut() {
        // The stored token is deleted before the relaunch and the launch, so that the application
        // does not start with a user left in the keychain.
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        PXMUserManagerTestAccess::relaunch();
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        scene_.sceneWillConnect();
    }

    // Signs the user in and waits until every unread question of the
    // sign-in has been answered (each answer is posted twice), so that no
    // answer of the sign-in meets an event of the test.
    void signInAs(const std::string& userId) {
        int posts = 0;
        // Registered before updateToken(), so the answers to the very first questions are counted
        // as well.
        const auto token = core::NotificationCenter::defaultCenter().addObserver(
            PXMClosePositionUnreadManager::kClosePositionChangedNotification, nullptr,
            [&posts](const core::Notification&) { ++posts; });
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] { return session().user() && session().user()->userId == userId; });
        // The socket follows a sign-in a second later.
        advance(PXMMarketClosePositionSocket::kLoginChangeDelayMs);
        // The number of questions is counted afresh on each turn, so one that arrives late raises
        // the bar: with 2 asked, 4 posts are needed. The check for asked > 0 keeps the wait from
        // ending before the first question, when 0 >= 0 would already hold.
        waitFor([&] {
            const int asked = unreadQuestions();
            return asked > 0 && posts >= 2 * asked;
        });
    }
    // Counts what the broker has received, so a question still on its way is not included yet.
    static int unreadQuestions() {
        const auto& requests = broker().requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.recorded.path == "/trade/query/closePosition/unread";
        }));
    }

    // Shows the client's side only: the socket is connected and its task list names the topic.
    // That the node has bound the topic does not follow from it, so publishing once after this
    // holds may not be enough. A topic listed on a dropped connection does not count.
    static bool eventSocketHolds(const std::string& topic) {
        const auto& socket = PXMMarketClosePositionSocket::sharedInstance().webSocket();
        if (!socket || !socket->connected()) return false;
        const auto& tasks = socket->subTaskArray();
        return std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) { return task.topic() == topic; });
    }

    // The banners on the key window, oldest first.
    static std::vector<std::shared_ptr<PXMCommonToastVW>> banners() {
        std::vector<std::shared_ptr<PXMCommonToastVW>> found;
        const auto window = ui::Application::shared().keyWindow();
        if (!window) return found;
        for (const auto& view : window->view()->subviews()) {
            // The cast gives null for views of other types on the window, which are passed over.
            if (auto banner = std::dynamic_pointer_cast<PXMCommonToastVW>(view)) found.push_back(std::move(banner));
        }
        return found;
    }
    // A banner still on the window from an earlier event matches too, so an event whose arrival is
    // to be proved needs a title of its own.
    static bool showsBanner(const std::string& title) {
        const auto shown = banners();
        return std::any_of(shown.begin(), shown.end(), [&](const auto& banner) { return banner->title() == title; });
    }

    // The node binds the topic once it has read the socket's SUBSCRIBE, which
    // nobody waits for: publishes until the first event shows.
    void publishUntilShown(const std::string& topic, const std::string& body, const std::string& title) {
        // The title must not be on the window yet, or the loop publishes nothing and the check
        // passes at once. An event may go out more than once and leave several banners with the
        // same title, so callers look at the newest banner or at the growth of the count, not at a
        // fixed number.
        for (int tries = 0; tries < kEventPublishTries && !showsBanner(title); ++tries) {
            ASSERT_TRUE(node().publish(topic, body));
            core::runUntil([&] { return showsBanner(title); }, kEventQuietMs);
        }
        ASSERT_TRUE(showsBanner(title)) << title;
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }

    std::shared_ptr<sdk::LiveChatStandIn> liveChat_;
    std::shared_ptr<sdk::PushMessagingStandIn> push_;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook_;
    std::shared_ptr<sdk::SocialShareStandIn> social_;
    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
    bool prepared_ = false;
};

TEST_F(RabbitMqOrderEventsTest, AnEventPublishedOnTheBrokerShowsAsTheSignedInUsersBanner) {
    launchSignedOut();
    signInAs(kUser);
    const std::string topic = PXMMarketClosePositionSocket::kTopicPrefix + std::string(kUser);
    waitFor([&] { return eventSocketHolds(topic); });

    publishUntilShown(topic, eventBody("TP", "Take profit", "vexlin://qzr/trade/history"), "Take profit");
    auto banner = banners().back();
    EXPECT_EQ(banner->style(), PXMToastStyleStopLossTakeProfit);
    EXPECT_EQ(banner->subtitle(), "Ticket 42");
    // The block is present for this link and absent for the https link further down; the two
    // checks together show that the link decides.
    EXPECT_TRUE(banner->block());
    // SetUp() cleared this flag and signInAs() waited for the answers of the sign-in, so a late
    // one cannot overwrite what the event has set.
    EXPECT_TRUE(PXMClosePositionUnreadManager::sharedManager().haveUnread());

    // Another user's event stays on their topic; a foreign link opens nothing.
    const std::size_t before = banners().size();
    const std::string otherTopic = PXMMarketClosePositionSocket::kTopicPrefix + std::string(kOtherUser);
    // Goes out before the margin call, so it has had its chance to show by the time that banner is
    // seen. The wait for exactly before + 1 leaves no room for a second banner.
    ASSERT_TRUE(node().publish(otherTopic, eventBody("STOP_OUT", "Not yours", "")));
    ASSERT_TRUE(node().publish(topic, eventBody("MARGIN_CALL", "Margin call", "https://elsewhere.test/pay")));
    waitFor([&] { return banners().size() == before + 1; });
    banner = banners().back();
    EXPECT_EQ(banner->title(), "Margin call");
    EXPECT_EQ(banner->style(), PXMToastStyleMarginCall);
    EXPECT_FALSE(banner->block());
    EXPECT_FALSE(showsBanner("Not yours"));
}

TEST_F(RabbitMqOrderEventsTest, AfterABrokerRestartTheEventSocketSubscribesAgainAndEventsShow) {
    launchSignedOut();
    signInAs(kUser);
    const std::string topic = PXMMarketClosePositionSocket::kTopicPrefix + std::string(kUser);
    waitFor([&] { return eventSocketHolds(topic); });
    publishUntilShown(topic, eventBody("SL", "Stop loss", ""), "Stop loss");

    node().stop();
    // Waits until the client has noticed the loss. Otherwise eventSocketHolds() could still be
    // true for the old connection, and the loop below would end without any reconnection.
    waitFor([&] { return !PXMMarketClosePositionSocket::sharedInstance().webSocket()->connected(); });
    const auto failure = node().start();
    ASSERT_FALSE(failure) << *failure;
    // The back-off waits at most 16 seconds between attempts.
    for (int second = 0; second < 60 && !eventSocketHolds(topic); ++second) {
        // Each pass moves the manual clock by a second, which lets a back-off timer fire, and then
        // gives the real connection up to 200 ms. Sixty passes cover the longest wait of 16
        // seconds three times over.
        advance(1000);
        core::runUntil([&] { return eventSocketHolds(topic); }, kEventQuietMs);
    }
    ASSERT_TRUE(eventSocketHolds(topic));
    // Uses another title than before the restart, because the "Stop loss" banner may still be on
    // the window and would satisfy the check.
    publishUntilShown(topic, eventBody("STOP_OUT", "Stop out", ""), "Stop out");
    EXPECT_EQ(banners().back()->style(), PXMToastStyleStopOut);
}

}  // namespace

/*
 * Exercises the shared user manager: the token and where it is stored, the user record, the unread
 * counters and the keys built per user. Since one manager serves all these tests, the fixture
 * gives each test an empty in-memory keychain and signs out afterwards. Changes of sign-in and
 * record are observed through notifications, and counter changes through delegates, whose calls
 * are counted after the main run loop has been drained.
 */
#include "Business/User/Manager/PXMUserManager.h"

#include "Extension/NSString+Common.h"
#include "Info/KeyChainManager.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "sdk/LiveChat.h"
#include "support/ManualClockTest.h"
#include "support/PXMUserManagerTestAccess.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Json = nlohmann::ordered_json;

class PXMUserManagerTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        // A new in-memory keychain for each test keeps tokens out of the system's own store and
        // stops one test's token from reaching the next.
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
        core::UserDefaults::standard().removeObjectForKey(PXMUserManager::kUserToken);
    }
    void TearDown() override {
        // Sign-out removes the stored token, so it runs while the in-memory keychain is still in
        // place. Draining then runs what is queued on the main loop before the keychain is taken
        // away.
        manager.logout();
        core::RunLoop::main().drain();
        core::Keychain::setShared(nullptr);
        ManualClockTest::TearDown();
    }

    // The id is fixed and only the phone varies, so two records made here differ in that one field
    // or not at all.
    static std::shared_ptr<const PXMUserDTO> userWithPhone(const char* mobile) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "u-1";
        user->mobile = mobile;
        return user;
    }

    PXMUserManager& manager = PXMUserManager::sharedManager();
};

TEST_F(PXMUserManagerTest, TheUserRecordLastsUntilSignOut) {
    manager.logout();
    EXPECT_EQ(manager.user(), nullptr) << "signed out: no record";

    manager.updateToken("session");
    manager.updateUserInfo(userWithPhone("86-13800001111"));
    ASSERT_NE(manager.user(), nullptr);
    EXPECT_EQ(manager.user()->mobile, "86-13800001111");

    // A newer record replaces the old one.
    manager.updateUserInfo(userWithPhone("86-13900002222"));
    EXPECT_EQ(manager.user()->mobile, "86-13900002222");

    // Listeners of the sign-out already find the record gone.
    bool recordGoneWhenTold = false;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        [&](const core::Notification&) { recordGoneWhenTold = manager.user() == nullptr; });
    manager.logout();
    // The flag starts as false, so this also fails if no notification came. The run loop is not
    // drained in between, so the notification has to be posted within logout().
    EXPECT_TRUE(recordGoneWhenTold);
    EXPECT_FALSE(manager.isLogin());
    EXPECT_EQ(manager.user(), nullptr);
}

// Screens redraw on kUserInfoChangeNotification, so it comes with every
// change of the record and with nothing else.
TEST_F(PXMUserManagerTest, TheRecordChangeIsPostedOnlyWhenTheRecordDiffers) {
    struct Step {
        const char* name;
        std::shared_ptr<const PXMUserDTO> record;
        bool posted;
    };
    const auto first = userWithPhone("86-13800001111");
    // The order matters, because each step is compared with the record the step before left
    // behind.
    const Step steps[] = {
        {"none while none is held", nullptr, false},
        {"the first record", first, true},
        {"the same record again", first, false},
        {"a copy with the same fields", userWithPhone("86-13800001111"), false},
        {"another phone", userWithPhone("86-13900002222"), true},
        {"the record removed", nullptr, true},
    };
    manager.updateToken("session");
    // Clearing the record before the observer is added gives the steps a known start and keeps
    // this call out of the count.
    manager.updateUserInfo(nullptr);
    int posts = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr, [&posts](const core::Notification&) { ++posts; });
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = posts;
        manager.updateUserInfo(step.record);
        EXPECT_EQ(posts - before, step.posted ? 1 : 0);
        // This compares pointers, not contents. After the copy with the same fields the manager
        // must hold the new object, although nothing was posted for it.
        EXPECT_EQ(manager.user(), step.record);
    }
}

// Where a launch finds the token: the keychain first, else (once) the user
// defaults of an older installation, which then leave the clear text.
TEST_F(PXMUserManagerTest, ALaunchResumesFromTheKeychainAndMovesAnOlderTokenIntoItOnce) {
    struct Case {
        const char* name;
        std::optional<std::string> keychain;
        std::optional<std::string> defaults;
        std::optional<std::string> expectedToken;
    };
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt},
        {"keychain only", "kc-token", std::nullopt, "kc-token"},
        {"defaults only: moved", std::nullopt, "old-token", "old-token"},
        {"both: the keychain wins", "kc-token", "old-token", "kc-token"},
        {"empty text in the defaults", std::nullopt, "", std::nullopt},
    };
    auto& defaults = core::UserDefaults::standard();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Both stores are emptied for each case, since the relaunches of the case before may have
        // left a token in either.
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        defaults.removeObjectForKey(PXMUserManager::kUserToken);
        if (each.keychain) KeyChainManager::save(PXMUserManager::kUserToken, *each.keychain);
        if (each.defaults) defaults.setString(*each.defaults, PXMUserManager::kUserToken);
        bool posted = false;
        const auto observer = core::NotificationCenter::defaultCenter().addObserver(
            PXMUserManager::kUserLoginStateChangeNotification, nullptr,
            [&](const core::Notification&) { posted = true; });

        // The stores are filled and the observer is in place before this call, so a sign-in change
        // posted during the launch would be caught.
        PXMUserManagerTestAccess::relaunch();

        EXPECT_EQ(manager.token(), each.expectedToken);
        EXPECT_EQ(manager.isLogin(), each.expectedToken.has_value());
        // In the moved case the keychain now holds "old-token". When both stores had one, it still
        // holds "kc-token" and the older text is dropped unused.
        EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), each.expectedToken);
        if (each.expectedToken) {
            EXPECT_EQ(defaults.stringForKey(PXMUserManager::kUserToken), std::nullopt) << "no clear text left";
        }
        EXPECT_FALSE(posted) << "resuming is no change of sign-in";

        // A second launch reads the keychain alone.
        defaults.removeObjectForKey(PXMUserManager::kUserToken);
        // With the defaults emptied, "old-token" can come back only if the first launch really
        // saved it in the keychain.
        PXMUserManagerTestAccess::relaunch();
        EXPECT_EQ(manager.token(), each.expectedToken);
    }
}

TEST_F(PXMUserManagerTest, OnlyATextIsTakenAsAToken) {
    manager.logout();
    // The object and the array each contain a text, but it is not dug out. Null and empty text
    // count as no token too, and nothing may reach the keychain in any of these cases.
    for (const Json& value : {Json(42), Json::object({{"token", "t"}}), Json(), Json::array({"t"}), Json("")}) {
        SCOPED_TRACE(value.dump());
        manager.onUpdateToken(value);
        EXPECT_FALSE(manager.isLogin());
        EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), std::nullopt);
    }
    manager.onUpdateToken(Json("fresh"));
    EXPECT_EQ(manager.token(), "fresh");
    EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), "fresh");
}

TEST_F(PXMUserManagerTest, SignOutZeroesEveryCounterAndForgetsTheStoredToken) {
    manager.updateToken("session");
    core::UserDefaults::standard().setBool(true, PXMUserManager::kSetEmailOrMobileBadgeKey);
    // Every value is above zero, so a counter that sign-out left alone would show up in the sum
    // below.
    manager.updateCounters({1, 2, 1, 4, 5});
    struct Listener : PXMUserManagerDelegate {
        int calls = 0;
        void userManagerOnUnReadMessageCountChanged() override { ++calls; }
    };
    const auto listener = std::make_shared<Listener>();
    manager.addDelegate(listener);
    // Calls still queued from updateCounters are delivered first and then wiped from the count, so
    // that only those caused by the sign-out remain.
    core::RunLoop::main().drain();
    listener->calls = 0;

    manager.logout();
    core::RunLoop::main().drain();

    const auto& counters = manager.counters();
    EXPECT_EQ(counters.unReadMessageCount + counters.unReadNoticeCount + counters.unReceivedCouponsCount +
                  counters.unCompletedTest + counters.unReadServiceCount,
              0)
        << "no badge of the previous user is left";
    // Listeners are told once for the whole sign-out, not once for each counter that drops to
    // zero.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), std::nullopt);
    EXPECT_FALSE(core::UserDefaults::standard().objectForKey(PXMUserManager::kSetEmailOrMobileBadgeKey).has_value());
    // The manager outlives this test, so the local listener is taken off its list before going out
    // of scope.
    manager.removeDelegate(listener.get());
}

TEST_F(PXMUserManagerTest, AnUnreadCheckTakesTheChatsOwnCountAndTellsTheListeners) {
    const auto chat = sdk::LiveChatStandIn::install();
    // The count is set before the listener is added, so the one call expected below belongs to the
    // check itself.
    chat->setUnreadMessagesCount(3);
    struct Listener : PXMUserManagerDelegate {
        int calls = 0;
        void userManagerOnUnReadMessageCountChanged() override { ++calls; }
    };
    const auto listener = std::make_shared<Listener>();
    manager.addDelegate(listener);

    manager.checkHasUnReadMessageAndNotice();
    core::RunLoop::main().drain();

    EXPECT_EQ(manager.unReadServiceCount(), 3);
    EXPECT_EQ(listener->calls, 1);
    manager.removeDelegate(listener.get());
    // The installed chat is shared by the whole process, so it is removed again for the tests that
    // follow.
    sdk::LiveChat::install(nullptr);
}

TEST_F(PXMUserManagerTest, ARefreshWhileSignedOutAnswersNoneAtOnce) {
    manager.logout();
    // An empty optional tells "never called" apart from "called with false". Likewise hadRecord
    // starts as true, so it turns false only if the block ran and got no user. Without a drain of
    // the run loop, the answer has to arrive inside the call.
    std::optional<bool> success;
    bool hadRecord = true;
    PXMUserManager::updateUserInfoOnCompletionBlock([&](std::shared_ptr<const PXMUserDTO> user, bool ok) {
        success = ok;
        hadRecord = user != nullptr;
    });
    ASSERT_TRUE(success.has_value()) << "before returning";
    EXPECT_FALSE(*success);
    EXPECT_FALSE(hadRecord);
}

// The suffix is the user's id only when a record with an id is held. Signed out, signed in without
// a record, and a record without an id all share the UNLOGIN suffix. Sign-out switches the keys
// back at once.
TEST_F(PXMUserManagerTest, PerUserKeysNameTheSignedInUserOrUnlogin) {
    manager.logout();
    EXPECT_EQ(JoinUserIDAfterLastCharacter("kVipKey"), "kVipKey_UNLOGIN");
    manager.updateToken("session");
    EXPECT_EQ(JoinUserIDAfterLastCharacter("kVipKey"), "kVipKey_UNLOGIN") << "signed in, record not yet known";
    auto withoutId = std::make_shared<PXMUserDTO>();
    manager.updateUserInfo(withoutId);
    EXPECT_EQ(JoinUserIDAfterLastCharacter("kVipKey"), "kVipKey_UNLOGIN");
    manager.updateUserInfo(userWithPhone("1"));
    EXPECT_EQ(JoinUserIDAfterLastCharacter("kVipKey"), "kVipKey_u-1");
    // An empty key is not treated specially: the underscore and the id are still appended.
    EXPECT_EQ(JoinUserIDAfterLastCharacter(""), "_u-1");
    manager.logout();
    EXPECT_EQ(JoinUserIDAfterLastCharacter("kRegisterSuccessTimeKey"), "kRegisterSuccessTimeKey_UNLOGIN");
}

}  // namespace

// The built developer client started one time after another on one home,
// with its secrets in a real Secret Service: gnome-keyring on a session bus
// of its own, which tests/support/with-secret-service starts for this suite
// alone (ctest's signed_in_across_starts). Anywhere else it is skipped, so
// that no test writes into a person's own keyring. The broker lives through
// all the starts, as a real one does, and renews the session's token at each
// start, revoking the one it renewed.
#include "Business/Other/Test/PXMDeveloperSignIn.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMKeychainCache.h"
#include "DeveloperClientRun.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LocalBrokerSettings.h"
#include "support/TemporaryFolder.h"
#include "support/TestBroker.h"
#include "support/TestBrokerSettings.h"
#include "support/TestBrokerUsers.h"

#include "core/RunLoop.h"
#include "core/SecretServiceKeychainBackend.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using developer_run::holds;

constexpr const char* kMeTab = "vexlin://qzr/app/main?tab=mine";
constexpr const char* kTradeTab = "vexlin://qzr/app/main?tab=trade";
constexpr const char* kSignInPath = "/user/auth/login";
constexpr const char* kRenewalPath = "/user/auth/token/refresh";
// Long enough for every start-up request to go out before the renewal answers.
constexpr int64_t kLateRenewalMs = 1500;
constexpr const char* kSampleUserName = "Sample Trader";
constexpr int64_t kKeyringWaitMs = 10000;
constexpr const char* kRenewalRefusedLine = "token refresh refused";

class SignInAcrossStartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VEXLIN_SECRET_SERVICE_TESTS")) {
            GTEST_SKIP() << "runs only under tests/support/with-secret-service, against a keyring of its own";
        }
        const auto bundleSettings = std::filesystem::path(VEXLIN_SOURCE_DIR) / "resources" / "settings.json";
        forgetStoredSecrets();
        broker_ = std::make_unique<TestBroker>(TestBrokerSettings::fromFile(bundleSettings).keyTable);
        writeLocalBrokerSettings(settings(), broker_->port());
        writeDeclinedNotificationReminder(folder_.path() / "config");
    }

    // The suite's tests share the keyring: each begins with none of the
    // client's secrets in it, as on a new device.
    static void forgetStoredSecrets() {
        core::SecretServiceKeychainBackend store;
        std::optional<core::KeychainBackend::Items> items;
        bool loaded = false;
        store.loadAll([&](std::optional<core::KeychainBackend::Items> found) {
            items = std::move(found);
            loaded = true;
        });
        ASSERT_TRUE(core::runUntil([&] { return loaded; }, kKeyringWaitMs));
        ASSERT_TRUE(items.has_value()) << "the keyring could not be read";
        size_t removed = 0;
        for (const auto& [item, secret] : *items) {
            store.remove(item.first, item.second, [&removed](bool) { ++removed; });
        }
        ASSERT_TRUE(core::runUntil([&] { return removed == items->size(); }, kKeyringWaitMs));
    }

    // One start of the client on the home, opening the Me tab, with more
    // environment before it; answers the texts the tab shows once settled.
    std::vector<std::string> start(const std::string& name, const std::string& environment = "",
                                   const char* link = kMeTab) {
        return developer_run::shownTextsAfterOpening(folder_.path(), settings(), link, name, environment);
    }
    std::vector<std::string> signIn() {
        return start("signed-in", std::string(PXMDeveloperSignIn::kEnvironmentName) + "='" +
                                      TestBrokerUsers::kSampleMobile + ":" + TestBrokerUsers::kSamplePassword + "' ");
    }

    // The tokens the requests to path since the request numbered from were sent with.
    std::vector<std::string> tokensSentTo(const std::string& path, size_t from) const {
        std::vector<std::string> tokens;
        const auto& requests = broker_->requests();
        for (size_t index = from; index < requests.size(); ++index) {
            if (requests[index].recorded.path != path) continue;
            tokens.push_back(requests[index].recorded.header("Authorization").value_or(""));
        }
        return tokens;
    }
    size_t requestsSoFar() const { return broker_->requests().size(); }
    // The broker ends the session at the next start, refusing its renewal;
    // answers how to give the renewal back.
    TestBroker::Handler refuseTheRenewal(const std::function<void()>& whenAsked = {}) {
        auto renewal = broker_->handler("PUT", kRenewalPath);
        broker_->on("PUT", kRenewalPath, [whenAsked](const TestBrokerRequest&) {
            if (whenAsked) whenAsked();
            return TestBroker::envelope(402, "Please sign in again");
        });
        return renewal;
    }
    // Signs in, then starts the client in a window as the broker ends the
    // session, and stops it with signal as it signs out.
    void signOutInAWindowStoppedBy(int signal) {
        ASSERT_TRUE(holds(signIn(), kSampleUserName));
        const auto renewal = refuseTheRenewal();
        const auto log = folder_.path() / "window-signed-out.txt";
        // What the window's libraries hold at the end is no leak of the
        // client's, and would end a sanitized run with a failure of its own.
        const pid_t client = developer_run::startClient(folder_.path(), settings(), "",
                                                        folder_.path() / "window-output.txt", log,
                                                        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ");
        bool ended = false;
        developer_run::waitForEnd(client, log, [&] {
            if (ended || developer_run::fileText(log).find(kRenewalRefusedLine) == std::string::npos) return;
            ended = true;
            kill(client, signal);
        });
        ASSERT_TRUE(ended) << "the client never signed out";
        expectTheNextStartSignedOut(renewal);
    }
    // The next start after a sign-out: signed out, whatever happened to the last one.
    void expectTheNextStartSignedOut(const TestBroker::Handler& renewal) {
        broker_->on("PUT", kRenewalPath, renewal);
        const auto shown = start("after-sign-out");
        EXPECT_TRUE(holds(shown, "Log in")) << ::testing::PrintToString(shown);
        EXPECT_FALSE(holds(shown, kSampleUserName)) << ::testing::PrintToString(shown);
    }
    std::filesystem::path settings() const { return folder_.path() / "settings.json"; }

    TemporaryFolder folder_;
    std::unique_ptr<TestBroker> broker_;
};

TEST_F(SignInAcrossStartsTest, ASignInIsKeptThroughEveryLaterStart) {
    const auto first = signIn();
    EXPECT_TRUE(holds(first, kSampleUserName)) << ::testing::PrintToString(first);
    ASSERT_EQ(tokensSentTo(kSignInPath, 0).size(), 1u);

    std::vector<std::string> renewedWith;
    for (int restart = 1; restart <= 3; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        const size_t before = requestsSoFar();
        const auto shown = start("restart-" + std::to_string(restart));
        EXPECT_TRUE(holds(shown, kSampleUserName)) << ::testing::PrintToString(shown);
        EXPECT_FALSE(holds(shown, "Log in")) << ::testing::PrintToString(shown);
        EXPECT_TRUE(tokensSentTo(kSignInPath, before).empty()) << "no new sign-in";
        // Each start renews the token the last one was given: one it renewed
        // already the broker has revoked, and would sign the user out.
        const auto renewals = tokensSentTo(kRenewalPath, before);
        ASSERT_EQ(renewals.size(), 1u);
        EXPECT_TRUE(renewals.front().starts_with("Bearer tok-")) << renewals.front();
        EXPECT_EQ(std::count(renewedWith.begin(), renewedWith.end(), renewals.front()), 0);
        renewedWith.push_back(renewals.front());
    }
}

// With nothing cached, every start-up request meets the renewal, which
// retires the token they carry: the Trade and Me tabs still show the
// trader's own live account and positions, as the broker gives them, not
// the offer to open an account. The renewal answers late, as a busy broker
// does, so that the start's requests go out while it runs, are refused for
// the retired token and must go again once it has answered.
TEST_F(SignInAcrossStartsTest, AStartWithNothingCachedShowsTheTradersOwnAccounts) {
    struct Case {
        const char* link;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {kTradeTab, {"EURUSD 0.1 Lots", "XAUUSD 0.01 Lots"}},
        {kMeTab, {kSampleUserName, "LIVE", "trusted"}},
    };
    const auto first = signIn();
    ASSERT_TRUE(holds(first, kSampleUserName)) << ::testing::PrintToString(first);
    const auto renewal = broker_->handler("PUT", kRenewalPath);
    broker_->on("PUT", kRenewalPath, [renewal](const TestBrokerRequest& request) {
        TestAnswer late = renewal(request);
        late.delayMs = kLateRenewalMs;
        return late;
    });
    int restart = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.link);
        std::filesystem::remove_all(folder_.path() / "cache");
        const auto shown = start("empty-cache-" + std::to_string(++restart), "", each.link);
        for (const char* offer : {"Open a live account", "Open demo account"}) {
            EXPECT_FALSE(holds(shown, offer)) << ::testing::PrintToString(shown);
        }
        for (const auto& text : each.shown) EXPECT_TRUE(holds(shown, text)) << text;
    }
}

// The broker ends the session at a start, and the client is ended the
// moment it has signed out: the next start is signed out all the same.
TEST_F(SignInAcrossStartsTest, ASignOutHoldsWhenTheClientEndsAtOnce) {
    ASSERT_TRUE(holds(signIn(), kSampleUserName));
    const auto renewal = refuseTheRenewal();
    const size_t before = requestsSoFar();
    const auto log = folder_.path() / "signed-out.txt";
    const pid_t client = developer_run::startClient(folder_.path(), settings(), "--headless",
                                                    folder_.path() / "signed-out-output.txt", log);
    // The client says so as the refusal signs it out, in the same turn of
    // its loop: it ends at its next turn.
    bool ended = false;
    developer_run::waitForEnd(client, log, [&] {
        if (ended || developer_run::fileText(log).find(kRenewalRefusedLine) == std::string::npos) return;
        ended = true;
        kill(client, SIGTERM);
    });
    ASSERT_TRUE(ended) << "the client never signed out";
    EXPECT_EQ(tokensSentTo(kRenewalPath, before).size(), 1u);
    expectTheNextStartSignedOut(renewal);
}

// The same in a window, stopped by Ctrl-C in its terminal or by the session:
// the window closes, the client ends well, and its writes arrive.
TEST_F(SignInAcrossStartsTest, ASignOutHoldsWhenAWindowIsStoppedAtOnce) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    signOutInAWindowStoppedBy(SIGTERM);
}

TEST_F(SignInAcrossStartsTest, ASignOutHoldsWhenAWindowIsInterruptedAtOnce) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    signOutInAWindowStoppedBy(SIGINT);
}

// The client killed outright (no end of its own, no writes finished) once
// the first of the sign-out's writes has reached the keyring: that one was
// the token's, so the next start is signed out, though the user's other
// items may outlive it. The client is let run a fraction of a millisecond at
// a time, and the keyring looked at between, so that it is killed with at
// most one more call to the keyring on its way.
TEST_F(SignInAcrossStartsTest, ASignOutKilledAfterItsFirstWriteStartsSignedOut) {
    ASSERT_TRUE(holds(signIn(), kSampleUserName));
    // The user's own items, which the sign-out removes after the token.
    core::SecretServiceKeychainBackend store;
    size_t stored = 0;
    for (const char* name : PXMKeychainCache::kUserItems) {
        const std::string item = std::string(R"({"owner":")") + TestBrokerUsers::kSampleUserId + R"(","value":"x"})";
        store.store(name, name, item, [&stored](bool succeeded) { stored += succeeded ? 1 : 0; });
    }
    ASSERT_TRUE(core::runUntil([&] { return stored == PXMKeychainCache::kUserItems.size(); }, kKeyringWaitMs));
    const auto signOutItems = [] {
        std::vector<std::pair<std::string, std::string>> names = {
            {PXMUserManager::kUserToken, PXMUserManager::kUserToken}};
        for (const char* name : PXMKeychainCache::kUserItems) names.emplace_back(name, name);
        return names;
    }();
    const auto itemsLeft = [&store, &signOutItems] {
        std::optional<core::KeychainBackend::Items> items;
        bool loaded = false;
        store.loadAll([&](std::optional<core::KeychainBackend::Items> found) {
            items = std::move(found);
            loaded = true;
        });
        EXPECT_TRUE(core::runUntil([&] { return loaded; }, kKeyringWaitMs));
        size_t left = 0;
        for (const auto& name : signOutItems) left += items && items->contains(name) ? 1 : 0;
        return left;
    };
    ASSERT_EQ(itemsLeft(), signOutItems.size());

    pid_t client = 0;
    bool stopped = false;
    const auto renewal = refuseTheRenewal([&] {
        // Held before the refusal reaches it.
        kill(client, SIGSTOP);
        stopped = true;
    });
    const auto log = folder_.path() / "killed.txt";
    client = developer_run::startClient(folder_.path(), settings(), "--headless", folder_.path() / "killed-output.txt",
                                        log);
    bool killed = false;
    int status = 0;
    const int64_t endMs = core::RunLoop::main().nowMs() + developer_run::kClientMs;
    while (!killed && core::RunLoop::main().nowMs() < endMs && waitpid(client, &status, WNOHANG) == 0) {
        core::runUntil([] { return false; }, 2);
        if (!stopped) continue;
        if (itemsLeft() < signOutItems.size()) {
            kill(client, SIGKILL);
            killed = true;
            break;
        }
        kill(client, SIGCONT);
        usleep(200);
        kill(client, SIGSTOP);
    }
    if (!killed) kill(client, SIGKILL);
    waitpid(client, &status, 0);
    ASSERT_TRUE(killed) << developer_run::fileText(log);
    // A call already on its way lands.
    core::runUntil([] { return false; }, 500);
    expectTheNextStartSignedOut(renewal);
}

}  // namespace

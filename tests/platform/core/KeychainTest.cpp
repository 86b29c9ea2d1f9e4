/*
 * Tests core::Keychain over three kinds of store: one in memory, one scripted by the test, and the
 * Secret Service, both unreachable and real. The fixtures build on one another: the base one
 * captures log lines, the next adds a manual clock and a scripted store, and the last two add a
 * bus address or a private keyring. A test usually hands a backend to a Keychain, writes through
 * it, and compares what the keychain shows with what the store was asked to do and ended up
 * holding. Log sink, main run loop and bus address are shared by the whole process, so TearDown
 * puts them back, and work left on the loop is drained while the sink is still in place.
 */
#include "core/Keychain.h"

#include "core/Log.h"
#include "core/Clock.h"
#include "core/MemoryKeychainBackend.h"
#include "core/RunLoop.h"
#include "core/SecretServiceKeychainBackend.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using core::Keychain;
using core::KeychainBackend;

class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages arrive as views, so each is copied. A warning lands in both lists, which lets a
        // test count warnings alone and still search everything that was logged.
        core::Log::setSink([this](core::LogLevel level, std::string_view, std::string_view message) {
            logLines_.emplace_back(message);
            if (level == core::LogLevel::Warning) warningLines_.emplace_back(message);
        });
    }
    // The sink captures this fixture and has to be gone before the fixture is, or a line logged
    // later would be written into destroyed vectors.
    void TearDown() override { core::Log::setSink({}); }

    // Finds the text anywhere in a line of any level, so it serves both to demand a mention and to
    // show that a secret got into no line at all.
    bool logMentions(const std::string& text) const {
        for (const auto& line : logLines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Made afresh for each test, so no item is carried from one to the next. The derived fixtures
    // inherit it, but their tests build a Keychain of their own over another backend.
    Keychain keychain_{std::make_unique<core::MemoryKeychainBackend>()};
    std::vector<std::string> logLines_;
    std::vector<std::string> warningLines_;
};

TEST_F(KeychainTest, SetOverwriteGetAndDelete) {
    EXPECT_EQ(keychain_.secret("session", "token"), std::nullopt);

    EXPECT_TRUE(keychain_.setSecret("session", "token", "s3cret-1"));
    EXPECT_EQ(keychain_.secret("session", "token"), "s3cret-1");

    EXPECT_TRUE(keychain_.setSecret("session", "token", "s2"));
    EXPECT_EQ(keychain_.secret("session", "token"), "s2") << "a shorter secret replaces the whole old one";

    EXPECT_TRUE(keychain_.deleteSecret("session", "token"));
    EXPECT_EQ(keychain_.secret("session", "token"), std::nullopt);
    EXPECT_TRUE(keychain_.deleteSecret("session", "token")) << "deleting a missing item is no failure";
    // Covers the whole life of the first secret: storing, reading, overwriting and deleting it
    // must not quote it in the log.
    EXPECT_FALSE(logMentions("s3cret-1"));
}

TEST_F(KeychainTest, ItemsAreSeparateByServiceAndAccount) {
    struct Item {
        std::string service, account, secret;
    };
    // The pairs collide if a store joins the two names carelessly: "a.b" with "c" and "a" with
    // "b.c" both give "a.b.c". An empty secret must come back as an empty string, not as a missing
    // item. The binary one needs its length spelled out, since the literal starts with a NUL:
    // three odd bytes and the six of " bytes" make 9.
    const std::vector<Item> items = {
        {"device", "device", "identity"},
        {"device", "other", "second account"},
        {"session", "device", "second service"},
        {"a.b", "c", "joined names one way"},
        {"a", "b.c", "joined names the other way"},
        {"empty", "secret", ""},
        {"binary", "secret", std::string("\0\xff\x01 bytes", 9)},
    };
    // Everything is stored before anything is read, so an item that overwrote another shows up as
    // a wrong value for the earlier one.
    for (const auto& item : items) ASSERT_TRUE(keychain_.setSecret(item.service, item.account, item.secret));
    for (const auto& item : items) {
        SCOPED_TRACE(item.service + "/" + item.account);
        EXPECT_EQ(keychain_.secret(item.service, item.account), item.secret);
    }

    // The deleted item shares its service with one of the others and its account with another; a
    // delete that matched on one name alone would take a neighbour with it.
    ASSERT_TRUE(keychain_.deleteSecret("device", "device"));
    EXPECT_EQ(keychain_.secret("device", "device"), std::nullopt);
    EXPECT_EQ(keychain_.secret("device", "other"), "second account");
    EXPECT_EQ(keychain_.secret("session", "device"), "second service");
}

TEST_F(KeychainTest, UnusableNamesAreRefusedWithoutLoggingTheSecret) {
    struct Names {
        std::string service, account;
    };
    // The length 8 keeps the NUL and what follows it in the name; built from the literal alone,
    // the string would stop at "ser" and be a usable name.
    const std::vector<Names> refused = {{"", "account"}, {"service", ""}, {std::string("ser\0vice", 8), "account"}};
    for (const auto& names : refused) {
        // PrintToString writes the NUL as an escape, so a failure shows the whole name.
        SCOPED_TRACE(::testing::PrintToString(names.service) + "/" + names.account);
        EXPECT_FALSE(keychain_.setSecret(names.service, names.account, "hunter2-secret"));
        EXPECT_EQ(keychain_.secret(names.service, names.account), std::nullopt);
        EXPECT_FALSE(keychain_.deleteSecret(names.service, names.account));
    }
    // Had the refused name been cut at its NUL on the way to the store, the secret would now be
    // found under "ser".
    EXPECT_EQ(keychain_.secret("ser", "account"), std::nullopt) << "a NUL byte never shortens a name";
    // A refusal has to be logged. Without this check the next one would also pass on an empty log.
    EXPECT_FALSE(logLines_.empty());
    EXPECT_FALSE(logMentions("hunter2-secret"));
}

TEST_F(KeychainTest, SharedKeychainCanBeReplaced) {
    auto replacement = std::make_shared<Keychain>(std::make_unique<core::MemoryKeychainBackend>());
    Keychain::setShared(replacement);
    // Compares addresses, so it is this very object that is handed out and not a copy holding the
    // same items.
    EXPECT_EQ(&Keychain::shared(), replacement.get());
    Keychain::shared().setSecret("session", "token", "value");
    EXPECT_EQ(replacement->secret("session", "token"), "value");
    // The shared keychain belongs to the whole process; the replacement and its item are not left
    // in place for the tests that follow.
    Keychain::setShared(nullptr);
}

// A store whose stored items arrive when the test says, and whose writes are
// listed. Held writes take effect when the test answers them, as a service's
// calls do when it finishes them, in whatever order that is.
class ScriptedBackend final : public core::KeychainBackend {
public:
    // The Keychain owns its backend, so the state lives apart from it: the test keeps a handle of
    // its own to steer the store and look into it, and answers still to come hold one too, whether
    // or not the backend is still there.
    struct Shared {
        // Empty until the keychain asks for its items. Cancelling does not clear it, so a test can
        // still deliver an answer that comes too late.
        std::optional<LoadCompletion> pendingLoad;
        // Filled as calls are made, before their outcome is known, so held and refused writes are
        // listed as well.
        std::vector<std::string> writes;
        bool loadCancelled = false;
        // Takes precedence over answerFromLoop: while it is set, writes only pile up in heldWrites
        // until the test runs them.
        bool holdWrites = false;
        // Writes are answered from the main loop, as a service's are, and
        // as a service's calls take their time, a while after they are made.
        bool answerFromLoop = false;
        // Counts only together with answerFromLoop; at 0 the answer is simply queued on the main
        // loop.
        int64_t answerAfterMs = 0;
        std::vector<std::function<void()>> heldWrites;
        // Items ("service/account") whose writes the store refuses.
        std::set<std::string> refused;
        // What the store holds now. Tests may fill it beforehand; after that it changes only when
        // a write that was not refused is answered. A load does not deliver it by itself, as the
        // test passes the loaded items to pendingLoad by hand.
        Items stored;
    };
    explicit ScriptedBackend(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    // Never answers on its own: the keychain stays in its loading state until the test calls the
    // completion or the timeout passes.
    void loadAll(LoadCompletion completion) override { shared_->pendingLoad = std::move(completion); }
    void store(const std::string& service, const std::string& account, const std::string& secret,
               Completion completion) override {
        shared_->writes.push_back("store " + service + "/" + account);
        // The effect captures the shared state and not this backend, since a held or delayed
        // answer may run after the backend is destroyed.
        write(service + "/" + account,
              [shared = shared_, key = std::make_pair(service, account), secret] { shared->stored[key] = secret; },
              std::move(completion));
    }
    void remove(const std::string& service, const std::string& account, Completion completion) override {
        shared_->writes.push_back("remove " + service + "/" + account);
        write(service + "/" + account, [shared = shared_, key = std::make_pair(service, account)] {
            shared->stored.erase(key);
        }, std::move(completion));
    }
    void cancelLoad() override { shared_->loadCancelled = true; }

private:
    // Wraps effect and completion into one answer, then lets the flags in Shared decide when it
    // runs: held, after a delay, on the next turn of the loop, or before this call returns.
    void write(const std::string& item, std::function<void()> takeEffect, Completion completion) {
        // Looked up when the call is made, so changing the refused set later does not alter a
        // write already on its way.
        const bool refused = shared_->refused.contains(item);
        auto answer = [refused, takeEffect = std::move(takeEffect), completion = std::move(completion)] {
            // The effect comes before the completion, because the completion may make the keychain
            // send its next write at once, and that one has to find this one already in place.
            if (!refused) takeEffect();
            // A caller may pass no completion, and calling an empty std::function would throw.
            if (completion) completion(!refused);
        };
        if (shared_->holdWrites) {
            shared_->heldWrites.push_back(std::move(answer));
        } else if (shared_->answerFromLoop && shared_->answerAfterMs > 0) {
            // On the system's clock, as a service's answer comes.
            g_timeout_add_full(
                G_PRIORITY_DEFAULT, static_cast<guint>(shared_->answerAfterMs),
                [](gpointer pending) {
                    (*static_cast<std::function<void()>*>(pending))();
                    // The timeout fires once. Removing the source makes GLib call the destroy
                    // function below, which deletes the heap copy of the answer; the copy is
                    // needed because a C callback carries only a pointer.
                    return gboolean(G_SOURCE_REMOVE);
                },
                new std::function<void()>(std::move(answer)),
                [](gpointer pending) { delete static_cast<std::function<void()>*>(pending); });
        } else if (shared_->answerFromLoop) {
            core::dispatchMain(std::move(answer));
        } else {
            answer();
        }
    }

    std::shared_ptr<Shared> shared_;
};

// Load timeouts run on a manual clock here, so they pass only when a test advances it and can be
// checked to the millisecond.
class KeychainLoadTest : public KeychainTest {
protected:
    void SetUp() override {
        KeychainTest::SetUp();
        clock_ = std::make_shared<core::ManualClock>();
        // Timers go before the clock is changed, so that one left by an earlier test cannot fire
        // when this test advances its clock.
        core::RunLoop::main().invalidateAllTimers();
        core::RunLoop::main().useClock(clock_);
    }
    void TearDown() override {
        // The order matters: timers are dropped first, then work already queued runs while the
        // manual clock and the log sink are still there, then the real clock returns, and the base
        // class removes the sink last.
        core::RunLoop::main().invalidateAllTimers();
        core::RunLoop::main().drain();
        core::RunLoop::main().useRealClock();
        KeychainTest::TearDown();
    }

    // Counts the lines that tell of falling back to memory, recognised by the words "memory only";
    // a new wording of that message has to be followed here.
    int fallbackAnnouncements() const {
        int count = 0;
        for (const auto& line : logLines_) count += line.find("memory only") != std::string::npos ? 1 : 0;
        return count;
    }

    std::shared_ptr<core::ManualClock> clock_;
    // For tests with a single store. Those that loop over cases make one for each case, so that no
    // write or held answer reaches the next.
    std::shared_ptr<ScriptedBackend::Shared> store_ = std::make_shared<ScriptedBackend::Shared>();
};

TEST_F(KeychainLoadTest, StoredItemsArriveLaterAndWhatThisRunWroteWins) {
    Keychain keychain(std::make_unique<ScriptedBackend>(store_));
    ASSERT_TRUE(store_->pendingLoad.has_value()) << "reading starts at once, without waiting for it";
    std::vector<std::string> order;
    keychain.whenReady([&] { order.push_back("first"); });
    keychain.whenReady([&] { order.push_back("second"); });
    EXPECT_EQ(keychain.secret("device", "id"), std::nullopt) << "not read yet";

    // Both items written here are also among the loaded ones below, with other contents, so the
    // merge has to prefer the new value for one and the deletion for the other.
    keychain.setSecret("session", "token", "newer");
    keychain.deleteSecret("old", "item");
    EXPECT_EQ(keychain.secret("session", "token"), "newer") << "a write is seen at once";
    EXPECT_TRUE(order.empty());

    (*store_->pendingLoad)(KeychainBackend::Items{{{"device", "id"}, "stored identity"},
                                                  {{"session", "token"}, "older"},
                                                  {{"old", "item"}, "deleted this run"}});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(keychain.secret("device", "id"), "stored identity");
    EXPECT_EQ(keychain.secret("session", "token"), "newer");
    EXPECT_EQ(keychain.secret("old", "item"), std::nullopt);
    // Two writes and no more: merging the loaded items sends nothing back to the store.
    EXPECT_EQ(store_->writes, (std::vector<std::string>{"store session/token", "remove old/item"}));
    EXPECT_EQ(fallbackAnnouncements(), 0);

    // Once loading is over, whenReady runs its callback before it returns, with no turn of the
    // loop needed.
    bool ranAtOnce = false;
    keychain.whenReady([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
}

// Whatever order the store would finish calls in flight in, the last write
// is what it keeps, and what the keychain shows meanwhile.
TEST_F(KeychainLoadTest, WritesReachTheStoreOneAtATimeSoTheLastOneWins) {
    struct Case {
        const char* name;
        std::function<void(Keychain&)> writes;
        // The value both store and keychain must end with; nullopt stands for an item that is
        // gone.
        std::optional<std::string> last;
    };
    const std::vector<Case> cases = {
        {"a delete, then a store of another value",
         [](Keychain& keychain) {
             keychain.deleteSecret("session", "token");
             keychain.setSecret("session", "token", "renewed");
         },
         "renewed"},
        {"a store over a store",
         [](Keychain& keychain) {
             keychain.setSecret("session", "token", "first");
             keychain.setSecret("session", "token", "second");
         },
         "second"},
        {"a store, then a delete",
         [](Keychain& keychain) {
             keychain.setSecret("session", "token", "signed in");
             keychain.deleteSecret("session", "token");
         },
         std::nullopt},
        {"a delete, a store and another store",
         [](Keychain& keychain) {
             keychain.deleteSecret("session", "token");
             keychain.setSecret("session", "token", "first");
             keychain.setSecret("session", "token", "third");
         },
         "third"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto store = std::make_shared<ScriptedBackend::Shared>();
        store->stored[{"session", "token"}] = "older";
        store->holdWrites = true;
        // The load is never answered in this test, so what the keychain shows comes from its own
        // writes and not from the "older" value in the store.
        Keychain keychain(std::make_unique<ScriptedBackend>(store));
        testCase.writes(keychain);
        EXPECT_EQ(keychain.secret("session", "token"), testCase.last) << "the last write shows while on its way";

        // The newest call in flight finishes first.
        size_t mostInFlight = 0;
        // Each answer lets the keychain send its next write, which refills the list, so the loop
        // ends once nothing is waiting. Were "first" and "second" both in flight, answering the
        // newest first would store "second" and then put "first" over it.
        while (!store->heldWrites.empty()) {
            mostInFlight = std::max(mostInFlight, store->heldWrites.size());
            // Taken out of the list before it runs, because running it can push the next write
            // onto this same vector.
            auto newest = std::move(store->heldWrites.back());
            store->heldWrites.pop_back();
            newest();
        }
        // With one call in flight at most, the store has no order to get wrong. The value 1 also
        // shows that the loop ran at all.
        EXPECT_EQ(mostInFlight, 1u);
        const auto kept = store->stored.find({"session", "token"});
        // An absent item is compared as nullopt, so one check serves the cases that end in a
        // delete and those that end in a value.
        EXPECT_EQ(kept == store->stored.end() ? std::nullopt : std::optional(kept->second), testCase.last);
        EXPECT_EQ(keychain.secret("session", "token"), testCase.last);
    }
}

// A write the store refuses (a locked item, a full disk) is told in the log;
// the writes after it reach the store all the same.
TEST_F(KeychainLoadTest, ARefusedWriteHoldsUpNoLaterOne) {
    // Answered at once, the completion runs inside the store's own call, before the keychain gets
    // control back; from the loop, it comes after the call has returned. The queue has to move on
    // either way.
    for (const bool fromLoop : {false, true}) {
        SCOPED_TRACE(fromLoop ? "answered from the loop" : "answered at once");
        auto store = std::make_shared<ScriptedBackend::Shared>();
        store->answerFromLoop = fromLoop;
        // The very first write is the one refused, so both later ones depend on the queue going on
        // after a failure.
        store->refused = {"drafts/first"};
        store->stored[{"drafts", "second"}] = "old draft";
        Keychain keychain(std::make_unique<ScriptedBackend>(store));
        keychain.deleteSecret("drafts", "first");
        keychain.setSecret("session", "token", "kept");
        keychain.deleteSecret("drafts", "second");
        ASSERT_TRUE(core::runUntil([&] { return store->writes.size() == 3; }, 5000)) << store->writes.size();
        // The wait above ends when the third call is made, not when it is answered. Draining lets
        // that last answer take effect before the store is compared.
        core::RunLoop::main().drain();
        EXPECT_EQ(store->stored, (KeychainBackend::Items{{{"session", "token"}, "kept"}}));
    }
}

// A run that ends waits for its writes, a little while: a sign-out made just
// before reaches the store, its last write too, which is still on its way
// once none waits behind it. What the store has not taken by then is named
// in the log, without its secret.
TEST_F(KeychainLoadTest, AnEndingRunWaitsForItsWritesAndNamesWhatItGivesUp) {
    struct Case {
        const char* name;
        bool answered;
    };
    for (const Case& testCase : {Case{"the store answers", true}, Case{"the store never answers", false}}) {
        SCOPED_TRACE(testCase.name);
        // Both cases share the fixture's log lines, and the counts below are meant for one case
        // alone.
        logLines_.clear();
        warningLines_.clear();
        auto store = std::make_shared<ScriptedBackend::Shared>();
        store->stored[{"session", "token"}] = "s3cret-old";
        store->answerFromLoop = testCase.answered;
        // With writes sent one at a time, three answers of 5 ms each need roughly 15 ms, well
        // within the 100 ms allowed below. Nobody advances the manual clock here, so the answers
        // and the limit have to pass in real time.
        store->answerAfterMs = 5;
        store->holdWrites = !testCase.answered;
        Keychain keychain(std::make_unique<ScriptedBackend>(store));
        keychain.deleteSecret("session", "token");
        keychain.deleteSecret("deposit", "payer");
        keychain.setSecret("deposit", "draft", "s3cret-draft");

        // True when every write was answered within the limit, false when some were given up.
        EXPECT_EQ(keychain.finishWrites(100), testCase.answered);
        if (testCase.answered) {
            EXPECT_EQ(store->stored, (KeychainBackend::Items{{{"deposit", "draft"}, "s3cret-draft"}}));
            EXPECT_TRUE(warningLines_.empty());
        } else {
            // One warning names all that was given up, both the write in flight and those still
            // waiting. The names are searched for one by one, so their order in the line is free.
            ASSERT_EQ(warningLines_.size(), 1u);
            const std::string& warning = warningLines_.front();
            for (const char* item : {"delete session/token", "store deposit/draft", "delete deposit/payer"}) {
                EXPECT_NE(warning.find(item), std::string::npos) << warning;
            }
            // The old secret and the new draft both begin with "s3cret", so one search covers
            // them.
            EXPECT_FALSE(logMentions("s3cret")) << warning;
            // The call the store never answers holds the store itself.
            store->heldWrites.clear();
        }
    }
}

TEST_F(KeychainLoadTest, AStoreThatNeverAnswersIsGivenUpAfterTheTimeoutAndAnnouncedOnce) {
    Keychain keychain(std::make_unique<ScriptedBackend>(store_), 5000);
    keychain.setSecret("session", "token", "s3cret-held");
    bool ready = false;
    keychain.whenReady([&] { ready = true; });
    // 4999 ms is still too early and the one after it completes the 5000 given to the constructor,
    // which pins the timeout to its exact millisecond.
    clock_->advance(4999);
    EXPECT_FALSE(ready);
    clock_->advance(1);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(store_->loadCancelled);
    // The write went to a store that is now given up, but its value stays readable from memory for
    // the rest of the run.
    EXPECT_EQ(keychain.secret("session", "token"), "s3cret-held");
    keychain.setSecret("session", "token", "later");
    EXPECT_EQ(keychain.secret("session", "token"), "later");
    EXPECT_EQ(store_->writes, (std::vector<std::string>{"store session/token"})) << "nothing more to the lost store";

    (*store_->pendingLoad)(KeychainBackend::Items{{{"session", "token"}, "too late"}});
    EXPECT_EQ(keychain.secret("session", "token"), "later") << "a late answer changes nothing";
    EXPECT_EQ(fallbackAnnouncements(), 1);
    EXPECT_FALSE(logMentions("s3cret-held"));
}

// The Secret Service itself: whether nothing listens on the bus address or
// something accepts the connection and never answers, the keychain comes up
// in memory without holding up the caller.
class SecretServiceKeychainTest : public KeychainLoadTest {
protected:
    void SetUp() override {
        KeychainLoadTest::SetUp();
        // Copied into a string, since the pointer from getenv may not survive the setenv that
        // follows. A variable that was not set stays nullopt, so TearDown can unset it again
        // instead of leaving it empty.
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedAddress_ = address;
    }
    void TearDown() override {
        if (savedAddress_) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_->c_str(), 1);
        } else {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        // Still -1 in tests that never opened the listening socket.
        if (listener_ >= 0) ::close(listener_);
        KeychainLoadTest::TearDown();
    }

    // D-Bus clients find the session bus through this variable, so it has to be set before the
    // backend is made.
    void useBusAt(const std::filesystem::path& socket) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket.string()).c_str(), 1);
    }

    // A socket that takes connections into its backlog and never speaks.
    void listenSilentlyAt(const std::filesystem::path& socket) {
        // Nothing ever calls accept: the kernel completes connections into the backlog on its own,
        // so a client connects without error and then waits for a reply that does not come.
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GE(listener_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly smaller, because the path copied below also needs room for its closing NUL.
        ASSERT_LT(socket.string().size(), sizeof(address.sun_path));
        std::strcpy(address.sun_path, socket.c_str());
        ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::listen(listener_, 4), 0);
    }

    TemporaryFolder folder_;
    std::optional<std::string> savedAddress_;
    int listener_ = -1;
};

TEST_F(SecretServiceKeychainTest, NoBusMeansMemoryOnly) {
    // Nothing is created at this path, so connecting fails outright instead of hanging.
    useBusAt(folder_.path() / "missing-bus");
    Keychain keychain(std::make_unique<core::SecretServiceKeychainBackend>());
    bool ready = false;
    keychain.whenReady([&] { ready = true; });
    // The manual clock stands still during this wait, so readiness has to come from the failed
    // connection and not from the keychain's timeout.
    ASSERT_TRUE(core::runUntil([&] { return ready; }, 5000));
    EXPECT_EQ(fallbackAnnouncements(), 1);
    // One warning for one fall-back; the service's own reason is told beside it, not warned of again.
    ASSERT_EQ(warningLines_.size(), 1u);
    EXPECT_NE(warningLines_.front().find("memory only"), std::string::npos);
    EXPECT_TRUE(logMentions("cannot read the keychain"));
}

TEST_F(SecretServiceKeychainTest, ASilentBusHoldsNothingUpAndIsGivenUp) {
    listenSilentlyAt(folder_.path() / "silent-bus");
    useBusAt(folder_.path() / "silent-bus");
    Keychain keychain(std::make_unique<core::SecretServiceKeychainBackend>(), 3000);
    keychain.setSecret("device", "id", "usable at once");
    EXPECT_EQ(keychain.secret("device", "id"), "usable at once");
    bool ready = false;
    keychain.whenReady([&] { ready = true; });
    // Gives everything already queued its chance to run without any time passing, so the keychain
    // is seen to be still waiting before the clock moves.
    core::RunLoop::main().drain();
    EXPECT_FALSE(ready) << "the caller goes on while the bus is silent";
    clock_->advance(3000);
    EXPECT_TRUE(ready);
    EXPECT_EQ(keychain.secret("device", "id"), "usable at once");
    EXPECT_EQ(fallbackAnnouncements(), 1);
}

// Passes everything on to the Secret Service and counts the writes it has
// finished, so that a test knows when one has reached the store.
class WatchedSecretService final : public core::KeychainBackend {
public:
    // Shared with the fixture, which goes on reading the counts while keychains and their backends
    // come and go.
    struct Writes {
        int succeeded = 0;
        int failed = 0;
    };
    explicit WatchedSecretService(std::shared_ptr<Writes> writes) : writes_(std::move(writes)) {}

    void loadAll(LoadCompletion completion) override { service_.loadAll(std::move(completion)); }
    void store(const std::string& service, const std::string& account, const std::string& secret,
               Completion completion) override {
        service_.store(service, account, secret, counted(std::move(completion)));
    }
    void remove(const std::string& service, const std::string& account, Completion completion) override {
        service_.remove(service, account, counted(std::move(completion)));
    }
    void cancelLoad() override { service_.cancelLoad(); }

private:
    Completion counted(Completion completion) {
        // The answer holds the counters and not this object, so it stays valid if it arrives after
        // the backend is gone. It counts first and passes the result on second, so the count
        // already includes this write when the keychain sends its next.
        return [writes = writes_, completion = std::move(completion)](bool succeeded) {
            // The conditional yields the field itself and not a copy of it, so the increment
            // reaches the shared counter.
            ++(succeeded ? writes->succeeded : writes->failed);
            if (completion) completion(succeeded);
        };
    }

    core::SecretServiceKeychainBackend service_;
    std::shared_ptr<Writes> writes_;
};

// A real Secret Service: gnome-keyring on a session bus of its own, which
// tests/support/with-secret-service starts for this suite alone (ctest's
// keychain_secret_service), with a keyring in a temporary folder. Anywhere
// else it is skipped, so that no test writes into a person's own keyring.
class RealSecretServiceTest : public KeychainLoadTest {
protected:
    void SetUp() override {
        KeychainLoadTest::SetUp();
        // Skipping in SetUp keeps the test body from running, so no keychain is made and no
        // keyring is touched.
        if (!std::getenv("VEXLIN_SECRET_SERVICE_TESTS")) {
            GTEST_SKIP() << "runs only under tests/support/with-secret-service, against a keyring of its own";
        }
    }

    // A keychain as a start of the client makes it, once its stored items are in.
    std::unique_ptr<Keychain> startKeychain() {
        auto keychain = std::make_unique<Keychain>(std::make_unique<WatchedSecretService>(writes_));
        bool ready = false;
        // A keychain that fell back to memory becomes ready as well, so tests that need the
        // service also check that no fall-back was announced. The manual clock is not advanced,
        // which leaves the real wait below as the only limit.
        keychain->whenReady([&] { ready = true; });
        EXPECT_TRUE(core::runUntil([&] { return ready; }, kServiceWaitMs)) << "the Secret Service did not answer";
        return keychain;
    }
    // Waits until the store has taken every write so far.
    void waitForWrites(int count) {
        // The count is a total since the test began, across restarts of the keychain, because
        // writes_ lives as long as the fixture. It must match exactly: a write more than expected
        // makes the wait run out.
        EXPECT_TRUE(core::runUntil([&] { return writes_->succeeded + writes_->failed == count; }, kServiceWaitMs));
        EXPECT_EQ(writes_->failed, 0);
    }
    // The process lets go of the Secret Service, as one that ends does.
    static void restart(std::unique_ptr<Keychain>& keychain) {
        // The keychain goes first, and with it the backend; then libsecret drops its shared
        // connection, so the next keychain has to open a new one.
        keychain.reset();
        secret_service_disconnect();
    }

    // Runs this program once more, only for its reading test, which expects
    // the item under account to hold expected (nothing when none).
    void expectFreshProcessReads(const std::string& account, const std::optional<std::string>& expected) {
        const auto output = folder_.path() / "fresh-process.txt";
        // Sharding and filter settings inherited from the outer run could keep the child from
        // running its one test, so they are removed from its environment.
        std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_FILTER " +
                              std::string(kReadBackAccountVariable) + "='" + account + "' ";
        // Leaving the variable out is how the child is told to expect no item.
        if (expected) command += std::string(kReadBackSecretVariable) + "='" + *expected + "' ";
        // The link in /proc names the running binary whatever directory it was started from. The
        // filter spells out the reading test's full name, so the two have to be renamed together.
        command += "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                   "' --gtest_filter=RealSecretServiceTest.AFreshProcessReadsTheItemItsEnvironmentNames > '" +
                   output.string() + "' 2>&1";
        // Blocks until the child has ended, so the writes it is to find must have been waited for
        // beforehand.
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
        // An exit status of 0 is not proof enough: GoogleTest also returns it when the filter
        // matches no test or the test is skipped. The output must show that one test passed and
        // none was skipped.
        EXPECT_NE(said.find("[  PASSED  ] 1 test."), std::string::npos) << said;
        EXPECT_EQ(said.find("[  SKIPPED ]"), std::string::npos) << said;
    }

    // Real milliseconds, an upper limit for a service that may be slow to answer, not a delay that
    // is always spent.
    static constexpr int64_t kServiceWaitMs = 10000;
    static constexpr const char* kOverwriteService = "overwrite";
    static constexpr const char* kReadBackAccountVariable = "VEXLIN_KEYCHAIN_READ_BACK_ACCOUNT";
    static constexpr const char* kReadBackSecretVariable = "VEXLIN_KEYCHAIN_READ_BACK_SECRET";
    TemporaryFolder folder_;
    std::shared_ptr<WatchedSecretService::Writes> writes_ = std::make_shared<WatchedSecretService::Writes>();
};

TEST_F(RealSecretServiceTest, TheSessionTokenSurvivesARestart) {
    // The process id makes the value differ from what another run may have stored, so a leftover
    // item cannot pass for this one.
    const std::string token = "tok-restart-" + std::to_string(::getpid());
    auto keychain = startKeychain();
    ASSERT_TRUE(keychain->setSecret("session", "token", token));
    waitForWrites(1);

    restart(keychain);
    // The new keychain starts with nothing in memory, so the token it shows can only have been
    // loaded.
    keychain = startKeychain();
    EXPECT_EQ(keychain->secret("session", "token"), token);
    EXPECT_EQ(fallbackAnnouncements(), 0) << "the Secret Service was used, not memory";

    // A sign-out's deletion lasts too.
    ASSERT_TRUE(keychain->deleteSecret("session", "token"));
    // The second write counted from the start of the test, not the second of this keychain.
    waitForWrites(2);
    restart(keychain);
    keychain = startKeychain();
    EXPECT_EQ(keychain->secret("session", "token"), std::nullopt);
    EXPECT_FALSE(logMentions(token));
}

// An item overwritten however the client overwrites its secrets, each write
// made at once after the one before, as a fresh process finds it once they
// are all in: the last write's value.
TEST_F(RealSecretServiceTest, AnOverwrittenSecretIsWhatAFreshProcessReads) {
    const std::string run = std::to_string(::getpid());
    struct Case {
        const char* account;
        // Two writes.
        std::function<void(Keychain&, const std::string& account)> writes;
        std::optional<std::string> last;
    };
    const std::vector<Case> cases = {
        {"delete-then-store",
         [&](Keychain& keychain, const std::string& account) {
             keychain.deleteSecret(kOverwriteService, account);
             keychain.setSecret(kOverwriteService, account, "renewed-" + run);
         },
         "renewed-" + run},
        {"store-over-store",
         [&](Keychain& keychain, const std::string& account) {
             keychain.setSecret(kOverwriteService, account, "first-" + run);
             keychain.setSecret(kOverwriteService, account, "second-" + run);
         },
         "second-" + run},
        {"store-then-delete",
         [&](Keychain& keychain, const std::string& account) {
             keychain.setSecret(kOverwriteService, account, "signed-in-" + run);
             keychain.deleteSecret(kOverwriteService, account);
         },
         std::nullopt},
    };
    auto keychain = startKeychain();
    // Running total for waitForWrites. Every case adds one write for the starting value and two of
    // its own, so the waits are for 1, 3, 4, 6, 7 and 9; a case with another number of writes
    // would upset the sum.
    int writes = 0;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.account);
        // Puts an older value in the store first and waits for it, so that a write lost afterwards
        // shows as "older" in the fresh process.
        ASSERT_TRUE(keychain->setSecret(kOverwriteService, testCase.account, "older-" + run));
        waitForWrites(++writes);
        testCase.writes(*keychain, testCase.account);
        writes += 2;
        waitForWrites(writes);
        EXPECT_EQ(keychain->secret(kOverwriteService, testCase.account), testCase.last);
        // Comes after the wait, since the child sees only what has reached the store and nothing
        // of this process's memory.
        expectFreshProcessReads(testCase.account, testCase.last);
    }
}

// Started by the test above as a process of its own, as the client starts:
// the item its environment names holds what the environment says, or nothing.
TEST_F(RealSecretServiceTest, AFreshProcessReadsTheItemItsEnvironmentNames) {
    const char* account = std::getenv(kReadBackAccountVariable);
    // In the ordinary run the variable is missing and the test steps aside; only the child started
    // with it goes on to read.
    if (!account) GTEST_SKIP() << "started by AnOverwrittenSecretIsWhatAFreshProcessReads, in a process of its own";
    const char* expected = std::getenv(kReadBackSecretVariable);
    auto keychain = startKeychain();
    // Without an expected value in the environment the item must be absent, which differs from
    // holding an empty string.
    EXPECT_EQ(keychain->secret(kOverwriteService, account),
              expected ? std::optional<std::string>(expected) : std::nullopt);
    EXPECT_EQ(fallbackAnnouncements(), 0) << "the Secret Service was used, not memory";
}

}  // namespace

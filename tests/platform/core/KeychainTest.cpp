#include "core/Keychain.h"

#include "core/Log.h"
#include "core/MemoryKeychainBackend.h"
#include "core/SecretServiceKeychainBackend.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::Keychain;

class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            logLines_.emplace_back(message);
        });
    }
    void TearDown() override { core::Log::setSink({}); }

    bool logMentions(const std::string& text) const {
        for (const auto& line : logLines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Keychain keychain_{std::make_unique<core::MemoryKeychainBackend>()};
    std::vector<std::string> logLines_;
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
    EXPECT_FALSE(logMentions("s3cret-1"));
}

TEST_F(KeychainTest, ItemsAreSeparateByServiceAndAccount) {
    struct Item {
        std::string service, account, secret;
    };
    const std::vector<Item> items = {
        {"device", "device", "identity"},
        {"device", "other", "second account"},
        {"session", "device", "second service"},
        {"a.b", "c", "joined names one way"},
        {"a", "b.c", "joined names the other way"},
        {"empty", "secret", ""},
        {"binary", "secret", std::string("\0\xff\x01 bytes", 9)},
    };
    for (const auto& item : items) ASSERT_TRUE(keychain_.setSecret(item.service, item.account, item.secret));
    for (const auto& item : items) {
        SCOPED_TRACE(item.service + "/" + item.account);
        EXPECT_EQ(keychain_.secret(item.service, item.account), item.secret);
    }

    ASSERT_TRUE(keychain_.deleteSecret("device", "device"));
    EXPECT_EQ(keychain_.secret("device", "device"), std::nullopt);
    EXPECT_EQ(keychain_.secret("device", "other"), "second account");
    EXPECT_EQ(keychain_.secret("session", "device"), "second service");
}

TEST_F(KeychainTest, UnusableNamesAreRefusedWithoutLoggingTheSecret) {
    struct Names {
        std::string service, account;
    };
    const std::vector<Names> refused = {{"", "account"}, {"service", ""}, {std::string("ser\0vice", 8), "account"}};
    for (const auto& names : refused) {
        SCOPED_TRACE(::testing::PrintToString(names.service) + "/" + names.account);
        EXPECT_FALSE(keychain_.setSecret(names.service, names.account, "hunter2-secret"));
        EXPECT_EQ(keychain_.secret(names.service, names.account), std::nullopt);
        EXPECT_FALSE(keychain_.deleteSecret(names.service, names.account));
    }
    EXPECT_EQ(keychain_.secret("ser", "account"), std::nullopt) << "a NUL byte never shortens a name";
    EXPECT_FALSE(logLines_.empty());
    EXPECT_FALSE(logMentions("hunter2-secret"));
}

TEST_F(KeychainTest, SharedKeychainCanBeReplaced) {
    auto replacement = std::make_shared<Keychain>(std::make_unique<core::MemoryKeychainBackend>());
    Keychain::setShared(replacement);
    EXPECT_EQ(&Keychain::shared(), replacement.get());
    Keychain::shared().setSecret("session", "token", "value");
    EXPECT_EQ(replacement->secret("session", "token"), "value");
    Keychain::setShared(nullptr);
}

// The probe must come back, with a no, whether nothing listens on the bus
// address or something accepts the connection and never answers.
class SecretServiceProbeTest : public KeychainTest {
protected:
    void SetUp() override {
        KeychainTest::SetUp();
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedAddress_ = address;
    }
    void TearDown() override {
        if (savedAddress_) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_->c_str(), 1);
        } else {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        if (listener_ >= 0) ::close(listener_);
        KeychainTest::TearDown();
    }

    void useBusAt(const std::filesystem::path& socket) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket.string()).c_str(), 1);
    }

    // A socket that takes connections into its backlog and never speaks.
    void listenSilentlyAt(const std::filesystem::path& socket) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(socket.string().size(), sizeof(address.sun_path));
        std::strcpy(address.sun_path, socket.c_str());
        ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::listen(listener_, 4), 0);
    }

    TemporaryFolder folder_;
    std::optional<std::string> savedAddress_;
    int listener_ = -1;
};

TEST_F(SecretServiceProbeTest, NoBusMeansNoService) {
    useBusAt(folder_.path() / "missing-bus");
    EXPECT_FALSE(core::SecretServiceKeychainBackend::serviceAnswers(std::chrono::milliseconds(2000)));
}

TEST_F(SecretServiceProbeTest, SilentBusTimesOut) {
    listenSilentlyAt(folder_.path() / "silent-bus");
    useBusAt(folder_.path() / "silent-bus");
    EXPECT_FALSE(core::SecretServiceKeychainBackend::serviceAnswers(std::chrono::milliseconds(200)));
}

}  // namespace

#include "Info/UUIDManager.h"

#include "Info/KeyChainManager.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// A store that outlives the process, as the Secret Service does: a restart
// finds its items again.
class LastingKeychainBackend final : public core::KeychainBackend {
public:
    explicit LastingKeychainBackend(Items& store) : store_(store) {}
    void loadAll(LoadCompletion completion) override { completion(store_); }
    void store(const std::string& service, const std::string& account, const std::string& secret,
               Completion completion) override {
        store_[{service, account}] = secret;
        if (completion) completion(true);
    }
    void remove(const std::string& service, const std::string& account, Completion completion) override {
        store_.erase({service, account});
        if (completion) completion(true);
    }

private:
    Items& store_;
};

class KeychainBackedTest : public ::testing::Test {
protected:
    void SetUp() override { restartWithMemoryKeychain(); }
    void TearDown() override { core::Keychain::setShared(nullptr); }

    // A new run on a machine without a Secret Service: the keychain starts empty.
    static void restartWithMemoryKeychain() {
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
    }
    static std::filesystem::path identityFile() { return core::Paths::dataDir() / "device-id"; }
    static std::string fileText(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::string text;
        std::getline(in, text);
        return text;
    }

    TemporaryFolder home_;

    static std::optional<std::string> storedIdentity() {
        const std::string key = UUIDManager::uuidKey();
        return core::Keychain::shared().secret(key, key);
    }
};

bool isIdentityForm(const std::string& identity) {
    if (identity.size() != 36) return false;
    for (std::size_t i = 0; i < identity.size(); ++i) {
        const bool separator = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = identity[i];
        if (separator ? c != '_' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

// The name every installed client keeps its device identity under: the MD5
// of "com.kelvaro.vexlin.uuid" in lower-case hex (printf '%s'
// com.kelvaro.vexlin.uuid | md5sum). Another name would make every client
// forget its identity and present itself as a new device.
TEST_F(KeychainBackedTest, TheIdentityIsKeptUnderTheNameOfTheBundle) {
    constexpr const char* kIdentityName = "11d27641f40437084da6103c58cba261";
    EXPECT_EQ(UUIDManager::uuidKey(), kIdentityName);
    const std::string identity = UUIDManager::UUID();
    EXPECT_EQ(core::Keychain::shared().secret(kIdentityName, kIdentityName), identity);
}

TEST_F(KeychainBackedTest, TheIdentityIsMadeOnceAndKept) {
    ASSERT_EQ(storedIdentity(), std::nullopt);
    const std::string identity = UUIDManager::UUID();
    EXPECT_TRUE(isIdentityForm(identity)) << identity;
    EXPECT_EQ(std::count(identity.begin(), identity.end(), '_'), 4);
    EXPECT_EQ(storedIdentity(), identity);
    EXPECT_EQ(UUIDManager::UUID(), identity);
}

TEST_F(KeychainBackedTest, AnIdentityOfTheOlderFormIsReplaced) {
    const std::string older = "0F2C1A9E-4B7D-4E21-9C3A-7D5E8F1B2A6C";
    UUIDManager::saveUUID(older);
    const std::string identity = UUIDManager::UUID();
    EXPECT_TRUE(isIdentityForm(identity)) << identity;
    EXPECT_NE(identity, older);
    EXPECT_EQ(storedIdentity(), identity);
}

TEST_F(KeychainBackedTest, AnEmptyIdentityIsNotStoredAndADeletedOneIsMadeAnew) {
    UUIDManager::saveUUID("");
    EXPECT_EQ(storedIdentity(), std::nullopt);

    const std::string first = UUIDManager::UUID();
    UUIDManager::deleteUUID();
    EXPECT_EQ(storedIdentity(), std::nullopt);
    const std::string second = UUIDManager::UUID();
    EXPECT_NE(second, first);
}

// Without a Secret Service the keychain forgets everything at exit; the
// identity, no secret, is kept in the data folder for this user alone.
TEST_F(KeychainBackedTest, WithoutASecretServiceTheIdentitySurvivesARestartInAPrivateFile) {
    const std::string identity = UUIDManager::UUID();
    ASSERT_TRUE(std::filesystem::exists(identityFile()));
    EXPECT_EQ(fileText(identityFile()), identity);
    EXPECT_EQ(std::filesystem::status(identityFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    restartWithMemoryKeychain();
    ASSERT_EQ(storedIdentity(), std::nullopt);
    EXPECT_EQ(UUIDManager::UUID(), identity);

    UUIDManager::deleteUUID();
    EXPECT_FALSE(std::filesystem::exists(identityFile()));
    restartWithMemoryKeychain();
    EXPECT_NE(UUIDManager::UUID(), identity);
}

TEST_F(KeychainBackedTest, WithALastingKeychainNoFileIsWrittenAndAnEarlierFileIsTakenIn) {
    core::KeychainBackend::Items lasting;
    const auto restartWithLastingKeychain = [&lasting] {
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<LastingKeychainBackend>(lasting)));
    };
    restartWithLastingKeychain();
    const std::string identity = UUIDManager::UUID();
    EXPECT_FALSE(std::filesystem::exists(identityFile()));
    restartWithLastingKeychain();
    EXPECT_EQ(UUIDManager::UUID(), identity);

    // A run without a Secret Service kept its identity in the file; once the
    // Secret Service runs, that identity moves into it and stays the same.
    lasting.clear();
    restartWithMemoryKeychain();
    const std::string kept = UUIDManager::UUID();
    restartWithLastingKeychain();
    EXPECT_EQ(UUIDManager::UUID(), kept);
    EXPECT_EQ(lasting.size(), 1u);
}

TEST_F(KeychainBackedTest, KeyChainManagerKeepsOneTextPerName) {
    EXPECT_EQ(KeyChainManager::load("name"), std::nullopt);
    KeyChainManager::save("name", "first");
    KeyChainManager::save("name", "second");
    KeyChainManager::save("other", "kept apart");
    EXPECT_EQ(KeyChainManager::load("name"), "second");
    EXPECT_EQ(core::Keychain::shared().secret("name", "name"), "second") << "service and account are the name";
    KeyChainManager::deleteItem("name");
    EXPECT_EQ(KeyChainManager::load("name"), std::nullopt);
    EXPECT_EQ(KeyChainManager::load("other"), "kept apart");
}

}  // namespace

#include "Info/UUIDManager.h"

#include "Info/KeyChainManager.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

namespace {

class KeychainBackedTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
    }
    void TearDown() override { core::Keychain::setShared(nullptr); }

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

TEST_F(KeychainBackedTest, TheKeyIsAnMd5HexDigest) {
    const std::string key = UUIDManager::uuidKey();
    EXPECT_EQ(key.size(), 32u);
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }));
    EXPECT_EQ(UUIDManager::uuidKey(), key);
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

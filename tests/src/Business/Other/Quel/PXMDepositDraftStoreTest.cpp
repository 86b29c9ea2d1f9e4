#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Manager/PXMRemitDraftArchive.h"
#include "Info/KeyChainManager.h"
#include "Info/PXMKeychainCache.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kDraftOwner = "1001";
constexpr const char* kOtherOwner = "2002";

class PXMDepositDraftStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
    }
    void TearDown() override { core::Keychain::setShared(nullptr); }
};

TEST_F(PXMDepositDraftStoreTest, PassingTheLimitDropsTheLeastRecentlyUsedAndAReadCountsAsUse) {
    constexpr std::size_t kLimit = 102400;
    // Three entries of 40,000 bytes each (key and value together) cannot all stay.
    const std::string value(40000 - 2, 'x');
    PXMKeychainCache store(PXMKeychainCache::kRemitDraftStore, kDraftOwner);
    store.setObject(value, "A1");
    store.setObject(value, "B1");
    ASSERT_TRUE(store.objectForKey("A1"));  // A1 is now the most recent
    store.setObject(value, "C1");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"A1", "C1"}));
    EXPECT_LE(store.totalCost(), kLimit);

    // What the store kept is what a new store of the same user reads.
    PXMKeychainCache reopened(PXMKeychainCache::kRemitDraftStore, kDraftOwner);
    EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"A1", "C1"}));
    EXPECT_EQ(reopened.objectForKey("C1"), value);
    EXPECT_FALSE(reopened.objectForKey("B1"));

    // An entry right at the limit stays; one byte more and it goes too.
    PXMKeychainCache exact("exact", kDraftOwner);
    exact.setObject(std::string(kLimit - 1, 'y'), "k");
    EXPECT_EQ(exact.totalCost(), kLimit);
    exact.setObject(std::string(kLimit, 'y'), "k");
    EXPECT_TRUE(exact.keys().empty());
}

TEST_F(PXMDepositDraftStoreTest, DraftsAndTheLastPayerBelongToTheSignedInUserOnly) {
    PXMKeychainCache mine(PXMKeychainCache::kRemitDraftStore, kDraftOwner);
    mine.setObject("draft", "R-1");
    PXMKeychainCache::setUserValue(PXMKeychainCache::kRemitPayerNameKey, kDraftOwner, "Ada Payer");

    PXMKeychainCache others(PXMKeychainCache::kRemitDraftStore, kOtherOwner);
    EXPECT_FALSE(others.objectForKey("R-1"));
    EXPECT_FALSE(PXMKeychainCache::userValue(PXMKeychainCache::kRemitPayerNameKey, kOtherOwner));
    PXMKeychainCache nobody(PXMKeychainCache::kRemitDraftStore, std::nullopt);
    nobody.setObject("ignored", "R-2");
    EXPECT_FALSE(nobody.objectForKey("R-2"));

    // The same user keeps everything; another user or a sign-out removes it from the keychain.
    PXMKeychainCache::onSignedInUserChanged(std::string(kDraftOwner));
    EXPECT_EQ(PXMKeychainCache(PXMKeychainCache::kRemitDraftStore, kDraftOwner).objectForKey("R-1"), "draft");
    PXMKeychainCache::onSignedInUserChanged(std::string(kOtherOwner));
    EXPECT_FALSE(KeyChainManager::load(PXMKeychainCache::kRemitDraftStore));
    EXPECT_FALSE(KeyChainManager::load(PXMKeychainCache::kRemitPayerNameKey));

    PXMKeychainCache::setUserValue(PXMKeychainCache::kRemitPayerCardNumberKey, kOtherOwner, "6222");
    PXMKeychainCache::onSignedInUserChanged(std::nullopt);
    EXPECT_FALSE(KeyChainManager::load(PXMKeychainCache::kRemitPayerCardNumberKey));
}

TEST_F(PXMDepositDraftStoreTest, ADraftComesBackOnlyAsTheClassItWasKeptAs) {
    auto record = PXMBaseDTO::modelWithJSON<PXMRemitListDTO>(
        nlohmann::ordered_json::parse(R"({"id":5,"orderNo":"RM-5","remittanceStatus":"ORDER","userName":"Ada"})"));
    ASSERT_TRUE(record);
    record->userTime = 1700000000000;
    const std::string kept = PXMRemitDraftArchive::archive(*record, "PXMRemitListDTO");

    const auto back = PXMRemitDraftArchive::unarchive<PXMRemitListDTO>(kept, "PXMRemitListDTO");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->orderNo, "RM-5");
    EXPECT_EQ(back->userName, "Ada");
    EXPECT_EQ(back->userTime, 1700000000000);
    EXPECT_EQ(back->u_remitStatus, 1);

    const std::optional<std::string> broken[] = {std::nullopt, "", "not json", R"({"class":"PXMRemitListDTO"})",
                                                 R"({"class":"PXMRemitListDTO","archive":[]})"};
    for (const auto& text : broken) {
        EXPECT_FALSE((PXMRemitDraftArchive::unarchive<PXMRemitListDTO>(text, "PXMRemitListDTO")))
            << text.value_or("<none>");
    }
    EXPECT_FALSE((PXMRemitDraftArchive::unarchive<PXMUSDTRemitDTO>(kept, "PXMUSDTRemitDTO")));
}

}  // namespace

/*
 * Exercises the client's caches through real files in a temporary folder: lists and single records
 * by slot, entries by symbol code, dictionaries of lists by sub key, and the dropping of one
 * user's data when another signs in. The fixture builds the manager on the first cache() and
 * relaunch() destroys it, so what is read after a relaunch can only have come from the disk.
 * storeRaw() plants stored text directly, which is how damaged values get in. References taken
 * from the manager, such as its dictionaries, end with a relaunch and have to be fetched again.
 */
#include "Info/PXMCacheManager.h"

#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "src/Util/ScopedTimeZone.h"

#include "core/KeyValueCache.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A small record with value equality, so that whole lists can be compared after a round trip.
struct Item : PXMBaseDTO {
    std::optional<std::string> code;
    int64_t amount = 0;

    // These names are the JSON keys, which the texts planted by storeRaw() have to match.
    void describeFields(Fields& fields) override {
        fields("code", code);
        fields("amount", amount);
    }
    bool operator==(const Item&) const = default;
};

// name, documentNo and documentType are the fields that must not reach the cache; userId and
// nickname must.
struct User : PXMBaseDTO {
    std::optional<std::string> userId;
    std::optional<std::string> nickname;
    std::optional<std::string> name;
    std::optional<std::string> documentNo;
    std::optional<std::string> documentType;

    void describeFields(Fields& fields) override {
        fields("userId", "id", userId);
        fields("nickname", nickname);
        fields("name", name);
        fields("documentNo", documentNo);
        fields("documentType", documentType);
    }
};

Item item(const char* code, int64_t amount = 1) {
    Item value;
    value.code = code;
    value.amount = amount;
    return value;
}

// The damaged list planted in a test below holds the same two records, so amounts and order here
// must agree with that text.
const std::vector<Item> kList = {item("A", 1), item("B", 2)};

class PXMCacheManagerTest : public ::testing::Test {
protected:
    PXMCacheManager& cache() {
        if (!cache_) cache_ = std::make_unique<PXMCacheManager>();
        return *cache_;
    }
    // Closes the caches, as quitting the application does.
    void relaunch() { cache_.reset(); }

    // Writes a slot's stored value as it lies on disk, with the caches closed.
    void storeRaw(const char* cacheName, const std::string& key, const std::string& value) {
        // Without this the manager in use could answer from memory and never see the planted
        // value.
        relaunch();
        core::KeyValueCache raw(cacheName, PXMCacheManager::cacheFolder());
        raw.setObject(value, key);
    }

    // Every byte the caches keep on disk.
    std::string bytesOnDisk() const {
        // Joins the contents of all files below the temporary folder. Call relaunch() first, so
        // that the caches have closed their files.
        std::string bytes;
        for (const auto& entry : fs::recursive_directory_iterator(temporary_.path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            bytes += text.str();
        }
        return bytes;
    }

    // Must stay above cache_: members are destroyed in reverse order, so the caches close before
    // their folder goes.
    TemporaryFolder temporary_;
    std::unique_ptr<PXMCacheManager> cache_;
};

TEST_F(PXMCacheManagerTest, EverySlotHasItsKeyAndNoneLiesPastTheLast) {
    EXPECT_EQ(PXMCacheManager::keyForType(PXMCacheTypeHomeMenu), "PXMCacheTypeHomeMenu");
    EXPECT_EQ(PXMCacheManager::keyForType(PXMCacheTypeMarketsTradeIntelligence), "PXMCacheTypeMarketsTradeIntelligence");
    EXPECT_EQ(PXMCacheManager::keyForType(PXMCacheTypeMineCapital), "PXMCacheTypeMineCapital");
    EXPECT_EQ(PXMCacheManager::keyForType(PXMCacheTypeMineBanner), "PXMCacheTypeMineBanner");
    // Slots are numbered 0 to 29 without a gap; 30 is the first value past them. A new slot moves
    // both this number and the limit of the loop.
    EXPECT_EQ(PXMCacheManager::keyForType(static_cast<PXMCacheType>(30)), std::nullopt);
    for (unsigned slot = 0; slot < 30; ++slot) {
        const auto key = PXMCacheManager::keyForType(static_cast<PXMCacheType>(slot));
        ASSERT_TRUE(key) << slot;
        EXPECT_TRUE(key->starts_with("PXMCacheType")) << slot;
    }
}

TEST_F(PXMCacheManagerTest, AListSlotKeepsItsListAcrossLaunchesUntilAnEmptyListRemovesIt) {
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeHomeBanner).empty());
    cache().cacheArray(kList, PXMCacheTypeHomeBanner);
    relaunch();
    EXPECT_EQ(cache().arrayForType<Item>(PXMCacheTypeHomeBanner), kList);

    cache().cacheArray(std::vector<Item>{item("C")}, PXMCacheTypeHomeBanner);
    EXPECT_EQ(cache().arrayForType<Item>(PXMCacheTypeHomeBanner), std::vector<Item>{item("C")}) << "replaced whole";

    // An empty list removes the slot; the relaunch shows that the old list is gone from the disk
    // as well.
    cache().cacheArray(std::vector<Item>{}, PXMCacheTypeHomeBanner);
    relaunch();
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeHomeBanner).empty());
}

TEST_F(PXMCacheManagerTest, AListReadsBackWithoutTheRecordsThatCannotBeRead) {
    // A list is stored as a JSON array of strings, each the JSON text of one record. Here only the
    // first and last can be read: the others are no JSON, empty, an array instead of an object,
    // and a number instead of a string. The readable ones keep their order.
    storeRaw("com.kelvaro.cache", "PXMCacheTypeHomeNotice",
             R"(["{\"code\":\"A\",\"amount\":1}", "not json", "", "[1]", 7, "{\"code\":\"B\",\"amount\":2}"])");
    EXPECT_EQ(cache().arrayForType<Item>(PXMCacheTypeHomeNotice), kList);

    storeRaw("com.kelvaro.cache", "PXMCacheTypeHomeNotice", R"(["oops", ""])");
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeHomeNotice).empty());
    // Here the array itself cannot be parsed, and the result is still an empty list.
    storeRaw("com.kelvaro.cache", "PXMCacheTypeHomeNotice", "{broken");
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeHomeNotice).empty());
}

TEST_F(PXMCacheManagerTest, ARecordSlotKeepsOneRecordUntilNoneRemovesIt) {
    EXPECT_EQ(cache().objectForType<Item>(PXMCacheTypeDiscoverMasterRanking), std::nullopt);
    const Item ranking = item("week", 3);
    cache().cacheObject(&ranking, PXMCacheTypeDiscoverMasterRanking);
    relaunch();
    EXPECT_EQ(cache().objectForType<Item>(PXMCacheTypeDiscoverMasterRanking), ranking);

    cache().cacheObject(nullptr, PXMCacheTypeDiscoverMasterRanking);
    EXPECT_EQ(cache().objectForType<Item>(PXMCacheTypeDiscoverMasterRanking), std::nullopt);

    // An empty stored text counts as no record.
    storeRaw("com.kelvaro.cache", "PXMCacheTypeDiscoverMasterRanking", "");
    EXPECT_EQ(cache().objectForType<Item>(PXMCacheTypeDiscoverMasterRanking), std::nullopt);
}

// The community tab's ranking comes back at the next launch with the period
// text it was shown with, even once the clock's time zone has changed.
TEST_F(PXMCacheManagerTest, TheMasterRankingSlotKeepsItsPeriodTextAcrossLaunches) {
    EXPECT_FALSE(cache().discoverGeniusModel());
    // The bounds are midnight on 6 May and the last millisecond of 12 May in UTC. In New York the
    // first falls on the evening before, so a text made anew there would begin with 05/05.
    auto ranking = PXMBaseDTO::modelWithJSONString<PXMMasterRankDTO>(
        R"({"startTime": 1714953600000, "endTime": 1715558399999,
            "rankingList": [{"userId": "M-1"}, 7, {"userId": "M-3"}]})");
    ASSERT_TRUE(ranking);
    {
        // Covers only the write, which is when the period text is fixed; the zone ends with this
        // block, before the relaunch.
        const ScopedTimeZone zone("UTC");
        cache().setDiscoverGeniusModel(&*ranking);
    }
    relaunch();
    const ScopedTimeZone west("America/New_York");
    auto restored = cache().discoverGeniusModel();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->timeString(), "05/06 - 05/12");
    ASSERT_EQ(restored->rankingModelList().size(), 2u);
    // The 7 is dropped from the list but keeps its place in the count, so the second entry left is
    // ranked 03.
    EXPECT_EQ(restored->rankingModelList()[1].rank_number, "03");
    cache().setDiscoverGeniusModel(nullptr);
    EXPECT_FALSE(cache().discoverGeniusModel());
}

TEST_F(PXMCacheManagerTest, PerSymbolEntriesNeedACode) {
    const Item detail = item("EURUSD", 5);
    cache().setSymbolDetail(&detail, "EURUSD");
    cache().setHoldingAndPending(&detail, "EURUSD");
    EXPECT_EQ(cache().symbolDetailForCode<Item>("EURUSD"), detail);
    EXPECT_EQ(cache().holdingAndPendingForCode<Item>("EURUSD"), detail);
    EXPECT_EQ(cache().symbolDetailForCode<Item>("GBPUSD"), std::nullopt);

    // With an empty code both calls must do nothing; otherwise entries without a code would share
    // one key.
    cache().setSymbolDetail(&detail, "");
    cache().setHoldingAndPending(&detail, "");
    EXPECT_EQ(cache().symbolDetailForCode<Item>(""), std::nullopt);
    EXPECT_EQ(cache().holdingAndPendingForCode<Item>(""), std::nullopt);
    relaunch();
    // Looks past the manager for the key an empty code would have made: the prefix alone.
    core::KeyValueCache raw("com.kelvaro.cache", PXMCacheManager::cacheFolder());
    EXPECT_FALSE(raw.containsObjectForKey("PXMCache_SymbolDetail_")) << "an empty code writes nothing";

    cache().setSymbolDetail(nullptr, "EURUSD");
    EXPECT_EQ(cache().symbolDetailForCode<Item>("EURUSD"), std::nullopt);
}

// Each slot with whether it holds one user's data, which a change of user drops.
struct SlotCase {
    PXMCacheType type;
    bool userData;
};

// UserChangeTest fills and checks the slots listed here, so a new slot is covered once it has a
// row.
constexpr SlotCase kSlots[] = {
    {PXMCacheTypeHomeMenu, false},
    {PXMCacheTypeHomeBanner, false},
    {PXMCacheTypeHomeFollowList, false},
    {PXMCacheTypeMarketsWatchList, true},
    {PXMCacheTypeMarketsCategoryList, false},
    {PXMCacheTypeTradeCapital, true},
    {PXMCacheTypeTradePosition, true},
    {PXMCacheTypeTradePending, true},
    {PXMCacheTypeTradePositionHistory, true},
    {PXMCacheTypeTradeCapitalFlow, true},
    {PXMCacheTypeTradeAccountList, true},
    {PXMCacheTypeDiscoverMasterRanking, false},
    // The analysis and news lists carry the user's likes and subscriptions.
    {PXMCacheTypeDiscoverAnalysisList, true},
    {PXMCacheTypeDiscoverAnalysisCategory, false},
    {PXMCacheTypeDiscoverNewsList, true},
    {PXMCacheTypeMineUserInfo, true},
    {PXMCacheTypeMineMenu, true},
    {PXMCacheTypeMineBanner, true},
};

class UserChangeTest : public PXMCacheManagerTest {
protected:
    // Writes a list even to slots that elsewhere hold a single record, which expectUserData()
    // reads back as a list too; only presence matters.
    void fillEverySlot() {
        for (const SlotCase& slot : kSlots) cache().cacheArray(kList, slot.type);
        const Item detail = item("EURUSD");
        cache().setSymbolDetail(&detail, "EURUSD");
        cache().setHoldingAndPending(&detail, "EURUSD");
        cache().marketSymbolList().setCache(kList, "forex");
    }

    // Whether the user slots hold data and the shared slots still do.
    void expectUserData(bool kept) {
        for (const SlotCase& slot : kSlots) {
            // A shared slot must keep its data in either case, so dropping too much fails as well
            // as dropping too little.
            const bool expected = slot.userData ? kept : true;
            EXPECT_EQ(!cache().arrayForType<Item>(slot.type).empty(), expected)
                << *PXMCacheManager::keyForType(slot.type);
        }
        EXPECT_EQ(cache().holdingAndPendingForCode<Item>("EURUSD").has_value(), kept) << "holdings are the user's";
        EXPECT_TRUE(cache().symbolDetailForCode<Item>("EURUSD").has_value());
        EXPECT_TRUE(cache().marketSymbolList().cacheForKey<Item>("forex").has_value());
    }
};

TEST_F(UserChangeTest, TheSameUserKeepsTheData) {
    cache().onSignedInUserChanged("alice");
    fillEverySlot();
    cache().onSignedInUserChanged("alice");
    relaunch();
    // The new manager has to know from the disk that the data is alice's; otherwise this call
    // would look like a change of user.
    cache().onSignedInUserChanged("alice");
    expectUserData(true);
}

TEST_F(UserChangeTest, AnotherUserSeesNothingOfThePrevious) {
    cache().onSignedInUserChanged("alice");
    fillEverySlot();
    relaunch();
    cache().onSignedInUserChanged("bob");
    expectUserData(false);
}

TEST_F(UserChangeTest, SigningOutDropsTheUserData) {
    cache().onSignedInUserChanged("alice");
    fillEverySlot();
    // No user at all drops the data at once, without waiting for the next sign-in.
    cache().onSignedInUserChanged(std::nullopt);
    expectUserData(false);
}

TEST_F(UserChangeTest, DataWrittenAfterSignOutBelongsToTheNextUser) {
    cache().onSignedInUserChanged("alice");
    cache().onSignedInUserChanged(std::nullopt);
    // The account service may store the new user's accounts before the session knows his id.
    fillEverySlot();
    // The data has no owner yet, so bob takes it over instead of losing it; carol, coming after an
    // owner, finds none of it.
    cache().onSignedInUserChanged("bob");
    expectUserData(true);
    cache().onSignedInUserChanged("carol");
    expectUserData(false);
}

TEST_F(PXMCacheManagerTest, TheUserRecordIsCachedWithoutItsIdentityDocument) {
    User user;
    user.userId = "42";
    user.nickname = "Trader";
    user.name = "Jane Q. Example";
    user.documentNo = "X98765432Z";
    user.documentType = "PASSPORT";
    cache().cacheObject(&user, PXMCacheTypeMineUserInfo);

    const auto cached = cache().objectForType<User>(PXMCacheTypeMineUserInfo);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->userId, "42");
    EXPECT_EQ(cached->nickname, "Trader");
    EXPECT_EQ(cached->name, std::nullopt);
    EXPECT_EQ(cached->documentNo, std::nullopt);
    EXPECT_EQ(cached->documentType, std::nullopt);

    relaunch();
    const std::string disk = bytesOnDisk();
    // Must hold for the searches below to mean anything: in an empty folder they would find
    // nothing either.
    EXPECT_NE(disk.find("Trader"), std::string::npos) << "the record is on disk";
    EXPECT_EQ(disk.find("X98765432Z"), std::string::npos);
    EXPECT_EQ(disk.find("Jane Q. Example"), std::string::npos);
    EXPECT_EQ(disk.find("PASSPORT"), std::string::npos);
}

TEST_F(PXMCacheManagerTest, AUserRecordInAListLosesItsIdentityDocumentToo) {
    User user;
    user.userId = "42";
    user.nickname = "Trader";
    user.name = "Jane Q. Example";
    user.documentNo = "X98765432Z";
    user.documentType = "PASSPORT";
    // The list path has to strip each record by itself just as the single one does.
    cache().cacheArray(std::vector<User>{user}, PXMCacheTypeMineUserInfo);

    const auto cached = cache().arrayForType<User>(PXMCacheTypeMineUserInfo);
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0].nickname, "Trader");
    EXPECT_EQ(cached[0].name, std::nullopt);
    EXPECT_EQ(cached[0].documentNo, std::nullopt);
    EXPECT_EQ(cached[0].documentType, std::nullopt);

    relaunch();
    const std::string disk = bytesOnDisk();
    EXPECT_NE(disk.find("Trader"), std::string::npos) << "the record is on disk";
    EXPECT_EQ(disk.find("X98765432Z"), std::string::npos);
    EXPECT_EQ(disk.find("Jane Q. Example"), std::string::npos);
}

TEST_F(PXMCacheManagerTest, TheDiskKeepsTheLastTwoHundredSymbolsWritten) {
    // Writes 201 symbols, S0 to S200, one more than is kept, so exactly S0 has to go.
    for (int index = 0; index <= 200; ++index) {
        const std::string code = "S" + std::to_string(index);
        const Item detail = item(code.c_str(), index);
        cache().setSymbolDetail(&detail, code);
    }
    // Empties the memory part, so the limit seen is that of the disk.
    relaunch();
    EXPECT_EQ(cache().symbolDetailForCode<Item>("S0"), std::nullopt) << "the oldest went first";
    EXPECT_EQ(cache().symbolDetailForCode<Item>("S1"), item("S1", 1));
    EXPECT_EQ(cache().symbolDetailForCode<Item>("S200"), item("S200", 200));
}

TEST_F(PXMCacheManagerTest, ClearingEmptiesBothPartsAndClearingMemoryKeepsTheDisk) {
    cache().cacheArray(kList, PXMCacheTypeHomeMenu);
    cache().cacheArray(kList, PXMCacheTypeTradePending);
    EXPECT_GT(cache().totalDiskCacheSize(), 0u);

    cache().clearMemoryCache();
    EXPECT_EQ(cache().arrayForType<Item>(PXMCacheTypeHomeMenu), kList) << "read back from the disk";
    EXPECT_EQ(cache().arrayForType<Item>(PXMCacheTypeTradePending), kList);

    cache().clear();
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeHomeMenu).empty());
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeTradePending).empty());
    relaunch();
    EXPECT_TRUE(cache().arrayForType<Item>(PXMCacheTypeHomeMenu).empty()) << "gone from the disk too";
}

TEST_F(PXMCacheManagerTest, OnlyTheUserCanEnterTheCacheFolder) {
    const fs::path folder = PXMCacheManager::cacheFolder();
    fs::create_directories(folder);
    // Starts from a folder that exists with mode 0755, so the cache has to tighten it and not
    // merely create it with the right mode.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    cache().cacheArray(kList, PXMCacheTypeTradePending);

    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask cuts off the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    bool databases = false;
    for (const auto& entry : fs::directory_iterator(folder)) databases |= entry.path().extension() == ".sqlite";
    EXPECT_TRUE(databases) << "the caches live inside it";
}

// GoogleTest wants one fixture class per suite, so the dictionary tests get their own name with
// the same helpers.
class PXMCacheDictionaryTest : public PXMCacheManagerTest {};

TEST_F(PXMCacheDictionaryTest, ListsBySubKeyPersistWithTheirKeys) {
    // Belongs to the manager and ends with it at relaunch(), hence the second fetch into reopened.
    PXMCacheDictionary& symbols = cache().marketSymbolList();
    EXPECT_EQ(symbols.mainKey(), "PXMCacheTypeMarketsSymbolList");
    EXPECT_EQ(symbols.fullKeyForSubKey("forex"), "PXMCacheTypeMarketsSymbolList_forex");
    EXPECT_EQ(symbols.cacheForKey<Item>("forex"), std::nullopt);

    symbols.setCache(kList, "forex");
    symbols.setCache(std::vector<Item>{item("XAUUSD")}, "metals");
    EXPECT_EQ(symbols.cacheForKey<Item>("forex"), kList);

    relaunch();
    PXMCacheDictionary& reopened = cache().marketSymbolList();
    std::vector<std::string> keys = reopened.allKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"forex", "metals"}));
    EXPECT_EQ(reopened.cacheForKey<Item>("metals"), std::vector<Item>{item("XAUUSD")});

    reopened.setCache(std::vector<Item>{}, "forex");
    // A removed sub key reads as nothing stored, not as an empty list.
    EXPECT_EQ(reopened.cacheForKey<Item>("forex"), std::nullopt);
    EXPECT_EQ(reopened.allKeys(), std::vector<std::string>{"metals"});

    reopened.removeAllCache();
    EXPECT_TRUE(reopened.allKeys().empty());
    relaunch();
    EXPECT_TRUE(cache().marketSymbolList().allKeys().empty());
    EXPECT_EQ(cache().marketSymbolList().cacheForKey<Item>("metals"), std::nullopt);
}

TEST_F(PXMCacheDictionaryTest, AnEmptySubKeyIsNeitherReadNorWritten) {
    PXMCacheDictionary& symbols = cache().marketSymbolList();
    symbols.setCache(kList, "");
    EXPECT_EQ(symbols.cacheForKey<Item>(""), std::nullopt);
    EXPECT_TRUE(symbols.allKeys().empty());
    symbols.removeCacheForKey("");
}

TEST_F(PXMCacheDictionaryTest, EqualSubKeysOfTwoSlotsNeverMeet) {
    // The full key starts with the slot's main key, so both lists can use the sub key 1 and the
    // third dictionary, never written, stays empty.
    cache().marketSymbolList().setCache(kList, "1");
    cache().marketAITrackingList().setCache(std::vector<Item>{item("rank")}, "1");
    relaunch();
    EXPECT_EQ(cache().marketSymbolList().cacheForKey<Item>("1"), kList);
    EXPECT_EQ(cache().marketAITrackingList().cacheForKey<Item>("1"), std::vector<Item>{item("rank")});
    EXPECT_EQ(cache().marketTradingSignals().cacheForKey<Item>("1"), std::nullopt);
}

TEST_F(PXMCacheDictionaryTest, AListOfUnreadableTextsReadsBackEmpty) {
    // This dictionary has a store of its own, named after its main key, and the entry lies there
    // under the full key.
    storeRaw("com.kelvaro.dict.PXMCacheTypeMarketsSymbolList", "PXMCacheTypeMarketsSymbolList_forex",
             R"(["oops", "{\"code\":\"A\",\"amount\":1}"])");
    EXPECT_EQ(cache().marketSymbolList().cacheForKey<Item>("forex"), std::vector<Item>{item("A")});

    storeRaw("com.kelvaro.dict.PXMCacheTypeMarketsSymbolList", "PXMCacheTypeMarketsSymbolList_forex", R"(["oops"])");
    // A list whose texts are all unreadable comes back as an empty list, which tells it from a
    // missing entry, where the result is nullopt.
    const auto list = cache().marketSymbolList().cacheForKey<Item>("forex");
    ASSERT_TRUE(list) << "something is stored";
    EXPECT_TRUE(list->empty());
}

}  // namespace

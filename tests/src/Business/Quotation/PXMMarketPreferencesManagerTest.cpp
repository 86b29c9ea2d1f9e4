/*
 * Checks how the market display settings are kept: defaults on a first start, a save to the user
 * defaults under one key, and a restore from there. The tests work on the one shared settings
 * object and on the stored value, and the two only meet in save() and restore(). A plain
 * assignment changes the object alone; save() also posts the change notification. The last test
 * covers how a list style outside the known range is drawn.
 */
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"

#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Settings = PXMMarketPreferencesManager;

// Each test starts as a fresh installation and leaves none of its settings behind.
class PXMMarketPreferencesManagerTest : public ::testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }

    // The key has to go first: restore() reads the store, and only with nothing there does it put
    // the shared object back to its defaults.
    static void forget() {
        core::UserDefaults::standard().removeObjectForKey(Settings::kCacheKey);
        Settings::shared().restore();
    }
    // Writes past the settings object, which does not notice until restore() is called.
    static void store(const nlohmann::json& value) { core::UserDefaults::standard().setObject(value, Settings::kCacheKey); }

    // The eight settings in declaration order, for comparing whole states.
    static std::vector<int64_t> values(const Settings& s) {
        // The flags widen to 0 or 1, so one comparison covers all eight. The expected lists in the
        // tests depend on this order.
        return {s.showSpread, s.showColor, s.showPrice, s.showDesc, s.showUpdateTime, s.listStyle, s.shining,
                s.showPosition};
    }
};

TEST_F(PXMMarketPreferencesManagerTest, AFirstStartHasTheDefaults) {
    // Custom columns with spread, colours, day range and update time; no
    // description; flashing and positions on.
    EXPECT_EQ(values(Settings::shared()), (std::vector<int64_t>{1, 1, 1, 0, 1, 0, 1, 1}));
    // Reading the defaults must not write them; the key appears only after a save.
    EXPECT_FALSE(core::UserDefaults::standard().objectForKey(Settings::kCacheKey).has_value());
}

TEST_F(PXMMarketPreferencesManagerTest, SavedSettingsComeBackAfterARestart) {
    auto& settings = Settings::shared();
    // Five of these six fields move away from their default to another flag value, and the style
    // goes from 0 to 2; showPrice and showPosition are left alone and must come back as 1.
    settings.showSpread = false;
    settings.showColor = false;
    settings.showDesc = true;
    settings.showUpdateTime = false;
    settings.listStyle = Settings::kListStyleGrid;
    settings.shining = false;
    settings.save();

    // The archive keeps every field under its own name.
    const auto stored = core::UserDefaults::standard().objectForKey(Settings::kCacheKey);
    // at() below throws on a missing key and needs an object, so anything else stops the test
    // here.
    ASSERT_TRUE(stored && stored->is_object());
    EXPECT_EQ(stored->at("_listStyle"), 2);
    EXPECT_EQ(stored->at("_showDesc"), true);
    EXPECT_EQ(stored->size(), 8u);

    settings.listStyle = Settings::kListStyleLine;  // forgotten: never saved
    // Reads the archive over the unsaved line style, which is why the style expected next is 2,
    // the grid.
    settings.restore();
    EXPECT_EQ(values(settings), (std::vector<int64_t>{0, 0, 1, 1, 0, 2, 0, 1}));
}

TEST_F(PXMMarketPreferencesManagerTest, AFieldMissingFromTheArchiveReadsNoOrZero) {
    // An archive written before most fields existed.
    store({{"_showSpread", true}, {"_listStyle", 3}});
    Settings::shared().restore();
    // An archive that exists but lacks a field gives 0 for it, not the default: colours are on in
    // a fresh installation but off here. So a field newly added to the settings starts as off or
    // zero for users with an older archive.
    EXPECT_EQ(values(Settings::shared()), (std::vector<int64_t>{1, 0, 0, 0, 0, 3, 0, 0}));
}

TEST_F(PXMMarketPreferencesManagerTest, AnUnreadableValueGivesTheDefaultsAndStaysUntilTheNextSave) {
    // A text where an object belongs takes the same path as no archive at all: full defaults,
    // unlike an object with fields missing.
    store("not an archive");
    Settings::shared().restore();
    EXPECT_EQ(values(Settings::shared()), values(Settings()));
    // restore() must leave the stored value as it found it; only the save below replaces it with
    // an object.
    EXPECT_EQ(core::UserDefaults::standard().objectForKey(Settings::kCacheKey), nlohmann::json("not an archive"));
    Settings::shared().save();
    EXPECT_TRUE(core::UserDefaults::standard().objectForKey(Settings::kCacheKey)->is_object());
}

TEST_F(PXMMarketPreferencesManagerTest, AChangeWithoutSaveIsNotStoredNorAnnounced) {
    int posted = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        Settings::kQuotationSettingChangedNotification, nullptr, [&posted](const auto&) { ++posted; });
    // A direct assignment has no side effect, so a caller who forgets save() loses the change at
    // the next restore().
    Settings::shared().showPrice = false;
    EXPECT_FALSE(Settings::shared().showPrice);  // readers see it at once
    EXPECT_EQ(posted, 0);
    EXPECT_FALSE(core::UserDefaults::standard().objectForKey(Settings::kCacheKey).has_value());
    Settings::shared().restore();
    EXPECT_TRUE(Settings::shared().showPrice);
}

TEST_F(PXMMarketPreferencesManagerTest, AnUnchangedSaveStillStoresAndPosts) {
    int posted = 0;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        Settings::kQuotationSettingChangedNotification, nullptr, [&posted](const auto& note) {
            // The notification is posted without a sender, so observers cannot tell its origin
            // from it.
            EXPECT_EQ(note.sender, nullptr);
            ++posted;
        });
    // Nothing was changed before either call, yet both must post: save() does not compare with the
    // stored state.
    Settings::shared().save();
    Settings::shared().save();
    EXPECT_EQ(posted, 2);
    EXPECT_TRUE(core::UserDefaults::standard().objectForKey(Settings::kCacheKey).has_value());
}

TEST_F(PXMMarketPreferencesManagerTest, AStyleOutsideTheFourDrawsAsCustomColumns) {
    struct Case {
        int64_t stored;
        int64_t drawn;
        bool asksForTrendLines;  // with the update time off
    };
    // Values 0 to 3 are drawn as they are; everything below or above falls back to 0. With the
    // update time off, only styles 2 and 3 ask for trend lines, and an unknown style must not, as
    // it is drawn as 0.
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {2, 2, true}, {3, 3, true},
                          {4, 0, false}, {7, 0, false}, {-1, 0, false}};
    // A separate object, so the shared settings stay untouched.
    Settings settings;
    settings.showUpdateTime = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Only the drawn style falls back; the stored number itself is assigned without a limit.
        settings.listStyle = c.stored;
        EXPECT_EQ(settings.drawnListStyle(), c.drawn);
        EXPECT_EQ(settings.needsTimeSharingDiagram(), c.asksForTrendLines);
    }
}

}  // namespace

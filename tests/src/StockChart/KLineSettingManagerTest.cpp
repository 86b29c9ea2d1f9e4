/*
 * Checks how chart indicator parameters are loaded from a JSON defaults file, edited, committed,
 * stored and restored. Each item carries a value in use and a pending tmpValue; tests write the
 * pending one, commit or reset it through the indicator, or save through the manager. They then
 * look at the objects, the stored entry and the count of change notifications. Building a second
 * manager over the same store plays the part of a restart. The last test needs no manager and
 * checks only the colours given to parameter titles.
 */
#include "StockChart/Charts/KLineSettingManager.h"

#include "core/NotificationCenter.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Counts change notifications while a test runs. GoogleTest builds a new fixture object for each
// test, so the count starts at zero each time.
class KLineSettingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before the test body creates a manager, so a notification posted during
        // construction would be counted too.
        token_ = core::NotificationCenter::defaultCenter().addObserver(
            KLineSettingManager::kChangedNotification, nullptr, [this](const core::Notification&) { ++notifications_; });
    }

    static std::filesystem::path bundleDefaults() { return core::Paths::resource("KLineSetting.json"); }
    static std::optional<nlohmann::json> stored() {
        // Reads the store directly instead of asking a manager, so a test sees what was really
        // persisted; no value means nothing was stored.
        return core::UserDefaults::standard().objectForKey(KLineSettingManager::kStoreKey);
    }

    TemporaryFolder temporary_;
    core::NotificationCenter::Token token_;
    int notifications_ = 0;
};

TEST_F(KLineSettingManagerTest, AFirstStartUsesTheBundleDefaultsAndStoresNothing) {
    KLineSettingManager manager(bundleDefaults());
    std::vector<std::string> codes;
    for (const auto& indicator : manager.indicatorsArray()) {
        codes.push_back(indicator->code);
        for (const auto& item : indicator->items) EXPECT_EQ(item.tmpValue, item.value()) << indicator->code;
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI", "MAVOL"}));
    // The file's values are the layers' built-in parameters.
    EXPECT_EQ(manager.indicatrorsWithCode("MA")->parmsArray(), (std::vector<int64_t>{5, 10, 20, 40}));
    EXPECT_EQ(manager.indicatrorsWithCode("BOLL")->parmsArray(), (std::vector<int64_t>{12, 2}));
    EXPECT_EQ(manager.indicatrorsWithCode("KDJ")->parmsArray(), (std::vector<int64_t>{9, 3, 3}));
    EXPECT_EQ(manager.indicatrorsWithCode("RSI")->parmsArray(), (std::vector<int64_t>{6, 12, 24}));
    EXPECT_EQ(manager.indicatrorsWithCode("MAVOL")->parmsArray(), (std::vector<int64_t>{5, 10, 20, 40}));
    EXPECT_FALSE(stored().has_value());
    EXPECT_EQ(notifications_, 0);
}

TEST_F(KLineSettingManagerTest, LookupIsByTheExactCode) {
    KLineSettingManager manager(bundleDefaults());
    EXPECT_NE(manager.indicatrorsWithCode("MA"), nullptr);
    EXPECT_EQ(manager.indicatrorsWithCode("ma"), nullptr);
    EXPECT_EQ(manager.indicatrorsWithCode(""), nullptr);
    EXPECT_EQ(manager.indicatrorsWithCode("MIKE"), nullptr);
    // Repeated lookups give the same object, which is why an edit made through one lookup is there
    // for a later commit or save.
    EXPECT_EQ(manager.indicatrorsWithCode("MA"), manager.indicatrorsWithCode("MA"));
}

TEST_F(KLineSettingManagerTest, MacdTitles) {
    KLineSettingManager manager(bundleDefaults());
    const auto macd = manager.indicatrorsWithCode("MACD");
    ASSERT_NE(macd, nullptr);
    EXPECT_EQ(macd->parmTitleString(), "MACD(12,26,9)");
    // Each title joins the code and one parameter, so 12 becomes MACD12.
    EXPECT_EQ(macd->parmTitlesArray(), (std::vector<std::string>{"MACD12", "MACD26", "MACD9"}));
}

TEST_F(KLineSettingManagerTest, OnlyACommitChangesTheValuesInUse) {
    KLineSettingManager manager(bundleDefaults());
    const auto macd = manager.indicatrorsWithCode("MACD");
    macd->items[0].tmpValue = 8;
    EXPECT_EQ(macd->parmsArray(), (std::vector<int64_t>{12, 26, 9}));
    EXPECT_EQ(notifications_, 0);

    macd->saveAllItemsSet();
    EXPECT_EQ(macd->parmsArray(), (std::vector<int64_t>{8, 26, 9}));
    EXPECT_EQ(macd->parmTitleString(), "MACD(8,26,9)");
    EXPECT_EQ(notifications_, 1);
    ASSERT_TRUE(stored().has_value());
    // One commit stores the whole list, not just the indicator that was edited.
    EXPECT_EQ(stored()->size(), manager.indicatorsArray().size());

    macd->resetAllItems();
    EXPECT_EQ(macd->parmsArray(), (std::vector<int64_t>{12, 26, 9}));
    // A reset puts the default 12 into both the value in use and tmpValue, and it announces itself
    // without a separate commit.
    EXPECT_EQ(macd->items[0].tmpValue, 12);
    EXPECT_EQ(notifications_, 2);
}

TEST_F(KLineSettingManagerTest, CommittingEveryIndicatorAnnouncesEachOnce) {
    KLineSettingManager manager(bundleDefaults());
    for (const auto& indicator : manager.indicatorsArray()) indicator->saveAllItemsSet();
    EXPECT_EQ(notifications_, static_cast<int>(manager.indicatorsArray().size()));
}

TEST_F(KLineSettingManagerTest, ARestartKeepsTheSavedValuesAndPendingEdits) {
    {
        KLineSettingManager first(bundleDefaults());
        const auto ma = first.indicatrorsWithCode("MA");
        ma->items[1].tmpValue = 30;
        ma->saveAllItemsSet();
        first.indicatrorsWithCode("RSI")->items[0].tmpValue = 7;  // pending, stored with the next save
        // RSI is not committed here: saving keeps the 7 as pending while 6 stays in use, and posts
        // a notification of its own.
        first.save();
    }
    KLineSettingManager restarted(bundleDefaults());
    EXPECT_EQ(restarted.indicatrorsWithCode("MA")->parmsArray(), (std::vector<int64_t>{5, 30, 20, 40}));
    const auto rsi = restarted.indicatrorsWithCode("RSI");
    EXPECT_EQ(rsi->items[0].tmpValue, 7);
    EXPECT_EQ(rsi->items[0].value(), 6);
    EXPECT_EQ(rsi->items[0].name, "KLine_Setting_Period_1");
    EXPECT_EQ(rsi->items[0].maxValue, 120);
    // The restored records still store themselves through their manager.
    rsi->resetAllItems();
    // One from the MA commit, one from save() and one from this reset; loading the stored settings
    // adds none.
    EXPECT_EQ(notifications_, 3);
}

TEST_F(KLineSettingManagerTest, UndecodableStoredSettingsFallBackToTheBundle) {
    core::UserDefaults::standard().setObject("not a list", KLineSettingManager::kStoreKey);
    KLineSettingManager manager(bundleDefaults());
    EXPECT_EQ(manager.indicatorsArray().size(), 7u);
    EXPECT_EQ(manager.indicatrorsWithCode("MA")->parmsArray(), (std::vector<int64_t>{5, 10, 20, 40}));
}

TEST_F(KLineSettingManagerTest, AMissingDefaultsFileLeavesNothingToSave) {
    KLineSettingManager manager(temporary_.path() / "missing.json");
    EXPECT_TRUE(manager.indicatorsArray().empty());
    // With an empty list, save() neither writes an entry nor posts.
    manager.save();
    EXPECT_FALSE(stored().has_value());
    EXPECT_EQ(notifications_, 0);
}

TEST_F(KLineSettingManagerTest, DefaultsFileNumbersMayBeTexts) {
    const auto file = temporary_.path() / "settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // manager reads it. Fractions are cut, not rounded: 99.7 gives 99 and the text 7.9 gives 7.
    // The empty second object still makes an item, with value 0.
    std::ofstream(file) << R"([{"code": "MA", "items": [{"name": "p", "minValue": "1", "maxValue": 99.7,
                                                           "defaultValue": "5", "value": "7.9"}, {}]}])";
    KLineSettingManager manager(file);
    const auto ma = manager.indicatrorsWithCode("MA");
    ASSERT_NE(ma, nullptr);
    ASSERT_EQ(ma->items.size(), 2u);
    EXPECT_EQ(ma->items[0].minValue, 1);
    EXPECT_EQ(ma->items[0].maxValue, 99);
    EXPECT_EQ(ma->items[0].value(), 7);
    EXPECT_EQ(ma->items[0].tmpValue, 7);
    EXPECT_EQ(ma->items[1].value(), 0);
    EXPECT_EQ(ma->explain, "");
}

TEST(KLineIndicatorsTest, TitleColoursRepeatThePaletteAfterFour) {
    KLineIndicators indicator;
    indicator.code = "MA";
    // Six distinct values give six distinct title keys, two more than the palette has colours, so
    // the fifth and sixth start over at entries 0 and 1.
    for (int64_t value : {1, 2, 3, 4, 5, 6}) {
        KLineIndicatorsItems item;
        item.setValue(value);
        indicator.items.push_back(item);
    }
    const auto& colors = indicator.parmTitleColorKey();
    const auto& palette = KLineIndicators::palette();
    EXPECT_EQ(colors.at("MA1"), ui::Color::rgb255(215, 161, 104));
    EXPECT_EQ(colors.at("MA4"), ui::Color::rgb255(110, 226, 121));
    EXPECT_EQ(colors.at("MA5"), palette[0]);
    EXPECT_EQ(colors.at("MA6"), palette[1]);
}

}  // namespace

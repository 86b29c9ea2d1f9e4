/*
 * Checks the lookups by which the tracking pages are built: type text to index, index to column
 * titles, the date in the fluctuation header, and the list of page models. The index links them,
 * since typeStrings(), typeModels() and headerTitlesWithType() must agree on one order. Dates
 * depend on the clock and the time zone, so the tests that show one set both before asking for a
 * title.
 */
#include "Business/Quotation/Manager/PXMTrackingManager.h"

#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "src/Util/ScopedTimeZone.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Fixes the language to English for each test, because titles such as "Updated 2023-11-14" are
// compared literally. The override is cleared before the base fixture is torn down, so it does not
// reach later tests.
class PXMTrackingManagerTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        ManualClockTest::TearDown();
    }
    // Expected titles are looked up by key, so rewording a translation does not break these tests.
    static std::string text(const char* key) { return BundleEx::localized(key); }
};

TEST_F(PXMTrackingManagerTest, TypeLookup) {
    struct Case {
        std::optional<std::string> type;
        std::size_t index;
    };
    // The five known types map to 0 to 4 in table order. Anything else gives 7, including a known
    // name in lower case, so the match is case-sensitive.
    const Case cases[] = {{"MARKET_FLUCTUATION", 0}, {"RISE_TOP", 1},         {"FALL_TOP", 2},
                          {"VOLUME_TOP", 3},         {"CONTINUE_RISE_FALL", 4}, {"market_fluctuation", 7},
                          {"", 7},                   {std::nullopt, 7}};
    for (const Case& each : cases) {
        EXPECT_EQ(PXMTrackingManager::typeWithString(each.type), each.index) << each.type.value_or("(absent)");
    }
}

TEST_F(PXMTrackingManagerTest, ColumnTitlesByType) {
    clock().setWallMs(1700000000000);  // 2023-11-14 22:13:20 UTC
    // The header shows a local date; without a fixed zone the expected day would depend on the
    // machine running the test.
    const ScopedTimeZone utc("UTC");
    struct Case {
        std::size_t type;
        std::array<std::string, 3> titles;
    };
    const std::string change = text("Deal_Setting_RiseFall");
    // Only type 0 carries a date in its first column. Indexes past the five pages, 5 as well as
    // the 7 of an unknown type, must give three empty titles rather than fail.
    const Case cases[] = {
        {0, {"Updated 2023-11-14", "", change}},
        {1, {text("Symbol"), text("Symobol_Trend"), change}},
        {2, {text("Symbol"), text("Symobol_Trend"), change}},
        {3, {text("Symbol"), text("Symobol_Trend"), text("Symbol_Volume")}},
        {4, {text("Symbol"), "", text("Symbol_Volume") + " | " + change}},
        {5, {"", "", ""}},
        {7, {"", "", ""}},
    };
    for (const Case& each : cases) EXPECT_EQ(PXMTrackingManager::headerTitlesWithType(each.type), each.titles) << each.type;
}

// A header built after midnight names the new day.
TEST_F(PXMTrackingManagerTest, FluctuationDateFollowsTheDay) {
    const ScopedTimeZone utc("UTC");
    clock().setWallMs(1700006399000);  // 2023-11-14 23:59:59
    EXPECT_EQ(PXMTrackingManager::fluctuationHeaderTitle(), "2023-11-14");
    // Two seconds after 23:59:59 it is 00:00:01 of the next day, so a title kept from the first
    // call would fail here.
    advance(2000);
    EXPECT_EQ(PXMTrackingManager::fluctuationHeaderTitle(), "2023-11-15");
}

TEST_F(PXMTrackingManagerTest, FivePagesInTableOrderTheFirstSelected) {
    const auto models = PXMTrackingManager::typeModels();
    // The loop below indexes titles[], which has five entries, so a wrong count has to stop the
    // test first.
    ASSERT_EQ(models.size(), PXMTrackingManager::kTypeCount);
    const char* titles[] = {"Market_Fluctuation", "Symbol_Rising_Top", "Symbol_Fall_Top", "Symbol_Volume_Top",
                            "Symbol_Consecitive"};
    for (std::size_t index = 0; index < models.size(); ++index) {
        // Ties each model's position to the type table; swapping two pages in one place only would
        // show up here.
        EXPECT_EQ(models[index].type, PXMTrackingManager::typeStrings()[index]);
        EXPECT_EQ(models[index].title, text(titles[index]));
        EXPECT_EQ(models[index].isSelected, index == 0);
    }
}

}  // namespace

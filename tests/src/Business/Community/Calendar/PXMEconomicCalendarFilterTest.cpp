/*
 * Parses the country and level filter of the economic calendar from JSON and checks its sections,
 * marks and joined codes. The tests start from filterOf, which yields two sections, countries
 * first and levels second, each led by an "all" entry. Taps go in through toggleEntryAt, marksOf
 * reads the marks back, and joinedSelectedCodes gives the comma-separated result. Each case that
 * taps parses a new filter, so marks never carry over from one case to the next.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarFilterDataDTO.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The parse result is dereferenced without a check, so data must be a JSON object, even where the
// lists inside it are malformed.
PXMEconomicCalendarFilterDataDTO filterOf(const Json& data) {
    return *PXMBaseDTO::modelWithJSON<PXMEconomicCalendarFilterDataDTO>(data);
}

// With the "all" entry at index 0, A, B and C land at 1, 2 and 3 of their section, and the level
// "3" at index 1 of its own.
Json countriesABC() {
    return {{"countryCategoryDTOList",
             Json::array({{{"countryCategoryCode", "A"}, {"countryCategoryName", "Aland"}},
                          {{"countryCategoryCode", "B"}, {"countryCategoryName", "Bland"}},
                          {{"countryCategoryCode", "C"}, {"countryCategoryName", "Cland"}}})},
            {"levelCategoryDTOList", Json::array({{{"levelCategoryCode", "3"}, {"levelCategoryName", "3 stars"}}})}};
}

std::vector<bool> marksOf(const PXMEconomicCalendarFilterDataSectionDTO& section) {
    std::vector<bool> marks;
    for (const auto& entry : section.datas) marks.push_back(entry->u_selected);
    return marks;
}

TEST(PXMEconomicCalendarFilterTest, SectionsAreCountriesThenLevelsEachLedByAnUnmarkedAll) {
    const auto filter = filterOf(countriesABC());
    ASSERT_EQ(filter.u_sectionDatas.size(), 2U);
    // The size assertion has to come first, because these lines index and dereference both
    // sections.
    const auto& countries = *filter.u_sectionDatas[PXMEconomicCalendarFilterDataDTO::kCountrySection];
    const auto& levels = *filter.u_sectionDatas[PXMEconomicCalendarFilterDataDTO::kLevelSection];
    EXPECT_EQ(countries.sectionTitle, BundleEx::localized("Open_Real_Country"));
    EXPECT_EQ(levels.sectionTitle, BundleEx::localized("Calendar_Level"));
    ASSERT_EQ(countries.datas.size(), 4U);
    EXPECT_TRUE(countries.datas[0]->u_isAll);
    // The "all" entry has no code at all, so marking it adds nothing to the joined codes.
    EXPECT_FALSE(countries.datas[0]->categoryCode);
    EXPECT_EQ(countries.datas[0]->categoryName, BundleEx::localized("Home_Genius_Filter_All"));
    EXPECT_EQ(countries.datas[3]->categoryCode, "C");
    EXPECT_EQ(countries.datas[3]->categoryName, "Cland");
    ASSERT_EQ(levels.datas.size(), 2U);
    EXPECT_EQ(levels.datas[1]->categoryCode, "3");
    for (const auto& section : filter.u_sectionDatas) {
        EXPECT_EQ(marksOf(*section), std::vector<bool>(section->datas.size(), false));
    }
}

TEST(PXMEconomicCalendarFilterTest, ListsThatAreNoArraysOrElementsThatAreNoObjectsGiveOnlyTheAllEntries) {
    const struct {
        const char* name;
        Json data;
        // The count includes the "all" entry: 1 means that no country was taken from the data.
        size_t countries;
    } cases[] = {
        {"absent lists", Json::object(), 1},
        {"lists that are texts", {{"countryCategoryDTOList", "US"}, {"levelCategoryDTOList", 3}}, 1},
        {"non-objects skipped", {{"countryCategoryDTOList", Json::array({1, "US", {{"countryCategoryCode", "US"}}})}}, 2},
        {"both keys: the country's",
         {{"countryCategoryDTOList", Json::array({{{"levelCategoryCode", "2"}, {"countryCategoryCode", "GB"}}})}},
         2},
    };
    for (const auto& test : cases) {
        const auto filter = filterOf(test.data);
        ASSERT_EQ(filter.u_sectionDatas.size(), 2U) << test.name;
        EXPECT_EQ(filter.u_sectionDatas[0]->datas.size(), test.countries) << test.name;
        EXPECT_EQ(filter.u_sectionDatas[1]->datas.size(), 1U)
            << test.name;
    }
    // Index 3 is the row with both keys, so a row added above it shifts this index.
    EXPECT_EQ(filterOf(cases[3].data).u_sectionDatas[0]->datas[1]->categoryCode, "GB");
}

TEST(PXMEconomicCalendarFilterTest, TapsFollowTheSelectionRuleAndCodesComeInListOrder) {
    // Entries: 0 all, 1 A, 2 B, 3 C.
    const struct {
        const char* name;
        std::vector<size_t> taps;
        std::vector<bool> marks;
        // Empty both when "all" is marked and when nothing is; only marks tells the two apart.
        std::string codes;
    } cases[] = {
        {"C then A posts A,C", {3, 1}, {false, true, false, true}, "A,C"},
        {"all after two countries leaves all alone", {1, 2, 0}, {true, false, false, false}, ""},
        {"a country after all unmarks all", {0, 2}, {false, false, true, false}, "B"},
        {"a marked all tapped leaves nothing", {0, 0}, {false, false, false, false}, ""},
        {"a marked country tapped is only unmarked", {1, 2, 1}, {false, false, true, false}, "B"},
    };
    for (const auto& test : cases) {
        // In the first case C is tapped before A, yet the text is "A,C", because codes are joined
        // in entry order and not in tap order.
        const auto filter = filterOf(countriesABC());
        auto& countries = *filter.u_sectionDatas[0];
        auto& levels = *filter.u_sectionDatas[1];
        // One level is marked beforehand, so a country tap that reached the other section would
        // change its "3".
        levels.toggleEntryAt(1);
        for (const size_t tap : test.taps) countries.toggleEntryAt(tap);
        EXPECT_EQ(marksOf(countries), test.marks) << test.name;
        EXPECT_EQ(countries.joinedSelectedCodes(), test.codes) << test.name;
        EXPECT_EQ(levels.joinedSelectedCodes(), "3") << test.name << ": the other section is untouched";
        countries.unmarkAll();
        levels.unmarkAll();
        // The joined sum is empty only if both sections are, so one check covers the two resets.
        EXPECT_EQ(countries.joinedSelectedCodes() + levels.joinedSelectedCodes(), "") << test.name << ": reset";
    }
}

}  // namespace

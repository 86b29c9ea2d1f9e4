/*
 * Checks the search behind the country list, which matches typed text against region names and
 * dialling codes. A fixed list of regions is filtered, and the results are reduced to codes or
 * names so that a mismatch is easy to read.
 */
#include "Business/User/Login/Region/PXMCountrySelectVC.h"
#include "Info/PXMRegionDTO.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const PXMRegionDTO> region(const char* code, const char* desc, const char* phoneCode) {
    auto made = std::make_shared<PXMRegionDTO>();
    made->code = code;
    made->desc = desc;
    made->phoneCode = phoneCode;
    return made;
}

// The entries overlap on purpose: 81 is also the start of 818, two names begin with "United", and
// one name contains its own dialling code.
const PXMCountrySelectVC::Regions kRegions = {
    region("JP", "Japan", "81"),
    region("GB", "United Kingdom", "44"),
    region("US", "United States", "1"),
    region("XA", "Area 818", "818"),
    region("HK", "Hong Kong", "852"),
    region("DE", "Deutschland", "49"),
};

// The codes found; none stands for no result at all.
std::optional<std::vector<std::string>> codesFound(const std::string& text) {
    const auto found = PXMCountrySelectVC::filterWithString(text, kRegions);
    if (!found) return std::nullopt;
    std::vector<std::string> codes;
    for (const auto& each : *found) codes.push_back(each->code.value_or(""));
    return codes;
}

using Codes = std::vector<std::string>;

TEST(PXMCountrySelectVCFilterTest, FindsRegionsByNameOrDiallingCode) {
    struct Case {
        const char* text;
        std::optional<Codes> found;
    };
    // None and an empty list differ: blanks and plus signs alone give no result, while "zz" is a
    // real search that finds nothing. With several words each one has to match, in any order, by
    // name or code. So "united 1" leaves only US, because GB has the name but not the digit.
    const Case cases[] = {
        {"+81", Codes{"JP", "XA"}},
        {"81", Codes{"JP", "XA"}},
        {"+ 44 ", Codes{"GB"}},
        {"+", std::nullopt},
        {"+ +", std::nullopt},
        {"   ", std::nullopt},
        {"united", Codes{"GB", "US"}},
        {"UNITED kingdom", Codes{"GB"}},
        {"kingdom united", Codes{"GB"}},
        {"united 1", Codes{"US"}},
        {"hong 85", Codes{"HK"}},
        {"hong 44", Codes{}},
        {"area 818", Codes{"XA"}},
        {"zz", Codes{}},
        // Only a leading plus sign is dropped.
        {"8+1", Codes{}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(codesFound(each.text), each.found);
    }
}

TEST(PXMCountrySelectVCFilterTest, KeepsTheListsOrderAndCopesWithMissingFields) {
    PXMCountrySelectVC::Regions regions = kRegions;
    // A region with no fields set goes first, so the filter meets it before any match and has to
    // pass over it without failing.
    regions.insert(regions.begin(), std::make_shared<PXMRegionDTO>());
    const auto found = PXMCountrySelectVC::filterWithString("d", regions);
    ASSERT_TRUE(found);
    std::vector<std::string> names;
    for (const auto& each : *found) names.push_back(each->desc.value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"United Kingdom", "United States", "Deutschland"}));
}

}  // namespace

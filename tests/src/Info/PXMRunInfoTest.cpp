/*
 * Checks how PXMRunInfo chooses its region and fills its settings record. A new instance takes the
 * region from the JSON text stored under kRegionKey and falls back to Japan when that text yields
 * no region code, so these tests write the defaults before they construct one. The region
 * predicates are static and answer for the shared manager, so their tests set the region there and
 * put the earlier one back afterwards.
 */
#include "Info/PXMRunInfo.h"

#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMLocalized.h"
#include "core/UserDefaults.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr const char* kRegionKey = "KCurrentRegion";

// Only the code is filled in, which is enough because the predicates are tested against the code
// alone.
PXMRegionDTO regionWithCode(const char* code) {
    PXMRegionDTO value;
    value.code = code;
    return value;
}

class PXMRunInfoTest : public ::testing::Test {
protected:
    // The first-launch test expects the English word "Japan" as description, so the language is
    // fixed before a PXMRunInfo is built.
    void SetUp() override { PXMLocalized::sharedInstance().setLanguage("en"); }
    void TearDown() override { BundleEx::setLanguage(std::nullopt); }

    static core::UserDefaults& defaults() { return core::UserDefaults::standard(); }

    TemporaryFolder temporary_;
};

TEST_F(PXMRunInfoTest, FirstLaunchIsInJapanWithoutStoringIt) {
    PXMRunInfo info;
    EXPECT_EQ(info.regionModel().code, "JP");
    EXPECT_EQ(info.regionModel().phoneCode, "81");
    EXPECT_EQ(info.regionModel().desc, "Japan");
    // The fallback stays out of the defaults, so an absent key still means that no region was
    // stored.
    EXPECT_EQ(defaults().objectForKey(kRegionKey), std::nullopt);
}

TEST_F(PXMRunInfoTest, TheStoredRegionIsRestored) {
    defaults().setString(R"({"code": "BR", "desc": "Brasil", "phoneCode": "55"})", kRegionKey);
    PXMRunInfo info;
    EXPECT_EQ(info.regionModel().code, "BR");
    EXPECT_EQ(info.regionModel().desc, "Brasil");
    EXPECT_EQ(info.regionModel().phoneCode, "55");
}

TEST_F(PXMRunInfoTest, AStoredTextThatNamesNoRegionGivesTheDefault) {
    // "[]" and "\"BR\"" are valid JSON but not objects, so even a text that spells a region code
    // gives JP. An absent, empty or null code counts as no region too.
    for (const char* stored : {"", "not json", "[]", "\"BR\"", "{}", R"({"code": ""})", R"({"code": null})"}) {
        defaults().setString(stored, kRegionKey);
        PXMRunInfo info;
        EXPECT_EQ(info.regionModel().code, "JP") << stored;
    }
}

TEST_F(PXMRunInfoTest, SettingsRecordComesFromTheBuiltInConfiguration) {
    PXMRunInfo info;
    const PXMSettingDTO& settings = info.settingModel();
    EXPECT_EQ(settings.appType, "VEXLIN_TRADE");
    // The addresses are compared with the deployment settings instead of literals, so the test
    // holds for whatever deployment is configured.
    EXPECT_EQ(settings.frontDomain, PXMDeploymentSettings::shared().frontDomain());
    EXPECT_EQ(settings.market_socketUrl, PXMDeploymentSettings::shared().market_socketUrl());
    EXPECT_EQ(settings.webDomain, PXMDeploymentSettings::shared().webDomain());
    EXPECT_EQ(settings.phoneLength, 3);
    EXPECT_EQ(settings.minPwdLength, 8);
    EXPECT_EQ(settings.maxPwdLength, 24);
}

struct PredicateCase {
    const char* code;
    bool european;
};

void PrintTo(const PredicateCase& c, std::ostream* out) { *out << c.code; }

class RegionPredicateTest : public PXMRunInfoTest, public ::testing::WithParamInterface<PredicateCase> {
protected:
    // GoogleTest calls only the most derived SetUp, so the base version has to be called here, and
    // it runs first so that the language is set before the shared manager is used.
    void SetUp() override {
        PXMRunInfoTest::SetUp();
        saved_ = PXMRunInfo::sharedManager().regionModel();
    }
    void TearDown() override {
        PXMRunInfo::sharedManager().setRegionModel(saved_);
        PXMRunInfoTest::TearDown();
    }

    PXMRegionDTO saved_;
};

TEST_P(RegionPredicateTest, PredicatesCompareTheCurrentRegionsCode) {
    const PredicateCase& c = GetParam();
    PXMRunInfo::sharedManager().setRegionModel(regionWithCode(c.code));
    EXPECT_EQ(PXMRunInfo::isGBFRGEITEtc(), c.european);
    EXPECT_TRUE(PXMRunInfo::is(c.code));
    // This matters most for the "JP" case, where a comparison that ignored case would return true.
    EXPECT_FALSE(PXMRunInfo::is("jp")) << "codes are compared exactly";
    EXPECT_EQ(PXMRunInfo::isDE(), std::string(c.code) == "DE");
    EXPECT_EQ(PXMRunInfo::isJP(), std::string(c.code) == "JP");
    EXPECT_EQ(PXMRunInfo::isBR(), std::string(c.code) == "BR");
}

// The cases pin both sides of the European group: "GB" belongs to it, while "EU" does not.
INSTANTIATE_TEST_SUITE_P(Cases, RegionPredicateTest,
                         ::testing::Values(PredicateCase{"SK", true}, PredicateCase{"GR", true},
                                           PredicateCase{"DE", true}, PredicateCase{"GB", true},
                                           PredicateCase{"US", false}, PredicateCase{"JP", false},
                                           PredicateCase{"BR", false}, PredicateCase{"EU", false}),
                         [](const auto& test) { return std::string(test.param.code); });

}  // namespace

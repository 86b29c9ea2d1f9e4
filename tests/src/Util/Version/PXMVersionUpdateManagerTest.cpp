/*
 * Checks how dotted versions are compared and what the update check then shows. The comparison is
 * tested alone with a table of pairs. The decision built on it is tested by replacing the
 * manager's presenter with one that records alerts and texts instead of showing them. That
 * presenter is shared by the whole manager, so the fixture puts the standard one back after each
 * test. The last test reads a version record from JSON.
 */
#include "Util/Version/PXMVersionUpdateManager.h"

#include "Info/PXMSystemProfile.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One pair to compare; higher is the expected answer to whether other is above installed, so equal
// versions expect false.
struct VersionCompareCase {
    const char* installed;
    const char* other;
    bool higher;
};

// GoogleTest finds this overload by the parameter's type and uses it to name the pair in a
// failure.
void PrintTo(const VersionCompareCase& c, std::ostream* out) { *out << '"' << c.installed << "\" vs \"" << c.other << '"'; }

class VersionComparisonTest : public ::testing::TestWithParam<VersionCompareCase> {};

// Pairs listed in both directions catch a comparison that merely reports a difference: 1.9 against
// 1.10 is true, 1.10 against 1.9 false.
TEST_P(VersionComparisonTest, OtherIsHigherOnlyWhenAPartIsLarger) {
    const VersionCompareCase& c = GetParam();
    EXPECT_EQ(PXMVersionUpdateManager::compareOldVersion(c.installed, c.other), c.higher);
}

// Some rows tell two readings apart. For "1. 3" against "1.2" the part " 3" must count 3, because
// a 0 there would make 1.2 higher. "1..2" equals "1.0.2" only if the empty part keeps its place as
// 0.
INSTANTIATE_TEST_SUITE_P(
    DottedVersions, VersionComparisonTest,
    ::testing::Values(
        // Parts compare as numbers, not as text.
        VersionCompareCase{"1.9", "1.10", true}, VersionCompareCase{"1.10", "1.9", false}, VersionCompareCase{"1.2", "1.10", true},
        VersionCompareCase{"1.2", "1.2.0", false},
        // A missing part counts 0.
        VersionCompareCase{"1.0", "1.0.0", false}, VersionCompareCase{"1.0.0", "1.0", false},
        VersionCompareCase{"1.0.0", "1.0.0.1", true}, VersionCompareCase{"1.0.0.1", "1.0.0", false},
        // The first differing part decides, whatever follows.
        VersionCompareCase{"1.9.9", "2", true}, VersionCompareCase{"2", "1.9.9", false}, VersionCompareCase{"1.2.9", "1.3.0", true},
        VersionCompareCase{"1.0.0", "1.0.1", true}, VersionCompareCase{"1.0.1", "1.0.0", false}, VersionCompareCase{"1.0.0", "1.0.0", false},
        // A part counts the number it starts with ("3-beta" is 3, "2 " is 2), 0 without one.
        VersionCompareCase{"3", "3-beta", false}, VersionCompareCase{"2", "3-beta", true}, VersionCompareCase{"3-beta", "3", false},
        VersionCompareCase{"3-beta", "4", true}, VersionCompareCase{"0", "3-beta", true},
        VersionCompareCase{"1.2", "1.2.0-rc1", false}, VersionCompareCase{"1.2 ", "1.1", false},
        VersionCompareCase{"1.1", "1.2 ", true}, VersionCompareCase{"1.2 ", "1.2", false}, VersionCompareCase{"1. 3", "1.2", false},
        VersionCompareCase{"1.a", "1.1", true}, VersionCompareCase{"0", "beta", false}, VersionCompareCase{"1..2", "1.0.2", false},
        // No version at all is 0.
        VersionCompareCase{"1.0", "", false}, VersionCompareCase{"", "0.0.1", true},
        // A number too long to hold still compares as the largest.
        VersionCompareCase{"1.2", "1.99999999999999999999999", true}, VersionCompareCase{"1.99999999999999999999999", "1.2", false},
        VersionCompareCase{"1.99999999999999999999999x", "1.2", false}));

// Records what the check shows.
struct Shown {
    // Holds its own copy of the record, so it can still be compared after the call that showed it
    // has returned.
    struct Alert {
        PXMVersionDTO record;
        bool disableClose;
    };
    std::vector<Alert> alerts;
    std::vector<std::string> texts;
};

// Runs the update decision against the installed version with a recording presenter in place.
class VersionDecisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PXMVersionUpdateManager::Presenter presenter;
        // Both callbacks capture this fixture, so they must not stay in the manager after the test
        // ends.
        presenter.showText = [this](const auto&, const std::string& text) { shown_.texts.push_back(text); };
        presenter.showVersionUpdateAlert = [this](const auto&, const PXMVersionDTO& record, bool disableClose, auto) {
            shown_.alerts.push_back({record, disableClose});
        };
        PXMVersionUpdateManager::setPresenter(std::move(presenter));
    }
    // Runs before the fixture is destroyed, so the manager is not left with callbacks pointing at
    // a dead object.
    void TearDown() override { PXMVersionUpdateManager::setPresenter(PXMVersionUpdateManager::standardPresenter()); }

    // Builds a record in which nullopt stands for a version the server did not give, unlike an
    // empty string, which is given but counts as 0.
    static PXMVersionDTO versions(std::optional<std::string> minimum, std::optional<std::string> latest) {
        PXMVersionDTO record;
        record.minVersion = std::move(minimum);
        record.currentVersion = std::move(latest);
        record.url = "https://www.example.com/download";
        return record;
    }

    Shown shown_;
    const std::string installed_ = PXMSystemProfile::appVersion();
    const std::string higher_ = installed_ + ".1";
};

TEST_F(VersionDecisionTest, AHigherMinimumOrLatestOffersTheUpdateThatCanBeClosed) {
    const std::vector<PXMVersionDTO> offered = {
        versions(higher_, installed_),     // the minimum alone is higher
        versions(installed_, higher_),     // the latest alone is higher
        versions(std::nullopt, higher_),   // no minimum given
        versions(higher_, std::nullopt),   // no latest given
    };
    for (const auto& record : offered) {
        // Cleared for each record, so the counts below belong to a single call.
        shown_ = {};
        PXMVersionUpdateManager::p_showVersionAlert(record, nullptr, "Already the latest");
        ASSERT_EQ(shown_.alerts.size(), 1u) << record.toJSONString();
        EXPECT_EQ(shown_.alerts[0].record, record);
        // Even a minimum above the installed version leaves the alert closable here.
        EXPECT_FALSE(shown_.alerts[0].disableClose);
        EXPECT_TRUE(shown_.texts.empty());
    }
}

// Equal, lower, missing and empty versions all count as nothing to offer. The text then depends on
// the caller: a given one is shown once, nullopt keeps the check silent.
TEST_F(VersionDecisionTest, NothingHigherShowsTheGivenTextOrNothing) {
    const std::vector<PXMVersionDTO> current = {
        versions(installed_, installed_),
        versions("0.1", installed_),
        versions(std::nullopt, std::nullopt),
        versions("", ""),
    };
    for (const auto& record : current) {
        shown_ = {};
        PXMVersionUpdateManager::p_showVersionAlert(record, nullptr, "Already the latest");
        EXPECT_TRUE(shown_.alerts.empty()) << record.toJSONString();
        EXPECT_EQ(shown_.texts, std::vector<std::string>{"Already the latest"}) << record.toJSONString();

        shown_ = {};
        PXMVersionUpdateManager::p_showVersionAlert(record, nullptr, std::nullopt);
        EXPECT_TRUE(shown_.alerts.empty());
        EXPECT_TRUE(shown_.texts.empty());
    }
}

TEST(PXMVersionDTOTest, FillsFromTheServersKeysAndOffersASample) {
    // In the raw string \n is a JSON escape, which the parser turns into the real line break
    // expected below.
    const auto record = PXMBaseDTO::modelWithJSONString<PXMVersionDTO>(
        R"({"currentVersion": "2.1.0", "minVersion": "2.0", "info": "1. One\n2. Two", "url": "https://x.test/app"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentVersion, "2.1.0");
    EXPECT_EQ(record->minVersion, "2.0");
    EXPECT_EQ(record->info, "1. One\n2. Two");
    EXPECT_EQ(record->url, "https://x.test/app");

    const PXMVersionDTO sample = PXMVersionDTO::test();
    EXPECT_EQ(sample.currentVersion, "1.0.1");
    EXPECT_EQ(sample.minVersion, "1.0.0");
    EXPECT_TRUE(sample.url && !sample.url->empty());
}

}  // namespace

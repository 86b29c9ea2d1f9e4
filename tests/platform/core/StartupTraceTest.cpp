#include "core/StartupTrace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using core::StartupTrace;

constexpr double kNow = 1'767'000'000.25;

TEST(StartupTraceTest, AHandedOverMomentOfTheLastMinuteIsTakenAndAnyOtherFallsBack) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    };
    const std::vector<Case> cases = {
        {"1767000000250000", kNow},
        {"1766999999000000", 1'766'999'999.0},
        {"1766999940250000", kNow - 60},
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"1766999940249999", std::nullopt},  // more than a minute before now
        {"1767000000250001", std::nullopt},  // after now
        {"0", std::nullopt},
        {"1767000000.250000", std::nullopt},  // the shell's seconds with a fraction
        {"-1767000000250000", std::nullopt},
        {"+1767000000250000", std::nullopt},
        {" 1767000000250000", std::nullopt},
        {"1767000000250000 ", std::nullopt},
        {"1767000000250000x", std::nullopt},
        {"abc", std::nullopt},
        {"99999999999999999999999999", std::nullopt},  // beyond 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : std::string("no value"));
        const auto seconds = StartupTrace::launcherExecSeconds(c.text, kNow);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) EXPECT_NEAR(*seconds, *c.seconds, 1e-6);
    }
}

}  // namespace

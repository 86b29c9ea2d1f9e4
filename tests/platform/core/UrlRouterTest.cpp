#include "core/UrlRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MatchCase {
    const char* link;
    bool matches;
};

TEST(UrlRouterTest, MatchesSchemeHostAndPathComponentsOnly) {
    core::UrlRouter router;
    std::vector<std::string> opened;
    router.registerPattern("vexlin://qzr/app/login", [&](const core::UrlRouter::Parameters& parameters) {
        opened.push_back(parameters.url);
        return true;
    });
    const MatchCase cases[] = {
        {"vexlin://qzr/app/login", true},
        {"vexlin://qzr/app/login?from=push&x=1", true},
        {"vexlin://qzr/app/login#top", true},
        {"vexlin://qzr/app/login/", true},
        {"vexlin://qzr//app//login", true},
        {"vexlin://qzr/app/login/register", false},
        {"vexlin://qzr/app", false},
        {"vexlin://other/app/login", false},
        {"kelvaro://qzr/app/login", false},
        {"VEXLIN://qzr/app/login", false},
        {"vexlin:/qzr/app/login", false},
        {"app/login", false},
        {"", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(router.canOpen(test.link), test.matches) << test.link;
        opened.clear();
        EXPECT_EQ(router.open(test.link), test.matches) << test.link;
        // The handler sees the link exactly as it was opened.
        EXPECT_EQ(opened, test.matches ? std::vector<std::string>{test.link} : std::vector<std::string>{})
            << test.link;
    }
}

TEST(UrlRouterTest, OpenAnswersWhatTheHandlerAnsweredAndPassesTheUserInformation) {
    core::UrlRouter router;
    int seen = 0;
    router.registerPattern("vexlin://qzr/deposit/arrived", [&](const core::UrlRouter::Parameters& parameters) {
        seen = std::any_cast<int>(parameters.userInfo);
        return false;
    });
    EXPECT_TRUE(router.canOpen("vexlin://qzr/deposit/arrived?cashBonus=5"));
    EXPECT_FALSE(router.open("vexlin://qzr/deposit/arrived?cashBonus=5", 42));
    EXPECT_EQ(seen, 42);
}

TEST(UrlRouterTest, ALaterRegistrationOfTheSamePatternReplacesTheFirst) {
    core::UrlRouter router;
    std::string which;
    router.registerPattern("vexlin://qzr/app/main", [&](const auto&) { return which = "first", true; });
    router.registerPattern("vexlin://qzr/app/main?tab=trade", [&](const auto&) { return which = "second", true; });
    EXPECT_TRUE(router.open("vexlin://qzr/app/main?tab=mine"));
    EXPECT_EQ(which, "second");
}

TEST(UrlRouterTest, APatternWithoutSchemeOrHandlerIsNotRegistered) {
    core::UrlRouter router;
    router.registerPattern("/app/main", [](const auto&) { return true; });
    router.registerPattern("vexlin://qzr/app/main", {});
    EXPECT_FALSE(router.canOpen("/app/main"));
    EXPECT_FALSE(router.canOpen("vexlin://qzr/app/main"));
}

}  // namespace

/*
 * Checks that what the log says about requests carries no credentials, parameters or fragments,
 * first on redactedUrl alone and then on a whole request line caught by a sink, where the minimum
 * level is tried as well.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogTest, RedactedUrlKeepsOnlyWhereTheRequestWent) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"https://api.example.test/user/login?phone=123&password=secret", "https://api.example.test/user/login"},
        {"https://bob:pw@api.example.test/a#token=abc", "https://api.example.test/a"},
        {"https://api.example.test", "https://api.example.test"},
        {"https://bob@host.test?x=1", "https://host.test"},
        {"/relative/path?card=4111111111111111", "/relative/path"},
        {"https://host.test/a@b/c?q", "https://host.test/a@b/c"},
        {"https://host.test/a;jsessionid=abc/b;v=1;w=2/c", "https://host.test/a/b/c"},
        {"https://host.test:8443/a;token=t", "https://host.test:8443/a"},
        {"https://bob:p/w@host.test/x", "https://host.test/x"},
        {"https://bob:pw@[::1]:8080/x", "https://[::1]:8080/x"},
        {"bob:pw@host.test/x?y", "host.test/x"},
        {"//bob:pw@host.test/x", "//host.test/x"},
        {"http:/bob:pw@host.test/x", "http:/host.test/x"},
        {"https:\\\\bob:pw@host.test\\x", "https:\\\\host.test\\x"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::Log::redactedUrl(c.url), c.expected) << c.url;
}

TEST(LogTest, RequestLinesCarryNoParametersAndLevelsFilter) {
    std::vector<std::string> lines;
    core::Log::setSink([&](core::LogLevel, std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    core::Log::setMinimumLevel(core::LogLevel::Info);
    core::Log::request("POST", "https://host.test/pay?cardNo=4111111111111111&cvv=123", "200");
    core::Log::debug("net", "hidden below the minimum level");
    // Removed before the assertions, as the sink writes into a local vector and a failed ASSERT
    // returns at once.
    core::Log::setSink({});

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "net: POST https://host.test/pay -> 200");
}

}  // namespace

/*
 * Checks which page origins are accepted, given the web base address and a list of further hosts.
 * Scheme, host and port must all match, so the tables pair accepted origins with near misses that
 * differ in one of them.
 */
#include "Util/Webview/PXMTrustedWebOrigin.h"

#include <gtest/gtest.h>

namespace {

struct OriginCase {
    const char* origin;
    bool trusted;
};

TEST(PXMTrustedWebOriginTest, OnlyTheSchemeHostAndPortOfTheWebBaseOrATrustedHostCount) {
    const std::vector<std::string> trustedHosts = {"pay.example.com", "chat.example.com:8443"};
    // Port 443 is the https default, so naming it changes nothing, while a path or query after the
    // origin is ignored. A listed host without a port means 443; one listed with 8443 is refused
    // without it. Hosts match whole, neither as a prefix nor as a suffix.
    const OriginCase cases[] = {
        {"https://www.example.com", true},
        {"https://www.example.com:443", true},
        {"https://www.example.com/protocol/client.html?x=1", true},
        {"http://www.example.com", false},
        {"https://www.example.com:8443", false},
        {"https://evil.www.example.com", false},
        {"https://www.example.com.evil.net", false},
        {"https://pay.example.com", true},
        {"https://pay.example.com:444", false},
        {"http://pay.example.com", false},
        {"https://chat.example.com:8443", true},
        {"https://chat.example.com", false},
        {"null", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hello", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PXMTrustedWebOrigin::isTrusted(std::string(test.origin), "https://www.example.com/", trustedHosts),
                  test.trusted)
            << test.origin;
    }
    EXPECT_FALSE(PXMTrustedWebOrigin::isTrusted(std::nullopt, "https://www.example.com/", trustedHosts));
    // With no web base and no listed hosts there is nothing to match.
    EXPECT_FALSE(PXMTrustedWebOrigin::isTrusted(std::string("https://www.example.com"), std::nullopt, {}));
}

// The settings allow plain http for the web base address on a loopback host
// only (the local test broker): there, the same port over http is trusted,
// another port is not.
TEST(PXMTrustedWebOriginTest, APlainLoopbackWebBaseTrustsItsOwnPortOnly) {
    const OriginCase cases[] = {
        {"http://127.0.0.1:8686", true},
        {"http://127.0.0.1:8687", false},
        {"https://127.0.0.1:8686", false},
        {"http://localhost:8686", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PXMTrustedWebOrigin::isTrusted(std::string(test.origin), "http://127.0.0.1:8686/", {}), test.trusted)
            << test.origin;
    }
}

}  // namespace

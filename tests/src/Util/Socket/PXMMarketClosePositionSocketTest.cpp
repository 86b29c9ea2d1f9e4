/*
 * Checks two static decisions of PXMMarketClosePositionSocket against tables: the banner style for
 * an event type, and whether a link may open given the web base address.
 */
#include "Util/Socket/PXMMarketClosePositionSocket.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Text = std::optional<std::string>;
using Socket = PXMMarketClosePositionSocket;

// Types are compared with their case: "TP" gets the stop-loss and take-profit banner, while "tp"
// falls through to the one for unknown events.
TEST(PXMMarketClosePositionSocketTest, EachEventTypeHasItsBanner) {
    const std::pair<Text, PXMToastStyle> cases[] = {
        {"SL", PXMToastStyleStopLossTakeProfit}, {"TP", PXMToastStyleStopLossTakeProfit},
        {"STOP_OUT", PXMToastStyleStopOut},      {"MARGIN_CALL", PXMToastStyleMarginCall},
        {"SUCCESS", PXMToastStyleSuccess},       {"FAIL", PXMToastStyleFailure},
        // Unknown events still show, as a success.
        {"tp", PXMToastStyleSuccess},            {"OPEN", PXMToastStyleSuccess},
        {"", PXMToastStyleSuccess},              {std::nullopt, PXMToastStyleSuccess},
    };
    for (const auto& [type, style] : cases) EXPECT_EQ(Socket::toastStyleWithType(type), style) << type.value_or("(none)");
}

TEST(PXMMarketClosePositionSocketTest, OnlyAppRoutesAndPagesOfTheWebBaseAddressOpen) {
    const Text webDomain = "https://www.vexlin.test/";
    const std::pair<Text, bool> cases[] = {
        {"vexlin://qzr/trade/history?index=0", true},
        {"vexlin://qzr/app/login", true},
        {"https://www.vexlin.test/activity/margin?id=7", true},
        {"https://www.vexlin.test:443/help", true},
        // Another host, port or scheme, or a look-alike host.
        {"https://evil.test/activity", false},
        {"https://www.vexlin.test.evil.test/activity", false},
        {"https://www.vexlin.test:8443/activity", false},
        {"http://www.vexlin.test/activity", false},
        {"https://user@evil.test/www.vexlin.test/", false},
        // Another scheme or host of the app's routes.
        {"vexlin://other/app/login", false},
        {"kelvaro://qzr/app/login", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {std::nullopt, false},
    };
    for (const auto& [link, opens] : cases) {
        EXPECT_EQ(Socket::isOpenableLink(link, webDomain), opens) << link.value_or("(none)");
    }
    // Without a web base address only the app's routes open.
    EXPECT_TRUE(Socket::isOpenableLink("vexlin://qzr/app/login", std::nullopt));
    // With no base address there is nothing a web page could match, so the same host that opened
    // above is refused.
    EXPECT_FALSE(Socket::isOpenableLink("https://www.vexlin.test/help", std::nullopt));
}

}  // namespace

/*
 * Checks how the web payment page's script messages are matched to an order. One static method
 * reduces an address to its origin, and another compares a message's frame origin with such an
 * origin before it returns the order number. Both give an empty optional for whatever they refuse.
 */
#include "Business/Other/Quel/VC/PXMTopUpVC.h"

#include "host/ScriptMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Only the payment page itself, at the address the broker gave, may report
// an order, and only with a number of the expected shape.
TEST(PXMTopUpWebPaymentTest, OnlyThePaymentPageReportsItsOrder) {
    const std::string origin = "https://pay.example.com";
    struct Case {
        const char* name;
        host::ScriptMessage message;
        std::optional<std::string> orderNo;
    };
    // Builds a message that meets all the conditions. The variants below change one property each,
    // so a refusal can be traced to that property alone.
    const auto message = [&origin](nlohmann::json body) {
        return host::ScriptMessage{"rechargeEvent", std::move(body), origin, true};
    };
    host::ScriptMessage otherOrigin = message({{"orderNo", "H5-1"}});
    otherOrigin.frameOrigin = "https://evil.example.com";
    host::ScriptMessage inFrame = message({{"orderNo", "H5-1"}});
    inFrame.isMainFrame = false;
    host::ScriptMessage otherName = message({{"orderNo", "H5-1"}});
    otherName.name = "openPage";
    // The order number has to be a JSON text of 1 to 64 characters; the number 12 is refused
    // rather than converted. Letters, digits, hyphen and underscore pass, while quotes, slashes
    // and angle brackets do not.
    const Case cases[] = {
        {"the payment page", message({{"orderNo", "H5-1_a"}}), "H5-1_a"},
        {"another origin", otherOrigin, std::nullopt},
        {"a frame inside the page", inFrame, std::nullopt},
        {"another message", otherName, std::nullopt},
        {"no number", message({{"order", "H5-1"}}), std::nullopt},
        {"a number that is no text", message({{"orderNo", 12}}), std::nullopt},
        {"a body that is no object", message("H5-1"), std::nullopt},
        {"characters outside the set", message({{"orderNo", "H5-1'/><script>"}}), std::nullopt},
        {"empty", message({{"orderNo", ""}}), std::nullopt},
        {"64 characters", message({{"orderNo", std::string(64, 'a')}}), std::string(64, 'a')},
        {"65 characters", message({{"orderNo", std::string(65, 'a')}}), std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(PXMTopUpVC::orderNoOfMessage(test.message, origin), test.orderNo);
    }
}

TEST(PXMTopUpWebPaymentTest, TheOriginOfAPaymentAddress) {
    // The origin is the scheme, the host and a port if one is given, in lower case, without path
    // or query. Lower case matters because origins are compared as text. Schemes without a web
    // host, such as javascript and file, have no origin here.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://pay.example.com/checkout?x=1", "https://pay.example.com"},
        {"http://127.0.0.1:8080/pay/h5/checkout", "http://127.0.0.1:8080"},
        {"HTTPS://Pay.Example.com/", "https://pay.example.com"},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"", std::nullopt},
        {"not a link", std::nullopt},
    };
    for (const auto& [address, origin] : cases) {
        EXPECT_EQ(PXMTopUpVC::originOfAddress(address), origin) << address;
    }
}

}  // namespace

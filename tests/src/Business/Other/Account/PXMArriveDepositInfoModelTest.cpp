/*
 * Checks the text that announces an arrived deposit, from the server's JSON to the finished
 * attributed string. One test strips the icons and compares the plain lines, another looks at the
 * icons alone, and the last checks the number formatting that the amounts rely on. Expected words
 * come from the same localization lookup as the keys, so the cases hold in any language.
 */
#include "Business/Other/Account/DTO/PXMArriveDepositInfoModel.h"

#include "Extension/NSString+Decimal.h"
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The lines without their icons: each icon is one replacement character.
std::string arriveLinesOf(const PXMArriveDepositInfoModel& model) {
    std::string text = model.u_attr().string();
    const std::string icon = "\xEF\xBF\xBC";
    // The marker is U+FFFC, which takes three bytes in UTF-8, so the whole marker has to be erased
    // and not one char. Each erase shortens the text, so the search starts again until nothing is
    // found.
    for (auto at = text.find(icon); at != std::string::npos; at = text.find(icon)) text.erase(at, icon.size());
    return text;
}

std::string arriveKey(const char* name) { return BundleEx::localized(name); }

// The lines come in a fixed order whatever the query's order; an amount
// must be a decimal above 0, a leverage or a day count a positive whole number,
// else its line is left out; nothing valid leaves nothing to show.
TEST(PXMArriveDepositInfoModelTest, EachValidValueGetsItsLineInTheFixedOrder) {
    // The leading space belongs to the line: it separates the icon from the words and stays behind
    // once the icon is stripped.
    const std::string bonus = " $500 " + arriveKey("Bonus_Cash_Bonus");
    const std::string cashback = " $12.5 " + arriveKey("Bonus_CashBack");
    const std::string leverage = " " + arriveKey("Received_Deposit_Leverage") + " 1:400";
    const std::string vip = " " + stringWithFormat(arriveKey("Received_Deposit_Vip"), {dayCountText(3)});
    struct Case {
        const char* json;
        std::string lines;
    };
    // Validity is judged on the text as sent: "1e3", " 3" and "1:400" get no line. An amount must
    // also survive rounding to six places, so 0.0000001 becomes 0 and its line is left out, while
    // 0.1234567 shows as 0.123457.
    const Case cases[] = {
        {R"({"vipDays":"3","cashBonus":"500"})", bonus + "\n\n" + vip},
        {R"({"cashback":"12.50"})", cashback},
        {R"({"leverage":"400"})", leverage},
        {R"({"vipDays":"3","leverage":"400","cashback":"12.50","cashBonus":"500.00"})",
         bonus + "\n\n" + cashback + "\n\n" + leverage + "\n\n" + vip},
        {R"({"cashBonus":"0.1234567"})", " $0.123457 " + arriveKey("Bonus_Cash_Bonus")},
        {R"({"cashBonus":"abc","cashback":"1e3","leverage":"abc","vipDays":"0"})", ""},
        {R"({"leverage":"-400","vipDays":"2.5"})", ""},
        {R"({"cashBonus":"0","cashback":"-5"})", ""},
        {R"({"cashBonus":"0.00","cashback":"12.50"})", cashback},
        {R"({"cashBonus":"500","cashback":"-0.01"})", bonus},
        {R"({"leverage":"1:400","vipDays":" 3"})", ""},
        {R"({"orderNo":"1"})", ""},
        {R"({"cashBonus":"0","cashback":"0.00","leverage":"400"})", leverage},
        {R"({"cashBonus":"-50","cashback":"-0.01","vipDays":"3"})", vip},
        {R"({"cashBonus":"0.0000001","cashback":"12.50"})", cashback},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        const auto model = PXMBaseDTO::modelWithJSONString<PXMArriveDepositInfoModel>(test.json);
        ASSERT_TRUE(model);
        EXPECT_EQ(arriveLinesOf(*model), test.lines);
    }
}

TEST(PXMArriveDepositInfoModelTest, EachLineStartsWithItsIcon) {
    const auto text = PXMArriveDepositInfoModel::test().u_attr();
    int icons = 0;
    // Runs without an attachment are the words between the icons and are skipped. The bounds are
    // checked inside the callback, which would check nothing if no icon came, so the count of four
    // afterwards is what proves that the checks ran.
    text.enumerateRuns({0, text.length()}, [&icons](const ui::TextAttributes& attributes, ui::TextRange) {
        if (!attributes.attachment) return;
        ++icons;
        EXPECT_DOUBLE_EQ(attributes.attachment->bounds.y(), -5.5);
        EXPECT_DOUBLE_EQ(attributes.attachment->bounds.width(), 25);
    });
    EXPECT_EQ(icons, 4);
}

// Bonus amounts are worked out from their decimal text.
TEST(PXMArriveDepositInfoModelTest, AmountsKeepSixPlacesWithoutTrailingZeros) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The value with 19 digits has more than a double can hold, so it comes out whole only if the
    // text is never turned into one. A negative number keeps its sign here, although a negative
    // bonus gets no line; empty or non-numeric text becomes "0".
    for (const Case& test : {Case{"25.50", "25.5"}, Case{"0.1234567", "0.123457"}, Case{"100", "100"},
                             Case{"100.000", "100"}, Case{"12345678901234567.89", "12345678901234567.89"},
                             Case{"-3", "-3"}, Case{"", "0"}, Case{"abc", "0"}}) {
        EXPECT_EQ(zt_decimalNumberStringWithText(test.text), test.shown) << test.text;
    }
}

}  // namespace

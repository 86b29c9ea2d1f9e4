#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

PXMEnticeRewardFlowDTO entry(std::optional<std::string> nickname, std::optional<std::string> mobile,
                             std::optional<std::string> money) {
    PXMEnticeRewardFlowDTO flow;
    flow.nickname = std::move(nickname);
    flow.mobile = std::move(mobile);
    flow.money = std::move(money);
    return flow;
}

TEST(PXMEnticeRewardFlowDTOTest, TheLineRunsNameAndMaskedPhoneTogetherBeforeTheGoldAmount) {
    const struct {
        PXMEnticeRewardFlowDTO flow;
        std::string line;
        std::string amount;
    } cases[] = {
        {entry("Ann", "44-7700900123", "1250.5"), "Ann770****0123 +$1,250.50", "+$1,250.50"},
        // Nobody's number shows whole, however short it is.
        {entry("Bo", "44-12345", "5"), "Bo***45 +$5.00", "+$5.00"},
        {entry(std::nullopt, std::nullopt, "5"), " +$5.00", "+$5.00"},
        {entry("Ann", "44-7700900123", std::nullopt), "Ann770****0123 +--", "+--"},
        {entry("Ann", "44-7700900123", ""), "Ann770****0123 +--", "+--"},
    };
    for (const auto& c : cases) {
        const ui::AttributedString line = c.flow.u_attr();
        EXPECT_EQ(line.string(), c.line);
        const auto amount = line.rangeOf(c.amount);
        ASSERT_TRUE(amount) << c.line;
        EXPECT_EQ(line.attributesAt(amount->location).foregroundColor, ui::Color::fromHex("FFBA00")) << c.line;
        EXPECT_EQ(line.attributesAt(amount->end() - 1).foregroundColor, ui::Color::fromHex("FFBA00")) << c.line;
        EXPECT_FALSE(line.attributesAt(0).foregroundColor.has_value()) << "the rest takes the label's colour";
        ASSERT_TRUE(line.attributesAt(0).font.has_value());
        EXPECT_EQ(line.attributesAt(0).font->pointSize(), 12);
    }
}

TEST(PXMEnticeRewardFlowDTOTest, EachReadMakesTheLineAnewFromTheFields) {
    auto flow = entry("Ann", "44-7700900123", "1");
    const auto first = flow.u_attr();
    EXPECT_EQ(flow.u_attr(), first);
    flow.money = "2";
    EXPECT_EQ(flow.u_attr().string(), "Ann770****0123 +$2.00");
}

}  // namespace

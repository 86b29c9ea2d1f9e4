/*
 * Checks the lookup tables and JSON records that the top-up pages rely on. The first tests pass
 * status, channel and open type texts to the static helper and compare the codes and localized
 * names it returns. The others parse JSON into the channel, order and tier records, and check
 * which key wins when two could fill a field, how numbers and texts are converted and what missing
 * values become.
 */
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"
#include "Business/Other/Quel/DTO/PXMTopUpOrderDetailDTO.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMTopUpHelperTest, StatusTextsDecodeByTheOneTable) {
    struct Case {
        std::optional<std::string> status;
        int64_t code;
        // There are three outcomes to tell apart: no text at all, a text that is empty, and the
        // localized text of a key.
        std::optional<std::string> displayKey;  // nothing: no text
    };
    // A missing status shares code 1 with ORDER but has an empty text instead of a label. Matching
    // is case-sensitive, so "success" is as unknown as "PAID": code 0 and no text.
    const Case cases[] = {
        {std::nullopt, 1, ""},
        {"", 1, ""},
        {"ORDER", 1, "Record_Status_NO_TRANSFER"},
        {"WAIT", 2, "Record_Status_USER_TRANSFER"},
        {"VERIFY_PASS", 3, "Record_Status_VERIFY_PASS"},
        {"SUCCESS", 4, "Record_Status_SUCCESS"},
        {"TIMEOUT", 5, "Record_Status_TIMEOUT"},
        {"FAIL", 6, "Record_Status_VERIFY_REJECT"},
        {"CANCEL", 7, "Record_Status_USER_CANCEL"},
        {"REFUNDED", 8, "Record_Status_REFUNDED"},
        {"PROCESSING", 9, "WithDraw_Step_Dealing"},
        {"success", 0, std::nullopt},
        {"PAID", 0, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status.value_or("<none>"));
        EXPECT_EQ(PXMTopUpHelper::quelOrderStatusWithStatuString(test.status), test.code);
        const auto text = PXMTopUpHelper::localizedOrderStatusString(test.status);
        if (!test.displayKey) {
            EXPECT_FALSE(text.has_value());
        } else if (test.displayKey->empty()) {
            // An empty optional never equals a string, so this passes only when a text is present
            // and empty.
            EXPECT_EQ(text, std::string());
        } else {
            EXPECT_EQ(text, BundleEx::localized(*test.displayKey));
        }
    }
}

TEST(PXMTopUpHelperTest, ChannelKindsAndPaymentRoadsAreExactTexts) {
    struct Case {
        std::optional<std::string> text;
        int64_t channelType;
        int64_t openType;
        const char* nameKey;
    };
    // Each text goes through both the channel type and the open type lookup, which know different
    // sets. USDC is a channel of the same type as USDT but no open type, and the H5 texts are open
    // types but no channels. Unknown or missing texts give 0 and an empty name.
    const Case cases[] = {
        {"CREDITCARD", 1, 1, "Channel_CreditCard"},
        {"REMITTANCE", 2, 2, "Channel_Remit"},
        {"USDT", 3, 3, "Channel_USDT"},
        {"USDC", 3, 0, "Channel_USDT"},
        {"H5", 0, 4, ""},
        {"H5_EXTERNAL", 0, 5, ""},
        {"usdt", 0, 0, ""},
        {std::nullopt, 0, 0, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.value_or("<none>"));
        EXPECT_EQ(PXMTopUpHelper::channelTypeWithChannel(test.text), test.channelType);
        EXPECT_EQ(PXMTopUpHelper::channelOpenTypeWithOpenTyp(test.text), test.openType);
        // An empty key means that no name is expected, so the bundle is not asked for it.
        const std::string name = *test.nameKey ? BundleEx::localized(test.nameKey) : std::string();
        EXPECT_EQ(PXMTopUpHelper::localizedChannelStringWithChannelType(test.text), name);
    }
}

TEST(PXMTopUpHelperTest, RecordsReadTheirKeyMapsAndDerivedValues) {
    struct Case {
        const char* name;
        Json json;
        int64_t channelId;
        bool showsQuickAmounts;
    };
    // When both keys are present, id wins over channelId, and the text "9" is read as the number
    // 9. Quick amounts show only if the list holds at least one amount. Json::array is spelled out
    // because a braced list can otherwise be taken for an object or null.
    const Case cases[] = {
        {"id before channelId", {{"id", 7}, {"channelId", 9}}, 7, false},
        {"channelId alone", {{"channelId", "9"}}, 9, false},
        {"no amount list", {{"id", 1}}, 1, false},
        {"empty amounts", {{"id", 1}, {"amountList", {{"amount", Json::array()}}}}, 1, false},
        {"amounts as numbers and texts", {{"id", 1}, {"amountList", {{"amount", Json::array({100, "200.5"})}}}}, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto channel = PXMBaseDTO::modelWithJSON<PXMChannelDTO>(test.json);
        ASSERT_TRUE(channel.has_value());
        EXPECT_EQ(channel->channelId, test.channelId);
        EXPECT_EQ(channel->p_showQuickAmount(), test.showsQuickAmounts);
    }
    // Numbers and texts in the lists both end up as strings. The dollar list here is shorter than
    // the amount list, so index 1 has an amount but no dollar value.
    const auto list = PXMBaseDTO::modelWithJSON<PXMChannelDTO>(
        Json{{"amountList", {{"amount", Json::array({15000, "75000"})}, {"amountInUSD", Json::array({10})}}}});
    ASSERT_TRUE(list && list->amountList);
    EXPECT_EQ(list->amountList->amount, (std::vector<std::string>{"15000", "75000"}));
    EXPECT_EQ(list->amountList->amountInUSDAt(0), "10");
    EXPECT_EQ(list->amountList->amountInUSDAt(1), std::nullopt) << "a short dollar list gives no amount";

    // The order's number is read from idField first and from id only when that key is absent: 3
    // and 4 give 3.
    const auto byIdField = PXMBaseDTO::modelWithJSON<PXMTopUpOrderDetailDTO>(Json{{"idField", 3}, {"id", 4}});
    const auto byId = PXMBaseDTO::modelWithJSON<PXMTopUpOrderDetailDTO>(Json{{"id", 4}});
    EXPECT_EQ(byIdField->idField, 3);
    EXPECT_EQ(byId->idField, 4);
}

TEST(PXMTopUpHelperTest, TheTierCashBonusIsADecimalOfAtMostSixPlaces) {
    struct Case {
        Json cashBonus;
        const char* expected;
    };
    // The seventh decimal is rounded with halves going up, so 3.1234565 becomes 3.123457, and
    // trailing zeros are dropped, so 12.50 becomes 12.5. Null or text that is no number counts as
    // 0, as does 0.0000004, which vanishes at six places.
    const Case cases[] = {
        {"3.1234567", "3.123457"}, {"3.1234565", "3.123457"}, {"12.50", "12.5"}, {2, "2"},
        {nullptr, "0"},            {"abc", "0"},            {"0.0000004", "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cashBonus.dump());
        const auto tier = PXMBaseDTO::modelWithJSON<PXMFirstTopUpNoviceRechargeDTO>(Json{{"cashBonus", test.cashBonus}});
        ASSERT_TRUE(tier.has_value());
        EXPECT_EQ(tier->cashReward, test.expected);
    }
    // The JSON names differ from the fields: cashback fills bonus, and cashBonus fills cashReward.
    // A missing cashBonus gives "0" rather than an empty optional.
    const auto missing = PXMBaseDTO::modelWithJSON<PXMFirstTopUpNoviceRechargeDTO>(Json{{"cashback", "5"}});
    EXPECT_EQ(missing->cashReward, "0");
    EXPECT_EQ(missing->bonus, "5");
}

}  // namespace

/*
 * Checks how saved card and bank records turn server values into text for display and matching:
 * the mask of a card row, the bank id of a saved account and the keys read from JSON. An account
 * may carry its bank id as a number while the bank list carries text, and bankOf brings the first
 * into the form of the second.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankCardDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMCashOutZotaRecordsTest, ACardRowMasksAllButTheLastFourCharacters) {
    struct Case {
        std::optional<std::string> number;
        std::string shown;
    };
    // From four characters on, a fixed mask is put before the last four, so the number's length is
    // not shown and "1234" appears in full behind it. Shorter numbers come back unmasked. The last
    // row has two digits and one character of two units, 2 + 2 = 4, just enough for the mask.
    const Case cases[] = {
        {"0620001234", "**** **** **** 1234"},
        {"1234", "**** **** **** 1234"},
        {"123", "123"},
        {"", ""},
        {std::nullopt, ""},
        // Counted as the platform counts: a character outside the basic plane takes two units.
        {"12\xF0\x9F\x98\x80", "**** **** **** 12\xF0\x9F\x98\x80"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PXMCashOutZotaBankCardDTO::maskedAccountNumber(test.number), test.shown)
            << test.number.value_or("(none)");
    }
}

// The saved account's numeric bank id becomes the text the bank list uses;
// without one the form's bank is "0", which matches no bank of the list.
TEST(PXMCashOutZotaRecordsTest, TheSavedBankIdIsDecimalTextAndZeroWhenMissing) {
    struct Case {
        Json json;
        std::string idText;
        std::optional<std::string> name;
    };
    // The id may come as a number or as digits in text. A missing id and an explicit null both
    // give "0". The name is carried over on its own, so the third row keeps it next to the id "0".
    const Case cases[] = {
        {{{"bankId", 7001}, {"bankName", "Sakura Bank"}}, "7001", "Sakura Bank"},
        {{{"bankId", "42"}}, "42", std::nullopt},
        {{{"bankName", "Fuji Bank"}}, "0", "Fuji Bank"},
        {{{"bankId", nullptr}}, "0", std::nullopt},
    };
    for (const Case& test : cases) {
        const auto account = PXMBaseDTO::modelWithJSON<PXMCashOutZotaInfoDTO>(test.json);
        ASSERT_TRUE(account);
        const auto bank = PXMCashOutZotaBankDTO::bankOf(*account);
        EXPECT_EQ(bank->id, test.idText) << test.json.dump();
        EXPECT_EQ(bank->name, test.name) << test.json.dump();
    }
}

TEST(PXMCashOutZotaRecordsTest, TheAccountAndTheBankListReadTheServersKeys) {
    const auto account = PXMBaseDTO::modelWithJSON<PXMCashOutZotaInfoDTO>(
        Json{{"bankAccountType", "1"},  {"bankAccountTypeDesc", "Ordinary"}, {"bankBranch", "Ginza"},
             {"bankId", 7002},          {"bankName", "Fuji Bank"},          {"bankRoutingNumber", "HDFC0001"},
             {"bankAccountNumber", "1234567"}, {"name", "Sam Sample"}});
    ASSERT_TRUE(account);
    EXPECT_EQ(account->bankAccountTypeDesc, "Ordinary");
    EXPECT_EQ(account->bankRoutingNumber, "HDFC0001");
    // An absent and an empty name both pass here.
    EXPECT_EQ(account->nameInKatakana.value_or(""), "") << "no katakana name sent";
    // Ids of the bank list stay text, so "07" is not "7".
    const auto bank = PXMBaseDTO::modelWithJSON<PXMCashOutZotaBankDTO>(Json{{"id", "07"}, {"name", "Aozora Bank"}});
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->id, "07");
}

}  // namespace

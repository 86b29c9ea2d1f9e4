/*
 * Checks the decisions made on the way through a withdrawal: where each of the two account checks
 * leads, when the bonus warning is due, and when Next may be pressed. All are static functions of
 * PXMCashOutVC, fed here with server answers and page information built by two helpers. The
 * answers go through the real parsing and mapping, so malformed data is covered along with the
 * codes.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutPageInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"
#include "Business/Other/Withdraw/VC/PXMCashOutVC.h"
#include "Util/Quotation/PXMMarketUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Route = PXMCashOutVC::AccountRoute;

// Writes an envelope out as JSON text, parses it as a response and maps its data to the given
// account type. The type is a parameter because the two account checks expect different records.
template <class Account>
PXMResponseResult continueRuleAnswer(int64_t code, const Json& data) {
    Json envelope{{"code", code}, {"msg", "from the server"}};
    // Null stands for an answer without the key, so the cases named "without data" send no "data"
    // at all.
    if (!data.is_null()) envelope["data"] = data;
    auto answer = PXMResponseResult::responseResultWithOCResponseObject(envelope.dump(), std::nullopt);
    // The mapping has to come before the answer is handed on, as the routes depend on whether an
    // account came out of it. The text "saved" or a list gives none and leads to a new form.
    answer.mapResponseData(PXMResponseResult::modelClass<Account>());
    return answer;
}

PXMCashOutPageInfoDTO continueRulePageInfo(std::optional<std::string> risk, std::optional<std::string> factor) {
    PXMCashOutPageInfoDTO pageInfo;
    pageInfo.riskAmount = std::move(risk);
    pageInfo.bonusLossFactor = std::move(factor);
    // The placeholder is part of the server's text and must be replaced before the user sees it.
    pageInfo.bonusLossDesc = "This withdrawal removes {amount} USD of your cash bonus.";
    return pageInfo;
}

// Both checks over the answers they act on; data that is no account counts as none.
TEST(PXMCashOutContinueRuleTest, EachAccountCheckLeadsWhereItsAnswerSays) {
    const Json account{{"bankId", 7001}, {"bankName", "Sakura Bank"}, {"cardNumber", "12345678"}};
    struct Case {
        const char* name;
        int64_t code;
        Json data;
        Route own;
        Route zota;
    };
    // The two checks part ways in two places. With code 1001 and an account, the own check still
    // opens a new form while the other edits the account. With a code outside 200, 1001 and 1002,
    // the own check shows a message and the other does nothing.
    const Case cases[] = {
        {"200 with an account", 200, account, Route::summary, Route::summary},
        {"200 without data", 200, nullptr, Route::newForm, Route::newForm},
        {"200 with data that is no account", 200, "saved", Route::newForm, Route::newForm},
        {"1001 without data", 1001, nullptr, Route::newForm, Route::newForm},
        {"1001 with an account", 1001, account, Route::newForm, Route::editForm},
        {"1002 with an account", 1002, account, Route::editForm, Route::editForm},
        {"1002 without data", 1002, nullptr, Route::newForm, Route::newForm},
        {"1002 with a list", 1002, Json::array({1, 2}), Route::newForm, Route::newForm},
        {"another code", 630, nullptr, Route::message, Route::none},
        {"transport failure", 500, nullptr, Route::message, Route::none},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PXMCashOutVC::ownAccountRoute(continueRuleAnswer<PXMCashOutInfoDTO>(test.code, test.data)), test.own)
            << test.name;
        EXPECT_EQ(PXMCashOutVC::zotaAccountRoute(continueRuleAnswer<PXMCashOutZotaInfoDTO>(test.code, test.data)),
                  test.zota)
            << test.name;
    }
}

// The warning shows only while both the risk amount and the loss factor are
// above 0; its message names the smaller of amount x factor and the risk.
TEST(PXMCashOutContinueRuleTest, TheBonusWarningIsDueOnlyWhenTheWithdrawalCostsBonus) {
    struct Case {
        std::optional<std::string> risk;
        std::optional<std::string> factor;
        std::string amount;
        std::optional<std::string> loss;  // none: no warning
    };
    // With factor 0.2 an amount of 100 costs 20, below the risk of 50, so 20 is named. For 1000
    // the product is 200 and the risk caps it at 50; for 250 both are 50. The product is not
    // rounded to cents: 99.99 x 0.25 stays 24.9975.
    const Case cases[] = {
        {std::nullopt, "0.2", "100", std::nullopt}, {"0", "0.2", "100", std::nullopt},
        {"10", std::nullopt, "100", std::nullopt},  {"10", "0", "100", std::nullopt},
        {"-5", "0.2", "100", std::nullopt},         {"50", "0.2", "100", "20"},
        {"50", "0.2", "1000", "50"},                {"50", "0.2", "250", "50"},
        {"50", "0.25", "99.99", "24.9975"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.risk.value_or("(none)") + " x " + test.factor.value_or("(none)") + " on " + test.amount);
        const PXMCashOutPageInfoDTO pageInfo = continueRulePageInfo(test.risk, test.factor);
        const auto message = PXMCashOutVC::bonusWarningMessage(&pageInfo, test.amount);
        // Stops the test on a mismatch, since the message is read through below whenever a loss is
        // expected.
        ASSERT_EQ(message.has_value(), test.loss.has_value());
        if (!test.loss) continue;
        // The loss is checked as an amount first; the two lines after it check that the message is
        // the filled-in description with no placeholder left.
        EXPECT_EQ(PXMMarketUtil::compare(pageInfo.lossAmount(test.amount), *test.loss), 0);
        EXPECT_EQ(*message, pageInfo.handledBonusLossDesc(test.amount));
        EXPECT_EQ(message->find("{amount}"), std::string::npos);
    }
    EXPECT_FALSE(PXMCashOutVC::bonusWarningMessage(nullptr, "100")) << "no page information, no warning";
}

TEST(PXMCashOutContinueRuleTest, NextNeedsAChannelAValidAmountAKnownFeeAndSomethingToReceive) {
    // All three conditions must hold together: the last two rows keep the same 96.5 and lose
    // either the channel or the valid amount.
    struct Case {
        bool channel;
        bool valid;
        std::string received;
        bool allowed;
    };
    // What is received must be above zero by value, so "0.00" is refused just like "0", and 0.01
    // is enough. A negative result and "--", which is no number, are refused as well.
    const Case cases[] = {
        {true, true, "96.5", true},   {true, true, "0.01", true},  {true, true, "0", false},
        {true, true, "0.00", false},  {true, true, "-1", false},   {true, true, "--", false},
        {false, true, "96.5", false}, {true, false, "96.5", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PXMCashOutVC::continueAllowed(test.channel, test.valid, test.received), test.allowed)
            << test.channel << test.valid << " " << test.received;
    }
}

}  // namespace

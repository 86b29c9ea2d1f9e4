#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Quel/DTO/PXMCardDTO.h"
#include "Business/Other/Quel/DTO/PXMCardIssureDTO.h"
#include "Business/Other/Quel/Network/PXMCardNetwork.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMCardRecordsTest, CardsReadTheirIdAndHolderDataFromWhatTheServerSends) {
    struct Case {
        const char* json;
        int64_t idField;
        bool hasHolder;
        std::optional<std::string> firstName;
    };
    const Case cases[] = {
        {R"({"id":7,"cardNo":"4111"})", 7, false, std::nullopt},
        {R"({"idField":9,"id":7})", 9, false, std::nullopt},
        {R"({"id":"12"})", 12, false, std::nullopt},
        {R"({"cardNo":"4111"})", 0, false, std::nullopt},
        {R"({"id":3,"privacyInfo":null})", 3, false, std::nullopt},
        {R"({"id":3,"privacyInfo":"Ann"})", 3, false, std::nullopt},
        {R"({"id":3,"privacyInfo":[1,2]})", 3, false, std::nullopt},
        {R"({"id":3,"privacyInfo":{"firstName":"Ann","lastName":"Lee","expiryMonth":"3","expiryYear":"2029"}})", 3,
         true, "Ann"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        const auto card = PXMBaseDTO::modelWithJSONString<PXMCardDTO>(test.json);
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->idField, test.idField);
        EXPECT_EQ(card->isSavedCard(), test.idField != 0);
        EXPECT_EQ(card->privacyInfo.has_value(), test.hasHolder);
        if (card->privacyInfo) {
            EXPECT_EQ(card->privacyInfo->firstName, test.firstName);
        }
    }
}

TEST(PXMCardRecordsTest, AListThatIsNotAnArrayGivesNoCardsAndAnIssuerWithoutValueIsAnEmptyRow) {
    EXPECT_TRUE(PXMBaseDTO::modelArrayWithJSON<PXMCardDTO>(Json::parse(R"({"id":1})")).empty());
    EXPECT_TRUE(PXMBaseDTO::modelArrayWithJSON<PXMCardDTO>(Json::array()).empty());
    const auto issuers = PXMBaseDTO::modelArrayWithJSON<PXMCardIssureDTO>(
        Json::parse(R"([{"name":"VISA","value":"Visa"},{"name":"AMEX"}])"));
    ASSERT_EQ(issuers.size(), 2u);
    EXPECT_EQ(issuers[0].value, "Visa");
    EXPECT_FALSE(issuers[1].value.has_value());
}

TEST(PXMCardRecordsTest, ACardNumberIsShownOnlyByItsLastFourDigits) {
    struct Case {
        std::optional<std::string> cardNo;
        const char* shown;
    };
    const Case cases[] = {
        {"4111111111111111", "**** 1111"},
        {"4111 1111 1111 4242", "**** 4242"},
        {"************5678", "**** 5678"},
        {"411", "****"},
        {"", "****"},
        {std::nullopt, "****"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cardNo.value_or("<none>"));
        EXPECT_EQ(PXMCardDTO::maskedCardNo(test.cardNo), test.shown);
    }
}

class PXMCardRechargeBodyTest : public ::testing::Test {
protected:
    void TearDown() override { PXMMetaTraderACTManager::shardManager().reset(); }
};

TEST_F(PXMCardRechargeBodyTest, PaymentBodiesCarryTheCardTheFlagAndTheAccountWhenItHasAnId) {
    struct Case {
        const char* name;
        std::optional<std::string> accountId;  // nothing: no trading account
        bool savedCard;
        std::optional<std::string> amount;
        std::optional<std::string> cvv2;
        bool keep;
        const char* body;
    };
    const Case cases[] = {
        {"saved card with an account", "live-7", true, "100", std::nullopt, false,
         R"({"accountId":"live-7","channelId":1,"money":"100","cardId":42,"saveCard":true})"},
        {"saved card, no amount, no account", std::nullopt, true, std::nullopt, std::nullopt, false,
         R"({"channelId":1,"money":"","cardId":42,"saveCard":true})"},
        {"new card kept", "live-7", false, "50", "123", true,
         R"({"accountId":"live-7","channelId":1,"money":"50","saveCard":true,"cardNo":"4111","cardIssuer":"VISA",)"
         R"("cvv2":"123","expiryMonth":"5","expiryYear":"2030","firstName":"Ann","lastName":""})"},
        {"new card not kept, empty account id, no code", "", false, "50", std::nullopt, false,
         R"({"channelId":1,"money":"50","saveCard":false,"cardNo":"4111","cardIssuer":"VISA",)"
         R"("cvv2":"","expiryMonth":"5","expiryYear":"2030","firstName":"Ann","lastName":""})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.accountId) {
            PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account(*test.accountId),
                                                           std::nullopt);
        } else {
            PXMMetaTraderACTManager::shardManager().reset();
        }
        const Json body = test.savedCard ? PXMCardNetwork::savedCardRechargeParms(1, test.amount, 42)
                                         : PXMCardNetwork::newCardRechargeParms(1, test.amount, "4111", "Ann",
                                                                                std::nullopt, "2030", "5", "VISA",
                                                                                test.cvv2, test.keep);
        EXPECT_EQ(body.dump(), test.body);
    }
}

}  // namespace

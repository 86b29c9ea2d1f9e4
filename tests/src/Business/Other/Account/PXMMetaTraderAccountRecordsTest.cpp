#include "Business/Other/Account/PXMKycInfoModel.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Other/Account/PXMMetaTraderOpenACTInfoDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Account = PXMMetaTraderAccountModel;

TEST(PXMMetaTraderAccountRecordsTest, AnAccountReadsEveryFieldAndLeavesAMissingSellSwitchAbsent) {
    const auto account = PXMBaseDTO::modelWithJSONString<Account>(
        R"({"accountId":"7001","accountType":"DEMO","mtId":"5500123","groupId":"demo-usd","underReview":false,)"
        R"("expired":true,"canReset":true,"timeLeftBeforeExpire":-3600000,"leverage":200,"groupLeverage":100,)"
        R"("tag":"vip","unknown":1})");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->accountId, "7001");
    EXPECT_EQ(account->mtId, "5500123");
    EXPECT_EQ(account->groupId, "demo-usd");
    EXPECT_TRUE(account->expired);
    EXPECT_TRUE(account->canReset);
    EXPECT_EQ(account->timeLeftBeforeExpire, -3600000);
    EXPECT_EQ(account->leverage, 200);
    EXPECT_EQ(account->groupLeverage, 100);
    EXPECT_EQ(account->tag, "vip");
    EXPECT_EQ(account->stockSellSwitch, std::nullopt) << "absent, not NO";

    const auto again = PXMBaseDTO::modelWithJSONString<Account>(account->toJSONString());
    ASSERT_TRUE(again) << "the typed cache reads back what it wrote";
    EXPECT_EQ(again->toJSONString(), account->toJSONString());
    EXPECT_EQ(again->stockSellSwitch, std::nullopt);

    const auto refused = PXMBaseDTO::modelWithJSONString<Account>(R"({"stockSellSwitch":false})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->stockSellSwitch, false);
}

TEST(PXMMetaTraderAccountRecordsTest, OnlyAnAccountTypedExactlyDemoIsADemoAccount) {
    struct Case {
        const char* json;
        bool demo;
        bool expiredDemo;
    };
    for (const Case& test : {
             Case{R"({"accountType":"DEMO","expired":true})", true, true},
             Case{R"({"accountType":"DEMO","expired":false})", true, false},
             Case{R"({"accountType":"LIVE","expired":true})", false, false},
             Case{R"({"accountType":"demo","expired":true})", false, false},
             Case{R"({"expired":true})", false, false},
         }) {
        SCOPED_TRACE(test.json);
        const auto account = PXMBaseDTO::modelWithJSONString<Account>(test.json);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->isDemoAccount(), test.demo);
        EXPECT_EQ(account->isDemoExpiredAccount(), test.expiredDemo);
    }
}

TEST(PXMMetaTraderAccountRecordsTest, AmountsStayTheTextsTheServerSent) {
    const auto capital = PXMBaseDTO::modelWithJSONString<PXMMetaTraderCapitalDTO>(
        R"({"balance":"1000.10","creadit":"50","margin":"0.000001","cashBonusUseRuleTips":"rules"})");
    ASSERT_TRUE(capital);
    EXPECT_EQ(capital->balance, "1000.10") << "no binary rounding, no trimmed zeros";
    EXPECT_EQ(capital->creadit, "50");
    EXPECT_EQ(capital->margin, "0.000001");
    EXPECT_EQ(capital->cashBonusUseRuleTips, "rules");
    EXPECT_EQ(capital->equity, std::nullopt);

    const auto kyc = PXMBaseDTO::modelWithJSONString<PXMKycInfoModel>(
        R"({"status":"REJECTED","bonus":"20.5","rejectReason":"blurred photo"})");
    ASSERT_TRUE(kyc);
    EXPECT_EQ(kyc->status, PXMKycInfoModel::kStatusRejected);
    EXPECT_EQ(kyc->bonus, "20.5");
    EXPECT_EQ(kyc->rejectReason, "blurred photo");

    const auto info = PXMBaseDTO::modelWithJSONString<PXMMetaTraderOpenACTInfoDTO>(
        R"({"name":"Ada Li","mobile":"+44 7700","email":"","documentType":"ID","documentNo":"X123","extra":true})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Ada Li");
    EXPECT_EQ(info->email, "");
    EXPECT_EQ(info->documentNo, "X123");
    EXPECT_FALSE(info->underReview);
}

}  // namespace

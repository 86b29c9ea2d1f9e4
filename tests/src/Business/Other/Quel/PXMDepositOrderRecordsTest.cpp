#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Quel/DTO/PXMRemitListDTO.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMDepositOrderRecordsTest, TheStatusAndTheShownAmountsComeFromTheStatusText) {
    struct Case {
        const char* json;
        int64_t status;
        std::optional<std::string> money;
        std::optional<std::string> recharge;
    };
    const Case cases[] = {
        {R"({"orderMoney":"730","actualMoney":"700","orderRecharge":"100","actualRecharge":"96"})", 1, "730", "100"},
        {R"({"remittanceStatus":"","orderMoney":"730"})", 1, "730", std::nullopt},
        {R"({"remittanceStatus":"SUCCESS","orderMoney":"730","actualMoney":"700",)"
         R"("orderRecharge":"100","actualRecharge":"96"})",
         4, "700", "96"},
        {R"({"remittanceStatus":"SUCCESS","orderMoney":"730","orderRecharge":"100"})", 4, std::nullopt, std::nullopt},
        {R"({"remittanceStatus":"PROCESSING","orderMoney":"730","actualMoney":"700"})", 9, "730", std::nullopt},
        {R"({"remittanceStatus":"success","orderMoney":"730","actualMoney":"700"})", 0, "730", std::nullopt},
        {R"({"remittanceStatus":"CANCEL","orderMoney":"730"})", 7, "730", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        const auto order = PXMBaseDTO::modelWithJSONString<PXMBaseRemitDTO>(test.json);
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(order->u_remitStatus, test.status);
        EXPECT_EQ(order->u_orderMoney(), test.money);
        EXPECT_EQ(order->u_orderRecharge(), test.recharge);
    }
}

TEST(PXMDepositOrderRecordsTest, AnArchivedOrderKeepsItsStatusAndInheritedFields) {
    const auto order = PXMBaseDTO::modelWithJSONString<PXMRemitListDTO>(
        R"({"idField":5,"id":9,"orderNo":"R-17","remittanceStatus":"WAIT","remittanceNo":"T1","userName":"Ann",)"
        R"("userTime":1766000000000,"receiptInfo":[{"fieldName":"Bank","fieldValue":"First"}],"remainingTime":1500})");
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->idField, 5) << "idField wins over id";
    const auto restored = PXMBaseDTO::initWithCoder<PXMRemitListDTO>(order->encodeWithCoder());
    EXPECT_EQ(restored.u_remitStatus, 2);
    EXPECT_EQ(restored.orderNo, "R-17");
    EXPECT_EQ(restored.idField, 5);
    EXPECT_EQ(restored.remittanceNo, "T1");
    EXPECT_EQ(restored.userName, "Ann");
    EXPECT_EQ(restored.userTime, 1766000000000.0);
    EXPECT_EQ(restored.remainingTime, 1500.0);
    EXPECT_EQ(restored.receiptInfo, order->receiptInfo);

    auto usdt = PXMBaseDTO::modelWithJSONString<PXMUSDTRemitDTO>(
        R"({"id":8,"orderNo":"U-3","remittanceStatus":"ORDER","receiveAddress":"TXa1","payChannel":"TRC20"})");
    ASSERT_TRUE(usdt.has_value());
    usdt->remittanceStatus = "SUCCESS";  // the code is worked out when read from the server only
    const auto kept = PXMBaseDTO::initWithCoder<PXMUSDTRemitDTO>(usdt->encodeWithCoder());
    EXPECT_EQ(kept.u_remitStatus, 1);
    EXPECT_EQ(kept.idField, 8);
    EXPECT_EQ(kept.receiveAddress, "TXa1");
    EXPECT_EQ(kept.payChannel, "TRC20");
}

class PXMUSDTNetworkParmsTest : public ::testing::Test {
protected:
    void TearDown() override { PXMMetaTraderACTManager::shardManager().reset(); }
};

TEST_F(PXMUSDTNetworkParmsTest, RequestsSendEveryKeyButTheAccountAndAnEmptyVoucher) {
    struct Case {
        const char* name;
        Json body;
        const char* expected;
    };
    const auto order = [](std::optional<std::string> amount) { return PXMUSDTNetwork::orderParms(31, amount); };
    const auto report = [](std::optional<std::string> txID, std::optional<std::string> voucher) {
        return PXMUSDTNetwork::transferInfoParms("100", "TFrom", txID, "U-3", voucher);
    };
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("live-7"), std::nullopt);
    const Json withAccount = order("120");
    const Json noAmount = order(std::nullopt);
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account(""), std::nullopt);
    const Json emptyAccount = order("120");
    const Case cases[] = {
        {"order", withAccount, R"({"accountId":"live-7","channelId":31,"orderRecharge":"120"})"},
        {"order without amount", noAmount, R"({"accountId":"live-7","channelId":31,"orderRecharge":""})"},
        {"order, account with empty id", emptyAccount, R"({"channelId":31,"orderRecharge":"120"})"},
        {"report without voucher", report("0xab", ""),
         R"({"amount":"100","from":"TFrom","txID":"0xab","remittanceNo":"U-3"})"},
        {"report with voucher, no transaction id", report(std::nullopt, "/v/1.jpg"),
         R"({"amount":"100","from":"TFrom","txID":"","remittanceNo":"U-3","pictureVoucher":"/v/1.jpg"})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.body.dump(), test.expected);
    }
}

}  // namespace

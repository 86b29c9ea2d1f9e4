#include "BrokerRequestTest.h"

#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerDeposit.h"
#include "support/TestBrokerDepositOffer.h"
#include "support/TestBrokerWithdrawal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Money in and out of the broker: what a deposit credits and whose it is,
// and what a withdrawal may take.
class TestBrokerFundingIntegrationTest : public BrokerRequestTest {
protected:
    void SetUp() override {
        BrokerRequestTest::SetUp();
        broker().marketFeed().setHeld(true);
    }

    TestBrokerTrading::Account& liveOf(const std::string& userId) {
        return broker().trading().user(userId).accounts.front();
    }
    // A deposit of the user through the channel, settled.
    std::string deposit(const std::string& userId, int64_t channelId, const char* money) {
        const std::string orderNo = broker().deposit().createOrder("C-", userId, channelId, money, "PROCESSING");
        broker().deposit().settle(broker(), userId, orderNo);
        return orderNo;
    }
    Answer withdraw(const std::string& accountId, const std::string& money) {
        return call("POST", "/pay/withdraw/common",
                    {{"accountId", accountId}, {"channelId", TestBrokerWithdrawal::kEpayChannelId}, {"money", money}});
    }
    std::vector<std::string> historyNumbers() {
        std::vector<std::string> numbers;
        for (const Json& row : call("GET", "/pay/order/orderList", {{"pageNo", 1}, {"pageSize", 100}}).data) {
            numbers.push_back(row["orderNo"]);
        }
        return numbers;
    }
};

constexpr const char* kFundingFirstUser = TestBrokerDepositOffer::kFirstDepositUserId;

TEST_F(TestBrokerFundingIntegrationTest, ADepositOrderIsShownToItsOwnUserOnly) {
    signIn(TestBrokerUsers::kSampleUserId);
    const std::vector<std::string> sampleBefore = historyNumbers();
    ASSERT_FALSE(sampleBefore.empty());

    const std::string orderNo = deposit(kFundingFirstUser, TestBrokerDeposit::kCardChannel, "100");
    EXPECT_EQ(historyNumbers(), sampleBefore) << "the other user's order is not the sample user's";
    EXPECT_NE(call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}).code, 200);

    signIn(kFundingFirstUser);
    EXPECT_EQ(historyNumbers(), std::vector<std::string>{orderNo}) << "none of the sample user's";
    EXPECT_NE(call("GET", "/pay/order/orderDetail", {{"orderNo", sampleBefore.front()}}).code, 200);
    const Json own = call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}).data;
    EXPECT_EQ(own["orderStatus"], "SUCCESS");
}

// The funding history names each deposit status its own way: an order whose
// money was sent and waits for confirmation is not named as one still
// awaiting payment.
TEST_F(TestBrokerFundingIntegrationTest, EachDepositStatusHasItsOwnNameInTheHistory) {
    signIn(TestBrokerUsers::kSampleUserId);
    std::map<std::string, std::string> nameOfStatus;
    std::map<std::string, std::string> statusOfName;
    for (const Json& row : call("GET", "/pay/order/orderList", {{"pageNo", 1}, {"pageSize", 100}}).data) {
        const std::string status = row["orderStatus"];
        const std::string name = row["orderStatusName"];
        const auto named = nameOfStatus.emplace(status, name).first;
        EXPECT_EQ(named->second, name) << status << " is named one way";
        const auto owner = statusOfName.emplace(name, status).first;
        EXPECT_EQ(owner->second, status) << "\"" << name << "\" names one status only";
    }
    EXPECT_TRUE(nameOfStatus.contains("ORDER") && nameOfStatus.contains("WAIT"));
}

// The first-deposit offer: 5 % cashback, a cash bonus of 10 from 100 and
// of 60 from 500; USDT adds 2 % cashback and 1 % cash bonus. A limited
// offer has 30 of cash bonus left.
TEST_F(TestBrokerFundingIntegrationTest, ACompletedDepositCreditsWhatTheOfferPromisedWithItsFundFlowRows) {
    struct Case {
        const char* name;
        std::string userId;
        int64_t channelId;
        const char* money;
        const char* balance;
        const char* cashBonus;
        std::vector<std::string> flows;
    };
    const Case cases[] = {
        {"card, first tier", kFundingFirstUser, TestBrokerDeposit::kCardChannel, "100", "105", "10", {"100", "5"}},
        {"card, below the first tier", kFundingFirstUser, TestBrokerDeposit::kCardChannel, "80", "84", "0", {"80", "4"}},
        {"USDT", kFundingFirstUser, TestBrokerDeposit::kCryptoChannel, "500", "535", "65", {"500", "35"}},
        {"limited offer, capped", TestBrokerDepositOffer::kLimitedOfferUserId, TestBrokerDeposit::kCardChannel, "1000",
         "1050", "30", {"1000", "50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broker().reset();
        deposit(c.userId, c.channelId, c.money);
        const TestBrokerTrading::Account& live = liveOf(c.userId);
        EXPECT_EQ(live.balance, c.balance);
        EXPECT_EQ(live.cashBonus, c.cashBonus);
        std::vector<std::string> flows;
        for (const auto& flow : live.flows) flows.push_back(flow.amount);
        EXPECT_EQ(flows, c.flows);
    }
    // A second deposit is no first deposit: its amount and nothing more.
    broker().reset();
    deposit(kFundingFirstUser, TestBrokerDeposit::kCardChannel, "100");
    deposit(kFundingFirstUser, TestBrokerDeposit::kCardChannel, "100");
    EXPECT_EQ(liveOf(kFundingFirstUser).balance, "205");
    EXPECT_EQ(liveOf(kFundingFirstUser).cashBonus, "10");
}

// The sample user's live account: balance 1,000, cash bonus 25, free
// margin 682.272, so 657.272 may be withdrawn, and no more once it is.
TEST_F(TestBrokerFundingIntegrationTest, AWithdrawalTakesWhatIsAvailableAndHoldsItUntilRevoked) {
    signIn(TestBrokerUsers::kSampleUserId);
    ASSERT_TRUE(broker().users().hasFirstDepositDone(TestBrokerUsers::kSampleUserId));
    const std::string live = liveOf(TestBrokerUsers::kSampleUserId).accountId;
    EXPECT_EQ(withdraw(live, "700").code, 400) << "within the balance, beyond the free margin";
    const Answer first = withdraw(live, "657.27");
    ASSERT_EQ(first.code, 200);
    EXPECT_EQ(capital(live)["balance"], "342.73");
    EXPECT_EQ(withdraw(live, "10").code, 400) << "the same money again";

    ASSERT_EQ(call("PUT", "/pay/withdraw/common/cancel", {{"withdrawNo", first.data}}).code, 200);
    EXPECT_EQ(capital(live)["balance"], "1000");
    EXPECT_EQ(withdraw(live, "657.27").code, 200);
}

// $100 deposited by card: 105 with the cashback, 10 of it cash bonus.
TEST_F(TestBrokerFundingIntegrationTest, AllThatIsAvailableIsWithdrawnOnce) {
    deposit(kFundingFirstUser, TestBrokerDeposit::kCardChannel, "100");
    signIn(kFundingFirstUser);
    const std::string live = liveOf(kFundingFirstUser).accountId;
    EXPECT_EQ(withdraw(live, "95").code, 200);
    EXPECT_EQ(withdraw(live, "95").code, 400);
    EXPECT_EQ(withdraw(live, "10").code, 400) << "the cash bonus stays";
    EXPECT_EQ(capital(live)["balance"], "10");
}

// The sample book's funding tells one story: every completed deposit and
// every withdrawal of the histories is a row of the fund flow, the rows add
// up to what the account holds, and its equity is its balance and floating
// profit, holding no credit that no screen shows.
TEST_F(TestBrokerFundingIntegrationTest, TheSampleBooksFundFlowMeetsItsHistoriesAndItsBalance) {
    using Amount = TestBrokerDecimal;
    const std::string live = liveOf(TestBrokerUsers::kSampleUserId).accountId;
    broker().trading().scriptSampleBook(live);
    signIn(TestBrokerUsers::kSampleUserId);
    const Json flows = call("GET", "/trade/query/capitalFlow/list", {{"accountId", live}, {"page", 1}, {"pageSize", 1000}}).data;
    ASSERT_FALSE(flows.empty());
    const auto rowOf = [&flows](const std::string& desc) -> const Json* {
        for (const Json& flow : flows) {
            if (flow["desc"] == desc) return &flow;
        }
        return nullptr;
    };
    const auto amount = [](const Json& value) { return Amount::orZero(value.get<std::string>()).text(); };

    int completed = 0;
    for (const Json& order : call("GET", "/pay/order/orderList", {{"pageNo", 1}, {"pageSize", 100}}).data) {
        if (order["orderStatus"] != "SUCCESS") continue;
        SCOPED_TRACE(order["orderNo"].get<std::string>());
        ++completed;
        const Json* row = rowOf("Deposit " + order["orderNo"].get<std::string>());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(amount((*row)["amount"]), amount(order["orderMoney"]));
    }
    EXPECT_GT(completed, 1);
    const Json withdrawals = call("GET", "/pay/withdraw/common/records", {{"pageNum", 1}, {"pageSize", 100}}).data;
    ASSERT_FALSE(withdrawals.empty());
    for (const Json& withdrawal : withdrawals) {
        SCOPED_TRACE(withdrawal["withdrawNo"].get<std::string>());
        const Json* row = rowOf("Withdrawal " + withdrawal["withdrawNo"].get<std::string>());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(amount((*row)["amount"]), (Amount() - Amount::orZero(withdrawal["withdrawMoney"].get<std::string>())).text());
    }

    Amount moved;
    for (const Json& flow : flows) moved = moved + Amount::orZero(flow["amount"].get<std::string>());
    const Json figures = capital(live);
    EXPECT_EQ(figures["balance"], "25000");
    EXPECT_EQ(moved.text(), (Amount::orZero(figures["balance"].get<std::string>()) +
                             Amount::orZero(figures["cashBonusBalance"].get<std::string>()))
                                .text())
        << "the rows add up to the balance and the cash bonus";
    EXPECT_EQ((Amount::orZero(figures["equity"].get<std::string>()) -
               Amount::orZero(figures["floatProfitLoss"].get<std::string>()))
                  .text(),
              amount(figures["balance"]))
        << "no credit the screens never show is in equity";
}

}  // namespace

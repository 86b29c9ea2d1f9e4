/*
 * Recomputes a user's bonus figures from the lists the broker answers with and compares them with
 * the summary it reports. Every figure comes through a request made as the signed-in user, so a
 * test has to sign in first and sign in again to see another user's book. One shared check does
 * the adding up, and the tests run it on a seeded book, after a redemption, and on a book with
 * nothing in it.
 */
#include "BrokerRequestTest.h"

#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerBonus.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerTrading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The trading bonus as the broker keeps it: each user's own book, whose
// summary is what its records add up to.
class TestBrokerBonusBooksIntegrationTest : public BrokerRequestTest {
protected:
    using Amount = TestBrokerDecimal;

    static Amount amount(const Json& row, const char* key) { return Amount::orZero(row.value(key, "")); }
    // Asks for one page of 1000 rows, as the sums below are whole only while a list fits in it.
    Json all(const char* method, const char* path) {
        return call(method, path, {{"pageNum", 1}, {"pageSize", 1000}}).data;
    }
    Json summary() { return call("GET", "/activity/bonus/bonusInfo", Json::object()).data; }
    Json records() { return all("POST", "/activity/bonus/bonusRecord"); }
    Json redemptions() { return all("POST", "/activity/bonus/exchangeRecord"); }
    Json friends() { return call("GET", "/activity/bonus/friendHelpDetail", {{"pageNum", 1}, {"pageSize", 1000}}).data; }

    // The signed-in user's summary against the sums of his records, his
    // redemptions and his friends' help.
    void expectSummaryAddsUp() {
        const Json rows = records();
        Amount earned;
        Amount redeemed;
        Amount expired;
        Amount held;
        Amount own;
        Amount byFriends;
        for (const Json& row : rows) {
            const Amount money = amount(row, "money");
            // A redemption is a record with negative money, so subtracting it adds to the total:
            // -20 makes redeemed 20. It is skipped after that, as its type and surplus belong to
            // no earned bonus.
            if (!money.isPositive()) {
                redeemed = redeemed - money;
                continue;
            }
            earned = earned + money;
            // The split between own and friends' bonus takes the full money, so spent and expired
            // bonus stays in it, while held and expired take only the surplus an entry has left.
            const bool friendsHelp = row["type"] == "Friends' help bonus";
            (friendsHelp ? byFriends : own) = (friendsHelp ? byFriends : own) + money;
            (row["status"] == "TIMEOUT" ? expired : held) =
                (row["status"] == "TIMEOUT" ? expired : held) + amount(row, "surplus");
        }
        // Every redemption lowers what is held, whatever its status, but only those marked Paid
        // count as received, hence two totals.
        Amount redemptionsMade;
        Amount paid;
        for (const Json& made : redemptions()) {
            redemptionsMade = redemptionsMade + amount(made, "money");
            if (made["status"] == "Paid") paid = paid + amount(made, "money");
        }
        const Json help = friends();
        Amount helped;
        for (const Json& row : help["friendRankingList"]) helped = helped + amount(row, "helpExchange");

        const Json figures = summary();
        EXPECT_EQ(amount(figures, "bonus").text(), held.text()) << "held: what the running entries still have";
        // The same figure reached a second way: 100 earned, 30 redeemed and 20 expired must leave
        // surpluses of 50.
        EXPECT_EQ(amount(figures, "bonus").text(), (earned - redeemed - expired).text())
            << "held: earned less redeemed less expired";
        EXPECT_EQ(redeemed.text(), redemptionsMade.text()) << "every redemption is a record of the bonus";
        EXPECT_EQ(amount(figures, "withdrawBonus").text(), paid.text()) << "received: the paid redemptions";
        EXPECT_EQ(amount(figures, "myBonus").text(), own.text());
        EXPECT_EQ(amount(figures, "friendBonus").text(), byFriends.text());
        EXPECT_EQ(amount(figures, "friendBonus").text(), helped.text()) << "the friends' help page's total";
        EXPECT_EQ(figures["friendCount"], std::to_string(help["friendRankingList"].size()));
        EXPECT_EQ(amount(help, "friendBonus").text(), helped.text());
    }
};

TEST_F(TestBrokerBonusBooksIntegrationTest, TheSummaryIsTheSumOfTheRecordsBeforeAndAfterARedemption) {
    signIn(TestBrokerUsers::kSampleUserId);
    ASSERT_EQ(records().size(), std::size_t(TestBrokerBonus::kRecordCount));
    ASSERT_EQ(redemptions().size(), std::size_t(TestBrokerBonus::kExchangeCount));
    {
        SCOPED_TRACE("as seeded");
        expectSummaryAddsUp();
    }
    // Read before the redemption, because the request names no amount and the convertible bonus at
    // this moment is what it is expected to take.
    const Json before = summary();
    ASSERT_EQ(call("POST", "/activity/bonus/bonusExchange", Json::object()).code, 200);
    {
        SCOPED_TRACE("after a redemption");
        expectSummaryAddsUp();
    }
    const Amount redeemed = amount(before, "convertibleBonus");
    // Compared as text, so sign and both decimals count: a redemption of 12.5 has to read
    // "-12.50".
    EXPECT_EQ(records().front()["money"], (Amount() - redeemed).fixed(2)) << "the redemption heads the records";
    EXPECT_EQ(amount(summary(), "bonus").text(), (amount(before, "bonus") - redeemed).text());
}

TEST_F(TestBrokerBonusBooksIntegrationTest, OneUsersRedemptionIsInNoOtherUsersBooks) {
    const std::string other = broker().users().userIdFor(TestBrokerAccountCards::kLiveEmail);
    // Without a live account the other user's book would be empty, and finding it unchanged would
    // say little.
    ASSERT_TRUE(broker().trading().accountOfType(other, "LIVE"));
    signIn(other);
    const Json otherSummary = summary();
    const Json otherRecords = records();
    const Json otherRedemptions = redemptions();

    signIn(TestBrokerUsers::kSampleUserId);
    ASSERT_EQ(call("POST", "/activity/bonus/bonusExchange", Json::object()).code, 200);
    // Shows that the redemption really entered the sample user's book before the other one is
    // compared.
    ASSERT_EQ(redemptions().size(), std::size_t(TestBrokerBonus::kExchangeCount + 1));

    signIn(other);
    EXPECT_EQ(summary(), otherSummary);
    EXPECT_EQ(records(), otherRecords);
    EXPECT_EQ(redemptions(), otherRedemptions);
    expectSummaryAddsUp();
}

// Bonus is earned by trading and paid into a live account: a user with no
// live account has earned, held and received nothing.
TEST_F(TestBrokerBonusBooksIntegrationTest, AUserWithoutALiveAccountHasAnEmptyBook) {
    signIn(TestBrokerTrading::kNoAccountUserId);
    const Json figures = summary();
    for (const char* key : {"bonus", "withdrawBonus", "convertibleBonus", "myBonus", "friendBonus"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(amount(figures, key).isZero()) << figures.dump();
    }
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(redemptions().empty());
    EXPECT_TRUE(friends()["friendRankingList"].empty());
    EXPECT_NE(call("POST", "/activity/bonus/bonusExchange", Json::object()).code, 200);
    // Runs after the refused redemption: with no rows to add, every sum is zero, so the summary
    // must still be zero as well.
    expectSummaryAddsUp();
}

}  // namespace

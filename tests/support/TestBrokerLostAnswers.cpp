/*
 * Seeds one user whose live account already holds a position to close and a pending order to
 * cancel, then registers the three trade paths whose first answers get dropped.
 */
#include "support/TestBrokerLostAnswers.h"

#include "support/TestBroker.h"

#include <string>

void TestBrokerLostAnswers::script(TestBroker& broker) {
    broker.users().addUser(kUserId, "Lou Lost", kEmail, TestBrokerUsers::kSamplePassword);
    broker.users().setFirstDepositDone(kUserId, true);
    TestBrokerTrading& trading = broker.trading();
    TestBrokerTrading::Account live;
    live.accountId = kAccountId;
    live.accountType = "LIVE";
    // The std::string is needed because two char pointers cannot be added; this gives "5120101".
    live.mtId = std::string("51") + kUserId;
    live.groupId = "live-std";
    live.password = std::string("Live#") + kUserId;
    live.balance = "10000";
    live.positions = {TestBrokerTrading::heldPosition(kPositionOrderId, "EURUSD", "BUY", "0.03", "1.0840")};
    // A buy limit waits for the price to fall to it, so 1.0500, well under the 1.0840 above, keeps
    // this order pending for the cancel.
    live.pendings = {{kPendingOrderId, "EURUSD", "BUY", "0.02", "1.0500", "", "", "BUY_LIMIT", 0}};
    trading.user(kUserId) = {{live}, "APPROVED", "0", "", {}};
    trading.hangUpFirstAnswers(kUserId, {"/trade/order/open", "/trade/order/close", "/trade/pending/cancel"});
}

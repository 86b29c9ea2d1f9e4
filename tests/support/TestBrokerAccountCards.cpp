/*
 * Fills a broker with eight sign-in users and the trading state behind each one's account card.
 * The users are added first; then each user's state is assigned whole, as accounts, identity
 * status, bonus, rejection reason and opening details. The accounts start from one template, and
 * each block changes the fields its card depends on. User "20006" also gets deposit, name and
 * withdrawal data, so it can go through the withdrawal forms.
 */
#include "support/TestBrokerAccountCards.h"

#include "support/TestBroker.h"

#include <cstdint>
#include <string>

namespace {

using Trading = TestBrokerTrading;

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kHourMs = 3'600'000;

// Any type other than "LIVE" gets the demo values. For "20002" and "DEMO" the result is account
// "D-20002", mtId "5220002", balance "10000" and 14 days left, which is 1,209,600,000 ms.
Trading::Account account(const std::string& userId, const char* type) {
    const bool live = std::string(type) == "LIVE";
    Trading::Account account;
    account.accountId = (live ? "L-" : "D-") + userId;
    account.accountType = type;
    account.mtId = (live ? "51" : "52") + userId;
    account.groupId = live ? "live-std" : "demo-std";
    account.password = (live ? "Live#" : "Demo#") + userId;
    account.balance = live ? "0" : "10000";
    account.canReset = !live;
    account.timeLeftBeforeExpire = live ? 0 : 14 * kDayMs;
    return account;
}

// Two positions worth of margin in use, both in profit at the feed's
// opening quotes (620 and 425 dollars).
void holdPositions(Trading::Account& account, int64_t firstOrderId) {
    // Replaces whatever positions the account had. It uses firstOrderId and the id after it, so
    // callers must leave a gap of at least two between their first ids.
    account.positions = {
        Trading::heldPosition(firstOrderId, "EURUSD", "BUY", "1", "1.07836"),
        Trading::heldPosition(firstOrderId + 1, "XAUUSD", "SELL", "0.5", "2043.36"),
    };
}

struct CardUser {
    const char* id;
    const char* nickname;
    const char* email;
};

}  // namespace

void TestBrokerAccountCards::script(TestBroker& broker) {
    const CardUser users[] = {
        {"20001", "Nora None", kNoAccountEmail},         {"20002", "Dana Demo", kDemoDaysEmail},
        {"20003", "Hal Hours", kDemoHoursEmail},         {"20004", "Rita Reset", kDemoResetEmail},
        {"20005", "Ed Ended", kDemoEndedEmail},          {"20006", "Liv Live", kLiveEmail},
        {"20007", "Ezra Expiring", kLiveExpiringEmail}, {"20008", "Rey Review", kLiveInReviewEmail},
    };
    for (const CardUser& user : users) {
        broker.users().addUser(user.id, user.nickname, user.email, TestBrokerUsers::kSamplePassword);
    }
    Trading& trading = broker.trading();

    // An empty account list and an empty identity status, with the bonus of 50 still on offer.
    trading.user("20001") = {{}, "", "50", "", {}};

    Trading::Account demoDays = account("20002", "DEMO");
    demoDays.timeLeftBeforeExpire = 12 * kDayMs;
    demoDays.balance = "9875.40";
    holdPositions(demoDays, 7200001);
    trading.user("20002") = {{demoDays}, "", "50", "", {}};

    Trading::Account demoHours = account("20003", "DEMO");
    // 18,000,000 ms, less than one day, so the time left can't be shown in whole days.
    demoHours.timeLeftBeforeExpire = 5 * kHourMs;
    demoHours.balance = "10412.75";
    trading.user("20003") = {{demoHours}, "PENDING_REVIEW", "50", "", {}};

    Trading::Account demoReset = account("20004", "DEMO");
    // The expired flag and the zero time are set together so that they agree; canReset stays true
    // from the template.
    demoReset.expired = true;
    demoReset.timeLeftBeforeExpire = 0;
    trading.user("20004") = {{demoReset}, "REJECTED", "0", "The photo of the document is blurred", {}};

    Trading::Account demoEnded = demoReset;
    demoEnded.accountId = "D-20005";
    demoEnded.mtId = "5220005";
    // The copy is already expired with no time left. This flag is what sets the card apart from
    // that of "20004", along with a rejection that gives no reason.
    demoEnded.canReset = false;
    trading.user("20005") = {{demoEnded}, "REJECTED", "0", "", {}};

    Trading::Account live = account("20006", "LIVE");
    live.balance = "25840.60";
    live.credit = "500";
    live.cashBonus = "150";
    live.tag = "trusted";
    holdPositions(live, 7200011);
    // Opened with a passport, so the withdrawal account forms start from it.
    const nlohmann::ordered_json liveOpening = {{"documentNo", "LV5550123"}, {"documentType", "PASSPORT"},
                                                {"email", kLiveEmail},       {"name", "Liv Live"},
                                                {"underReview", false}};
    // The live account comes first and an untouched demo account second; this is the one user here
    // with opening details.
    trading.user("20006") = {{live, account("20006", "DEMO")}, "APPROVED", "0", "", liveOpening};
    // The live user withdraws: deposited, verified under its own name, with a
    // saved gateway account and living where the own account's form asks for
    // a SWIFT code and an IBAN.
    broker.users().setFirstDepositDone("20006", true);
    broker.users().setVerifiedName("20006", "Liv Live");
    broker.withdrawal().gateway().saveSampleAccount("20006", "Liv Live");
    broker.ownAccount().setRegion("20006", "GB");

    Trading::Account liveExpiring = account("20007", "LIVE");
    liveExpiring.balance = "1280.15";
    // 3 days and 5 hours, or 277,200,000 ms. The template gives live accounts 0, so an expiry has
    // to be set here.
    liveExpiring.timeLeftBeforeExpire = 3 * kDayMs + 5 * kHourMs;
    trading.user("20007") = {{liveExpiring}, "APPROVED", "0", "", {}};

    Trading::Account inReview = account("20008", "LIVE");
    // The account under review keeps the template's balance of "0"; the open positions are on the
    // demo account beside it.
    inReview.underReview = true;
    Trading::Account reviewDemo = account("20008", "DEMO");
    reviewDemo.balance = "10230.90";
    holdPositions(reviewDemo, 7200021);
    trading.user("20008") = {{inReview, reviewDemo}, "PENDING_REVIEW", "50", "", {}};
}

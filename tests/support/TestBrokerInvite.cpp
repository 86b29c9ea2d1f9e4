/*
 * Plays the invitation programme for the test broker. Friends, their trades and the monthly
 * earnings are computed from an index, so they are the same for all users; what a user has done,
 * such as binding, reminding and claiming, is stored by user id. Summaries add up the same row
 * functions that fill the lists, which keeps the two in agreement. A request passes the sign-in
 * check, then a script a test may have set for the endpoint, then the endpoint's own body.
 * Registering the endpoints clears both states and scripts, so a test sets its scripts afterwards.
 */
#include "support/TestBrokerInvite.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// What each user changed of the programme since the last reset.
struct InviteState {
    // Holds the inviter's nickname, not the user id; no value means that the user is not bound
    // yet.
    std::optional<std::string> boundInviter;
    // Covers this month's one manual payment. It is not tied to a date, so it stays set until
    // serve clears the states.
    bool cashReceived = false;
    // Indexes of friends already reminded of their first deposit; a second reminder is refused.
    std::set<int> reminded;
    // Indexes of friends whose identity reward was paid out; inviteeKycState turns these into
    // "RECEIVED".
    std::set<int> claimed;
};

// The map is created on first use and shared by the whole process, so two brokers in one process
// would see the same states.
std::map<std::string, InviteState>& inviteStates() {
    static std::map<std::string, InviteState> states;
    return states;
}

std::map<std::string, TestBrokerInvite::EndpointScript>& inviteScripts() {
    static std::map<std::string, TestBrokerInvite::EndpointScript> scripts;
    return scripts;
}

// Finds the script that applies to this request, or null. The pointer leads into the shared map,
// so it holds only until that endpoint's script is removed.
const TestBrokerInvite::EndpointScript* inviteScriptFor(const std::string& endpoint, const TestBrokerRequest& request) {
    const auto found = inviteScripts().find(endpoint);
    if (found == inviteScripts().end()) return nullptr;
    for (const auto& [name, value] : found->second.when) {
        // All conditions must hold, and a script without conditions applies to each request. A
        // missing parameter counts as empty, so a condition with an empty value matches its
        // absence.
        if (request.parameter(name).value_or("") != value) return nullptr;
    }
    return &found->second;
}

constexpr int kInviteStates = 5;
// The order matters, because a friend's state is the index modulo five: friend 1 is the first with
// a claimable reward, and the last position coincides with the friends who have deposited.
constexpr const char* kInviteKycStates[kInviteStates] = {"INIT", "CAN_RECEIVE", "RECEIVE_PROCESSING", "TIMEOUT",
                                                         "RECEIVED"};
// Also the step by which friends are dealt out to months, so each friend belongs to exactly one
// month.
constexpr int kInviteMonths = 3;
constexpr int kInvitePaymentsAMonth = 3;
// The payment of a month that the user claims; the others are paid out on their own.
constexpr int kClaimedPayment = 1;

struct YearMonth {
    int year;
    int month;
};

YearMonth currentMonth() {
    // The system clock counts in UTC, so the month changes at midnight UTC whatever the machine's
    // time zone is.
    const auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month()))};
}

YearMonth monthsBefore(YearMonth month, int count) {
    // Counting months from year zero makes the step across a year plain division: two months
    // before 2026-01 is 24312 - 2 = 24310, which gives year 2025 and month 11.
    int index = month.year * 12 + (month.month - 1) - count;
    return {index / 12, index % 12 + 1};
}

std::string monthText(YearMonth month) {
    char text[16];
    // Padded with zeros because the handlers compare this text directly with the "yearMonth"
    // parameter, as in "2026-03".
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}

constexpr int64_t kInviteDayMs = 86'400'000;

// The month's first moment, UTC, in milliseconds since 1970: a server names
// its months by it, so a client west of UTC that counts in its own zone
// names the month before.
int64_t firstMomentOfMonthMs(YearMonth month) {
    const auto day = std::chrono::sys_days(std::chrono::year(month.year) / std::chrono::month(month.month) / 1);
    return std::chrono::duration_cast<std::chrono::milliseconds>(day.time_since_epoch()).count();
}

// Formats hundredths without floating point: 1234 becomes "12.34" and 5 becomes "0.05". It serves
// cents and hundredths of a lot alike and expects a value that is not negative, since the
// remainder would carry its own sign.
std::string twoDecimals(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

std::string inviteePhone(int index) {
    char text[32];
    std::snprintf(text, sizeof text, "44-77009%05d", 20000 + index);
    return text;
}

// True for friends 4, 9, 14 and so on, the same ones whose identity state is "RECEIVED" from the
// start.
bool inviteeDeposited(int index) { return index % kInviteStates == kInviteStates - 1; }

// What a friend's first deposit and a verified friend's claimed reward earn the user.
constexpr int kFirstDepositBonusCents = 2000;
// Used for the row, the total and the actual payment, so a change here keeps the three equal.
constexpr int kKycRewardCents = 500;

std::string inviteeKycState(int index, const InviteState& state) {
    const std::string status = kInviteKycStates[index % kInviteStates];
    // A claim changes just a claimable state: friend 1 goes from "CAN_RECEIVE" to "RECEIVED",
    // while the other states ignore the claimed set.
    return status == "CAN_RECEIVE" && state.claimed.contains(index) ? "RECEIVED" : status;
}

Json invitee(const TestBroker& broker, int index, const InviteState& state) {
    const std::string status = inviteeKycState(index, state);
    // A reward id is sent only when there is a reward to claim or one already claimed; otherwise
    // the field is null. getRedPackage expects this same "IRP" plus index.
    const bool hasPackage = status == "CAN_RECEIVE" || status == "RECEIVED";
    return {{"inviteesId", "INV" + std::to_string(index)},
            {"nickname", "Friend " + std::to_string(index + 1)},
            {"name", index % 2 ? "Ada Lovelace" : "Alan Turing"},
            {"mobile", inviteePhone(index)},
            {"profilePhoto", broker.url("/static/avatar.png")},
            {"firstDeposit", inviteeDeposited(index)},
            {"firstDepositRemindStatus", state.reminded.contains(index)},
            {"inviterGetCashBonus", inviteeDeposited(index) ? twoDecimals(kFirstDepositBonusCents) : "0"},
            {"kycRedPackageStatus", status},
            {"kycRedPackageMoney", twoDecimals(kKycRewardCents)},
            {"kycRemindStatus", "INIT"},
            {"redPackageUserId", hasPackage ? Json("IRP" + std::to_string(index)) : Json(nullptr)}};
}

// What an invitee of a month traded and earned the user: a dollar for every
// tenth of a lot, doubled for every fourth invitee.
struct MonthInviteeFigures {
    int volumeHundredths;
    int cashCents;
    // The doubled part is already contained in cashCents, so adding the two would count it twice.
    int extraCents;
};

MonthInviteeFigures monthInviteeFigures(int index) {
    // Gives between 10 and 509 hundredths of a lot. Friend 4 has 10 + 148 = 158, or 1.58 lots,
    // which earns 1580 cents, doubled to 3160 with 1580 of it extra.
    const int volumeHundredths = 10 + (index * 37) % 500;
    const int cashCents = volumeHundredths * 10;
    const bool doubled = index % 4 == 0;
    return {volumeHundredths, doubled ? 2 * cashCents : cashCents, doubled ? cashCents : 0};
}

Json monthInvitee(const TestBroker& broker, int index) {
    // The row takes its figures from the same function as the monthly books, so the rows of a
    // month add up to its totals.
    const MonthInviteeFigures figures = monthInviteeFigures(index);
    return {{"profilePhoto", broker.url("/static/avatar.png")},
            {"nickname", "Friend " + std::to_string(index + 1)},
            {"name", index % 2 ? "Ada Lovelace" : "Alan Turing"},
            {"mobile", inviteePhone(index)},
            {"registerDays", 3 + index * 2},
            {"volume", twoDecimals(figures.volumeHundredths)},
            {"inviterCash", twoDecimals(figures.cashCents)},
            {"extraCash", twoDecimals(figures.extraCents)},
            {"doubleFlag", figures.extraCents > 0}};
}

// The invitees of the month age months back, every third of them.
std::vector<int> monthInvitees(int age) {
    std::vector<int> indexes;
    // The age is both the month and the starting index: month 0 takes friends 0, 3, 6 and month 1
    // takes 1, 4, 7.
    for (int index = age; index < TestBrokerInvite::kInviteeCount; index += kInviteMonths) indexes.push_back(index);
    return indexes;
}

// A month's books, worked out from its invitees' rows: what they traded,
// what they earned the user, and that paid in kInvitePaymentsAMonth
// payments (the invitees taken in turn).
struct MonthBooks {
    int traders = 0;
    int volumeHundredths = 0;
    int cashCents = 0;
    // The braces set the payments to zero, which the += in monthBooks relies on.
    int paymentCents[kInvitePaymentsAMonth] = {};
};

MonthBooks monthBooks(int age) {
    MonthBooks books;
    const std::vector<int> invitees = monthInvitees(age);
    for (std::size_t row = 0; row < invitees.size(); ++row) {
        const MonthInviteeFigures figures = monthInviteeFigures(invitees[row]);
        books.traders += figures.volumeHundredths > 0 ? 1 : 0;
        books.volumeHundredths += figures.volumeHundredths;
        books.cashCents += figures.cashCents;
        // Rows 0, 3, 6 go to the first payment, 1, 4, 7 to the second and 2, 5, 8 to the third. As
        // each row lands in one payment, the payments add up to cashCents exactly.
        books.paymentCents[row % kInvitePaymentsAMonth] += figures.cashCents;
    }
    return books;
}

// The page of items that the request's "pageNo" and "pageSize" name, in order.
Json pageOf(const Json& items, const TestBrokerRequest& request) {
    // Page numbers start at 1, and zero or negative values are raised to 1, so the start position
    // below cannot be negative.
    const int64_t pageNo = std::max<int64_t>(1, request.number("pageNo", 1));
    const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", 20));
    const auto total = static_cast<int64_t>(items.size());
    Json list = Json::array();
    // With 45 items and a page size of 20, page 3 covers positions 40 to 44. A page past the end
    // leaves the loop at once and gives an empty list.
    for (int64_t at = (pageNo - 1) * pageSize; at < std::min(total, pageNo * pageSize); ++at) {
        list.push_back(items[static_cast<std::size_t>(at)]);
    }
    // The flag says whether more items follow: after page 2 of 45 items it is true, as 40 < 45,
    // and after page 3 false, as 60 is not.
    return TestBroker::paged(std::move(list), pageNo * pageSize < total);
}

Json broadcast(const TestBroker& broker) {
    Json entries = Json::array();
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    for (int index = 0; index < TestBrokerInvite::kBroadcastCount; ++index) {
        // Entries lie ten minutes apart, newest first, counted back from one reading of the clock
        // so that the spacing is exact. The amounts start at 5.00 and rise by 1.25.
        entries.push_back({{"createTime", now - index * 600'000},
                           {"mobile", inviteePhone(100 + index)},
                           {"nickname", "Trader " + std::to_string(index + 1)},
                           {"money", twoDecimals(500 + index * 125)},
                           {"profilePhoto", broker.url("/static/avatar.png")}});
    }
    return entries;
}

int totalRewardCents() {
    int cents = 0;
    // Sums whole months, including the payment still to be claimed, so claiming does not change
    // this total.
    for (int age = 0; age < kInviteMonths; ++age) cents += monthBooks(age).cashCents;
    return cents;
}

// This month's cash still to claim: its claimed payment until the user claims it.
int claimableCents(const InviteState& state) {
    // Claimable is the second of the current month's three payments. After the claim this is zero,
    // which also moves the amount into "monthReceivedCash".
    return state.cashReceived ? 0 : monthBooks(0).paymentCents[kClaimedPayment];
}

// The same as the summaries send it: "0" once claimed.
std::string claimableText(const InviteState& state) {
    return state.cashReceived ? "0" : twoDecimals(claimableCents(state));
}

// One entry for each month that brought invitees, newest first.
Json historyStatistics() {
    Json months = Json::array();
    for (int age = 0; age < kInviteMonths; ++age) {
        const YearMonth month = monthsBefore(currentMonth(), age);
        const MonthBooks books = monthBooks(age);
        // The date is sent as milliseconds in a string, and the trader count as a string too,
        // whereas "createTime" in the payment flow is a number.
        months.push_back({{"statisticsDate", std::to_string(firstMomentOfMonthMs(month))},
                          {"tradeUserCount", std::to_string(books.traders)},
                          {"volume", twoDecimals(books.volumeHundredths)},
                          {"cash", twoDecimals(books.cashCents)}});
    }
    return months;
}

}  // namespace

// Called with an empty id it yields the bare prefix, which bindInviter uses to take a code apart
// again. Both directions therefore follow from this one line.
std::string TestBrokerInvite::inviteCodeOf(const std::string& userId) { return "VX" + userId; }

std::string TestBrokerInvite::inviteAddressOf(const TestBroker& broker, const std::string& userId) {
    // The broker serves plain http; the link names the secure page a phone would open.
    std::string address = broker.url("/invite/register?inviteCode=" + inviteCodeOf(userId));
    constexpr std::string_view kPlain = "http://";
    // Only a leading plain scheme is replaced; an address that starts otherwise is returned
    // unchanged.
    if (address.starts_with(kPlain)) address.replace(0, kPlain.size(), "https://");
    return address;
}

void TestBrokerInvite::script(const std::string& endpoint, EndpointScript script) {
    // Replaces an earlier script for the same endpoint. The name is the part of the path after
    // "/activity/invite/", for example "receiveCash".
    inviteScripts()[endpoint] = std::move(script);
}

void TestBrokerInvite::serve(TestBroker& broker) {
    // Clearing here gives each served broker a fresh programme in spite of the process-wide maps.
    inviteStates().clear();
    inviteScripts().clear();
    using Body = std::function<TestAnswer(const std::string& userId, InviteState& state, const TestBrokerRequest&)>;
    // Registers an endpoint with the steps they all share, so that the bodies below can rely on a
    // signed-in user and that user's state.
    const auto on = [&broker](const char* method, const std::string& endpoint, Body body) {
        broker.on(method, "/activity/invite/" + endpoint,
                  [&broker, endpoint, body = std::move(body)](const TestBrokerRequest& request) {
                      const std::string userId = broker.users().signedInUser(request);
                      if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
                      // Looked up at request time, so a script set after registration takes effect
                      // from the next request.
                      const EndpointScript* script = inviteScriptFor(endpoint, request);
                      // A scripted failure answers before the body runs, so it changes no state: a
                      // failed claim can be repeated successfully once the script is gone.
                      if (script && script->failCode) {
                          return TestBroker::envelope(*script->failCode, script->failMessage, nullptr, script->delayMs);
                      }
                      // The first request of a user creates an empty state here; the body receives
                      // it by reference, so its changes last.
                      TestAnswer answer = body(userId, inviteStates()[userId], request);
                      // A script without a failure code just delays the real answer.
                      if (script) answer.delayMs = script->delayMs;
                      return answer;
                  });
    };
    // The totals are the sums of the progress rows: the cash bonus of the
    // friends who deposited, the cashback of the identity rewards claimed.
    const auto totalOf = [](const InviteState& state, bool cashBack) {
        int cents = 0;
        for (int index = 0; index < kInviteeCount; ++index) {
            // The cashback counts the friends who were "RECEIVED" from the start plus those the
            // user has claimed, so a successful claim raises the total by 5.00.
            if (cashBack && inviteeKycState(index, state) == "RECEIVED") cents += kKycRewardCents;
            if (!cashBack && inviteeDeposited(index)) cents += kFirstDepositBonusCents;
        }
        return twoDecimals(cents);
    };
    on("GET", "inviterData", [&broker, totalOf](const std::string& userId, InviteState& state, const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    {{"inviteCode", inviteCodeOf(userId)},
                                     {"inviteAddress", inviteAddressOf(broker, userId)},
                                     {"inviteCount", kInviteeCount},
                                     {"totalCash", twoDecimals(totalRewardCents())},
                                     {"totalCashBack", totalOf(state, true)},
                                     {"totalCashBonus", totalOf(state, false)},
                                     {"monthCanReceiveCash", claimableText(state)},
                                     {"unReceive", !state.claimed.contains(1)},
                                     {"bind", state.boundInviter.has_value()},
                                     {"kyc", true}});
    });
    on("GET", "rewardFlowBroadcast", [&broker](const std::string&, InviteState&, const TestBrokerRequest& request) {
        // The whole feed is built first and then cut to the page that was asked for; it is the
        // same for all users.
        return TestBroker::envelope(200, "success", pageOf(broadcast(broker), request));
    });
    on("GET", "bindInfo", [](const std::string&, InviteState& state, const TestBrokerRequest&) {
        // An unbound user gets a success without data, which is how a client tells that there is
        // no inviter.
        if (!state.boundInviter) return TestBroker::envelope(200, "success");
        return TestBroker::envelope(200, "success",
                                    {{"nickname", *state.boundInviter},
                                     {"bindDays", "0"},
                                     {"monthVolume", "0"},
                                     {"cash", "0"}});
    });
    on("POST", "bindInviter", [&broker](const std::string& userId, InviteState& state, const TestBrokerRequest& request) {
        const std::string code = request.parameter("inviteCode").value_or("");
        const std::string prefix = inviteCodeOf("");
        // The code "VX123" gives the id "123". A code without the prefix, and the prefix alone,
        // both give an empty id, which is refused below.
        const std::string inviter = code.starts_with(prefix) ? code.substr(prefix.size()) : std::string();
        // Tested before the code itself, so a bound user gets this answer even for a code that
        // does not exist.
        if (state.boundInviter) return TestBroker::envelope(500, "You are bound to an inviter already");
        // An empty nickname stands for an unknown user. The user's own code is refused with the
        // same words as an unknown one.
        if (inviter.empty() || inviter == userId || broker.users().nicknameOf(inviter).empty()) {
            return TestBroker::envelope(500, "This invitation code does not exist");
        }
        state.boundInviter = broker.users().nicknameOf(inviter);
        return TestBroker::envelope(200, "success");
    });
    on("GET", "inviteesList", [&broker](const std::string&, InviteState& state, const TestBrokerRequest& request) {
        const std::string type = request.parameter("inviteProgressType").value_or("");
        Json invitees = Json::array();
        for (int index = 0; index < kInviteeCount; ++index) {
            const bool completed = inviteeDeposited(index);
            // Any other type, including a missing one, filters nothing and lists all friends.
            if ((type == "COMPLETED" && !completed) || (type == "INCOMPLETE" && completed)) continue;
            invitees.push_back(invitee(broker, index, state));
        }
        // Filtering comes before paging, so pages are filled with matching friends and the flag
        // for more counts only those.
        return TestBroker::envelope(200, "success", pageOf(invitees, request));
    });
    const auto inviteeIndex = [](const TestBrokerRequest& request) {
        const std::string id = request.parameter("inviteesId").value_or("");
        const int index = id.starts_with("INV") ? std::atoi(id.c_str() + 3) : -1;
        // Building the id again and comparing rejects what atoi lets through: "INV3x" and "INV03"
        // both parse as 3 but differ from "INV3". The result is -1 for any id that is not a
        // friend's.
        return id == "INV" + std::to_string(index) && index >= 0 && index < kInviteeCount ? index : -1;
    };
    on("POST", "remindProgress", [inviteeIndex](const std::string&, InviteState& state, const TestBrokerRequest& request) {
        const int index = inviteeIndex(request);
        // A missing reminder type compares unequal to the text, so it is refused as well.
        if (index < 0 || request.parameter("inviteesRemindType") != "INVITEES_FIRST_DEPOSIT") {
            return TestBroker::envelope(500, "No such reminder");
        }
        // A friend who has deposited, or was reminded before, is refused, so a reminder succeeds
        // once per friend.
        if (inviteeDeposited(index) || state.reminded.contains(index)) {
            return TestBroker::envelope(500, "This friend needs no reminder");
        }
        state.reminded.insert(index);
        return TestBroker::envelope(200, "success");
    });
    // Rewards are paid into the user's live account.
    on("POST", "getRedPackage", [&broker, inviteeIndex](const std::string& userId, InviteState& state,
                                                        const TestBrokerRequest& request) {
        const int index = inviteeIndex(request);
        // The index is tested first because a negative one must not reach inviteeKycState, which
        // uses it as an array position. The state test also stops a second claim, as a claimed
        // reward is "RECEIVED".
        if (index < 0 || request.parameter("redPackageId") != "IRP" + std::to_string(index) ||
            inviteeKycState(index, state) != "CAN_RECEIVE") {
            return TestBroker::envelope(500, "This reward cannot be claimed");
        }
        TestBrokerTrading::Account* live = broker.trading().accountOfType(userId, "LIVE");
        // Refused before the claim is recorded, so the user can open a live account and claim the
        // same reward again.
        if (!live) return TestBroker::envelope(500, "Open a live account to receive this reward");
        state.claimed.insert(index);
        // Books the same 500 cents that the friend's row shows, passed as the text "5.00".
        TestBrokerTrading::bookFlow(*live, TestBrokerDecimal::orZero(twoDecimals(kKycRewardCents)), "Friend's identity reward");
        return TestBroker::envelope(200, "success");
    });
    on("GET", "monthInviterInfo", [&broker](const std::string&, InviteState& state, const TestBrokerRequest&) {
        // Received and claimable cash add up to the month's total both before and after the claim,
        // since the received part is computed as the difference.
        return TestBroker::envelope(200, "success",
                                    {{"profilePhoto", broker.url("/static/avatar.png")},
                                     {"monthTotalCash", twoDecimals(monthBooks(0).cashCents)},
                                     {"totalCash", twoDecimals(totalRewardCents())},
                                     {"inviteSuccess", monthBooks(0).traders},
                                     {"monthCanReceiveCash", claimableText(state)},
                                     {"monthReceivedCash", twoDecimals(monthBooks(0).cashCents - claimableCents(state))}});
    });
    on("GET", "monthInviteesList", [&broker](const std::string&, InviteState&, const TestBrokerRequest& request) {
        const std::string yearMonth = request.parameter("yearMonth").value_or("");
        const std::string sortType = request.parameter("sortType").value_or("LOST_DESC");
        Json rows = Json::array();
        for (int age = 0; age < kInviteMonths; ++age) {
            // The month is matched by its text, so a month outside the last three, or a missing
            // parameter, gives an empty list and still a success.
            if (monthText(monthsBefore(currentMonth(), age)) != yearMonth) continue;
            for (const int index : monthInvitees(age)) rows.push_back(monthInvitee(broker, index));
        }
        // A sort type starting with "DAY_" sorts by days since registration and any other by
        // volume; the direction is descending unless the name ends in "_ASC".
        const bool byDays = sortType.starts_with("DAY_");
        const bool ascending = sortType.ends_with("_ASC");
        // The stable sort keeps rows with equal values in friend order, so pages fetched by
        // separate requests fit together.
        std::stable_sort(rows.begin(), rows.end(), [byDays, ascending](const Json& a, const Json& b) {
            // The volume is text in the row and is compared as a number, because as text "10.00"
            // would come before "9.00".
            const double left = byDays ? a["registerDays"].get<double>() : std::stod(a["volume"].get<std::string>());
            const double right = byDays ? b["registerDays"].get<double>() : std::stod(b["volume"].get<std::string>());
            return ascending ? left < right : left > right;
        });
        return TestBroker::envelope(200, "success", pageOf(rows, request));
    });
    on("POST", "receiveCash", [&broker](const std::string& userId, InviteState& state, const TestBrokerRequest&) {
        if (state.cashReceived) return TestBroker::envelope(500, "Nothing left to claim this month");
        TestBrokerTrading::Account* live = broker.trading().accountOfType(userId, "LIVE");
        // As with the identity reward, nothing is marked as claimed while there is no live account
        // to pay into.
        if (!live) return TestBroker::envelope(500, "Open a live account to receive this reward");
        // The amount must be read before the flag below is set, since claimableText answers "0"
        // once the cash counts as received.
        TestBrokerTrading::bookFlow(*live, TestBrokerDecimal::orZero(claimableText(state)), "Friends' cash");
        state.cashReceived = true;
        return TestBroker::envelope(200, "success");
    });
    on("GET", "historyStatistics", [](const std::string&, InviteState&, const TestBrokerRequest& request) {
        // Gives one entry per month, so with the default page size of 20 all three fit on the
        // first page.
        return TestBroker::envelope(200, "success", pageOf(historyStatistics(), request));
    });
    on("GET", "rewardFlow", [](const std::string&, InviteState&, const TestBrokerRequest& request) {
        const std::string yearMonth = request.parameter("yearMonth").value_or("");
        Json payments = Json::array();
        for (int age = 0; age < kInviteMonths; ++age) {
            const YearMonth month = monthsBefore(currentMonth(), age);
            // At most one month matches; an unknown one leaves the list empty and the answer a
            // success.
            if (monthText(month) != yearMonth) continue;
            const int64_t start = firstMomentOfMonthMs(month);
            const MonthBooks books = monthBooks(age);
            // The payments run from the latest day to the earliest. The one at kClaimedPayment, on
            // the 14th, is marked "MANUAL", the same one that claimableCents offers for the
            // current month.
            for (int payment = 0; payment < kInvitePaymentsAMonth; ++payment) {
                // Noon UTC of the 15th, 14th and 13th.
                payments.push_back({{"createTime", start + (14 - payment) * kInviteDayMs + kInviteDayMs / 2},
                                    {"money", twoDecimals(books.paymentCents[payment])},
                                    {"receiveWay", payment == kClaimedPayment ? "MANUAL" : "AUTO"}});
            }
        }
        return TestBroker::envelope(200, "success", pageOf(payments, request));
    });
}

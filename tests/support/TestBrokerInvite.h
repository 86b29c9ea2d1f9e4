#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TestBroker;

// The broker's referral programme under "/activity/invite/", for the
// signed-in user (402 without one), with each user's state kept until the
// next reset:
// - "inviterData": the inviter summary, whose invitation link is an https
//   page on the broker's own host and port carrying the user's invite code;
// - "rewardFlowBroadcast": 30 recent rewards of other users;
// - "bindInfo": no data until the user binds an inviter with
//   "bindInviter" (another user's code; an unknown or own code is refused);
// - "inviteesList": 45 invitees over the last three months in every state
//   of progress, pages of "pageSize", narrowed by "inviteProgressType"
//   ("INCOMPLETE", "COMPLETED"); "remindProgress" marks one reminded and
//   "getRedPackage" claims an invitee's red package that can be claimed;
// - "monthInviterInfo", "monthInviteesList" (by "yearMonth", sorted by
//   "sortType"), "historyStatistics" (one entry for each of the three
//   months, newest first, its friends, lots and rewards the sums of its
//   invitees' rows and of its payments, all of them the summaries' total)
//   and "rewardFlow" (a month's payments);
// - "receiveCash" claims this month's cash once; a second claim is refused.
// A test (or the developer broker) scripts any endpoint to answer late or to
// fail, until the next reset.
class TestBrokerInvite {
public:
    // What an endpoint's answers do: wait delayMs first, and with failCode
    // answer that code and failMessage instead (the state stays as it was).
    // Only requests whose parameters hold every value of "when" are
    // scripted; a parameter that was not sent counts as the empty text.
    struct EndpointScript {
        int64_t delayMs = 0;
        std::optional<int64_t> failCode;
        std::string failMessage = "The server is busy, please try again later";
        std::map<std::string, std::string> when;
    };

    static constexpr int kBroadcastCount = 30;
    static constexpr int kInviteeCount = 45;

    // The invite code of a user: "VX" and the user's id.
    static std::string inviteCodeOf(const std::string& userId);
    // The invitation link the summary of that user carries.
    static std::string inviteAddressOf(const TestBroker& broker, const std::string& userId);

    // Scripts endpoint, the part of the path after "/activity/invite/";
    // a later script of the same endpoint replaces it.
    static void script(const std::string& endpoint, EndpointScript script);

    static void serve(TestBroker& broker);
};

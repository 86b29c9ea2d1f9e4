#pragma once

class TestBroker;

// The broker's community groups for a signed-in user, with state:
// "/association/list" answers a group the user has joined, one with a
// cashback of 12.5 (its "associationId" kTelegramGroupId), one without an
// "associationId" and one whose status differs from "JOINED" only in letter
// case; "/association/join" takes an "associationId" of a listed group and
// marks it joined for that user, so the next list shows it joined. Unknown
// groups get 400, unknown tokens 402.
class TestBrokerCommunity {
public:
    static constexpr const char* kJoinedGroupId = "7001";
    static constexpr const char* kTelegramGroupId = "7002";
    static constexpr const char* kTelegramAppUrl = "tg://resolve?domain=vexlin_cashback";
    static constexpr const char* kRewardCashback = "12.5";
    static constexpr const char* kLetterCaseGroupId = "7004";

    TestBrokerCommunity() = delete;

    // Registers the endpoints with no joins but the sample joined group; the
    // broker calls it at every reset.
    static void serve(TestBroker& broker);
};

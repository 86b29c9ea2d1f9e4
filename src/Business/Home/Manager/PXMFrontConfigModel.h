#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The server-edited settings and rule texts by the app's own code; the key
// is what travels. 0 to 2 come from the configuration endpoint, 100 to 110
// from the text endpoint.
enum PXMFrontConfigType : int64_t {
    PXMFrontConfigTypeLiveDisplaySwitch = 0,
    PXMFrontConfigTypeFollowerRewardRule = 1,
    PXMFrontConfigTypeInviteReward = 2,
    PXMFrontConfigTypeFollowOrderRule = 100,
    PXMFrontConfigTypeProfitRankingRule = 101,
    PXMFrontConfigTypeFollowOrderPartRule = 102,
    PXMFrontConfigTypeOpenAccountLeverageText = 103,
    PXMFrontConfigTypeBonusRule = 104,
    PXMFrontConfigTypeFriendHelpRule = 105,
    PXMFrontConfigTypeBonusTypeDesc = 106,
    PXMFrontConfigTypeInviterRewardRule = 107,
    PXMFrontConfigTypeInviteSuccessText = 108,
    PXMFrontConfigTypeInviteSuccessRewardRule = 109,
    PXMFrontConfigTypePiggyBankRule = 110,
};

// One server-edited item: its code, its key and its value once fetched
// (an object, array, text or number as the server stores it).
class PXMFrontConfigModel {
public:
    // The key of a code; empty for a code without one.
    static std::string keyForType(int64_t type);
    // Whether the code is served by the configuration endpoint (else by the text one).
    static bool isConfigType(int64_t type) { return type >= 0 && type <= 2; }
    static bool isTextType(int64_t type) { return type > 2 && type < 111; }

    explicit PXMFrontConfigModel(int64_t type) : type(type), keyString(keyForType(type)) {}

    // Fetches this one item through the manager; completion may be empty.
    void request(std::function<void()> completion);

    int64_t type;
    std::string keyString;
    // Nothing until an answer has given the item a value.
    std::optional<nlohmann::ordered_json> result;
};

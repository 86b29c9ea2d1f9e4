#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One community group of the broker in an outside messenger, with the
// cashback paid for joining it and whether the user has joined.
struct PXMGroupListDTO : PXMBaseDTO {
    static constexpr const char* kStatusJoined = "JOINED";

    std::optional<std::string> id;
    std::optional<std::string> associationId;  // sent when joining
    std::optional<std::string> name;
    std::optional<std::string> icon;            // the logo's web address
    std::optional<std::string> appUrl;          // opens the group in its app; tried first
    std::optional<std::string> htmlUrl;         // the group's web page; tried when the app link fails
    std::optional<std::string> rewardCashback;  // US dollars, as sent
    std::optional<std::string> sort;
    std::optional<std::string> status;          // "JOINED" once joined

    // Joined: the status is exactly "JOINED".
    bool u_status() const { return status == kStatusJoined; }
    // Whether the reward is a decimal amount above 0; a missing or
    // non-numeric text is no reward.
    bool hasReward() const;

    void describeFields(Fields& fields) override;
};

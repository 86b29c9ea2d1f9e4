#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One helping friend in the friends' help ranking: display name (already
// masked by the server), lots traded and the bonus redeemed through the
// friend's help, as the server's texts.
struct PXMBonusFriendsRankingDTO : PXMBaseDTO {
    std::optional<std::string> friendIcon;
    std::optional<std::string> friendName;
    std::optional<std::string> transactionHands;
    std::optional<std::string> helpExchange;

    void describeFields(Fields& fields) override;
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/User/Bonus/DTO/PXMBonusFriendsRankingDTO.h"

#include <optional>
#include <string>
#include <vector>

// One page of the friends' help: the friends' total and count, and this
// page's ranking rows, one record for each object of "friendRankingList"
// in order (a list that is no array gives no rows).
struct PXMBonusFriendsHelpDetailDTO : PXMBaseDTO {
    std::optional<std::string> friendBonus;
    std::optional<std::string> friendCount;
    std::vector<PXMBonusFriendsRankingDTO> friendRankingListModel;

    void describeFields(Fields& fields) override;
};

#pragma once

#include "Business/Other/Rank/DTO/PXMProfitRankListDTO.h"

#include <optional>
#include <vector>

// One page of a day's profit ranking: its entries in the order sent and
// the signed-in user's own entry, absent when the answer has none.
// Elements of the list that are no objects are left out.
struct PXMProfitRankDTO : PXMBaseDTO {
    std::optional<PXMProfitRankListDTO> currentUserProfitInfo;
    std::vector<PXMProfitRankListDTO> profitRankingList;

    const std::optional<PXMProfitRankListDTO>& u_currentUserProfitInfo() const { return currentUserProfitInfo; }
    const std::vector<PXMProfitRankListDTO>& u_profitRankingList() const { return profitRankingList; }

    void describeFields(Fields& fields) override;
};

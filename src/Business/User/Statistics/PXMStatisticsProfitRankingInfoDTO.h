#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The user's entry in the daily profit ranking, as the statistics answer
// nests it: the place, the closed trades, lots and profit the ranking
// counted, and the entry's own identity fields carried as sent.
struct PXMStatisticsProfitRankingInfoDTO : PXMBaseDTO {
    int64_t closeCount = 0;
    double date = 0;
    int64_t integral = 0;
    std::optional<std::string> nickname;
    std::optional<std::string> profilePhoto;
    std::optional<std::string> profit;
    int64_t ranking = 0;
    int64_t userId = 0;
    double tradeVolume = 0;

    void describeFields(Fields& fields) override;
};

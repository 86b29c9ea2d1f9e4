#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One entry of a day's profit ranking: a row of the list, or the signed-in
// user's own place. Profit and reward are decimal texts in dollars; the
// rank is a text that the user's own bar shows unchanged.
struct PXMProfitRankListDTO : PXMBaseDTO {
    int64_t closeCount = 0;
    std::optional<std::string> date;
    std::optional<std::string> nickname;
    std::optional<std::string> profilePhoto;
    std::optional<std::string> profit;
    std::optional<std::string> ranking;
    std::optional<std::string> reward;
    std::optional<std::string> tradeVolume;
    int64_t userId = 0;

    // The rank as a whole number: the leading digits of the text (after an
    // optional sign), 0 for a text that does not start with a number.
    int64_t rankingValue() const;

    void describeFields(Fields& fields) override;
};

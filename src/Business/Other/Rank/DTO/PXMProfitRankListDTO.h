#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One entry of a day's profit ranking: a row of the list, or the signed-in
// user's own place. Profit and reward are decimal texts in dollars; the
// rank is a text that the user's own bar shows unchanged.
struct PXMProfitRankListDTO : PXMBaseDTO {
    static constexpr int64_t kMedalRanks = 3;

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
    // Whether the rank wears a medal: 1 to 3.
    bool isMedalRank() const;
    // What the rank column shows beside no medal: "%02d" above 3, the text
    // as sent when it is no positive number; nothing for a medal rank.
    std::string rankText() const;

    void describeFields(Fields& fields) override;
};

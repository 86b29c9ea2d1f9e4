/*
 * Turns the rank text into a number, a medal test and a column text, all through rankingValue, and
 * maps the entry's keys to its members.
 */
#include "Business/Other/Rank/DTO/PXMProfitRankListDTO.h"

#include "Extension/NSString+Extension.h"

#include <cstdio>

int64_t PXMProfitRankListDTO::rankingValue() const { return leadingIntegerValue(ranking.value_or("")); }

bool PXMProfitRankListDTO::isMedalRank() const {
    const int64_t rank = rankingValue();
    return rank >= 1 && rank <= kMedalRanks;
}

std::string PXMProfitRankListDTO::rankText() const {
    if (isMedalRank()) return "";
    const int64_t rank = rankingValue();
    // Zero, negative or non-numeric ranks keep their own text, so "0" stays "0".
    if (rank < 1) return ranking.value_or("");
    char text[24];
    // Pads to at least two digits: 4 gives "04", 100 gives "100". The longest 64-bit value has 19
    // digits, so 24 bytes hold it.
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(rank));
    return text;
}

void PXMProfitRankListDTO::describeFields(Fields& fields) {
    fields("closeCount", closeCount);
    fields("date", date);
    fields("nickname", nickname);
    fields("profilePhoto", profilePhoto);
    fields("profit", profit);
    fields("ranking", ranking);
    fields("reward", reward);
    fields("tradeVolume", tradeVolume);
    fields("userId", userId);
}

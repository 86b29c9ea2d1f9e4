#include "Business/Other/Rank/DTO/PXMProfitRankListDTO.h"

#include <cctype>
#include <cstdio>
#include <limits>

int64_t PXMProfitRankListDTO::rankingValue() const {
    const std::string& text = ranking.value_or("");
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        if (value > kLimit) return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

bool PXMProfitRankListDTO::isMedalRank() const {
    const int64_t rank = rankingValue();
    return rank >= 1 && rank <= kMedalRanks;
}

std::string PXMProfitRankListDTO::rankText() const {
    if (isMedalRank()) return "";
    const int64_t rank = rankingValue();
    if (rank < 1) return ranking.value_or("");
    char text[24];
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

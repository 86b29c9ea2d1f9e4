/*
 * Binds each field of the ranking entry to the key of the same name, so renaming a key here
 * changes what is read from the answer.
 */
#include "Business/User/Statistics/PXMStatisticsProfitRankingInfoDTO.h"

void PXMStatisticsProfitRankingInfoDTO::describeFields(Fields& fields) {
    fields("closeCount", closeCount);
    fields("date", date);
    fields("integral", integral);
    fields("nickname", nickname);
    fields("profilePhoto", profilePhoto);
    fields("profit", profit);
    fields("ranking", ranking);
    fields("userId", userId);
    fields("tradeVolume", tradeVolume);
}

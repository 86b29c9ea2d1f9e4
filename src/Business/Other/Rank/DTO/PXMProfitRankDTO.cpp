/*
 * Maps the ranking answer's two keys to the own entry and the list.
 */
#include "Business/Other/Rank/DTO/PXMProfitRankDTO.h"

void PXMProfitRankDTO::describeFields(Fields& fields) {
    fields("currentUserProfitInfo", currentUserProfitInfo);
    fields("profitRankingList", profitRankingList);
}

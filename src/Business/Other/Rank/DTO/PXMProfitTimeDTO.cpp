/*
 * Maps a selectable day's two keys to its members.
 */
#include "Business/Other/Rank/DTO/PXMProfitTimeDTO.h"

void PXMProfitTimeDTO::describeFields(Fields& fields) {
    fields("daysAgo", daysAgo);
    fields("time", time);
}

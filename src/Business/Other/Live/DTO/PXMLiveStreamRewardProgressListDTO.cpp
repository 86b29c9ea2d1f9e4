/*
 * Lists a milestone's minutes, state and cash back under their own names.
 */
#include "Business/Other/Live/DTO/PXMLiveStreamRewardProgressListDTO.h"

void PXMLiveStreamRewardProgressListDTO::describeFields(Fields& fields) {
    fields("time", time);
    fields("status", status);
    fields("rewardCashBack", rewardCashBack);
}

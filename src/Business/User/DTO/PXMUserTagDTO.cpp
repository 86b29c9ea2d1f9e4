/*
 * Binds the two milestone flags to keys spelled like the members.
 */
#include "Business/User/DTO/PXMUserTagDTO.h"

void PXMUserTagDTO::describeFields(Fields& fields) {
    fields("finishFirstDeposit", finishFirstDeposit);
    fields("openLiveAccount", openLiveAccount);
}

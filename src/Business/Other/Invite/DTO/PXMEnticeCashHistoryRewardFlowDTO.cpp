/*
 * Ties a payment's time, amount and way to their data keys.
 */
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryRewardFlowDTO.h"

void PXMEnticeCashHistoryRewardFlowDTO::describeFields(Fields& fields) {
    fields("createTime", createTime);
    fields("money", money);
    fields("receiveWay", receiveWay);
}

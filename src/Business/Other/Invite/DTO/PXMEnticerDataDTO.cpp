/*
 * Ties the inviter summary to data keys of the same names. None of the fields is optional, so they
 * start as empty texts, zero or false.
 */
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"

void PXMEnticerDataDTO::describeFields(Fields& fields) {
    fields("inviteCode", inviteCode);
    fields("inviteAddress", inviteAddress);
    fields("inviteCount", inviteCount);
    fields("totalCash", totalCash);
    fields("totalCashBack", totalCashBack);
    fields("totalCashBonus", totalCashBonus);
    fields("monthCanReceiveCash", monthCanReceiveCash);
    fields("unReceive", unReceive);
    fields("bind", bind);
    fields("kyc", kyc);
}

/*
 * Ties both uses of this type, month summary and invitee row, to one list of keys. The counts and
 * the flag start as 0 and false, so unlike the optional texts they cannot show that a value was
 * absent.
 */
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"

void PXMEnticerDataMonthDTO::describeFields(Fields& fields) {
    fields("profilePhoto", profilePhoto);
    fields("monthTotalCash", monthTotalCash);
    fields("totalCash", totalCash);
    fields("inviteSuccess", inviteSuccess);
    fields("monthCanReceiveCash", monthCanReceiveCash);
    fields("monthReceivedCash", monthReceivedCash);
    fields("nickname", nickname);
    fields("name", name);
    fields("mobile", mobile);
    fields("registerDays", registerDays);
    fields("volume", volume);
    fields("inviterCash", inviterCash);
    fields("extraCash", extraCash);
    fields("doubleFlag", doubleFlag);
}

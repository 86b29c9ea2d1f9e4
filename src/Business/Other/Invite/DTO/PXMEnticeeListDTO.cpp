/*
 * Ties an invitee's identity, first deposit and verification reward fields to data keys of the
 * same names. The optional texts can stay unset, while the two deposit flags start as false.
 */
#include "Business/Other/Invite/DTO/PXMEnticeeListDTO.h"

void PXMEnticeeListDTO::describeFields(Fields& fields) {
    fields("inviteesId", inviteesId);
    fields("nickname", nickname);
    fields("name", name);
    fields("mobile", mobile);
    fields("profilePhoto", profilePhoto);
    fields("firstDeposit", firstDeposit);
    fields("firstDepositRemindStatus", firstDepositRemindStatus);
    fields("inviterGetCashBonus", inviterGetCashBonus);
    fields("kycRedPackageStatus", kycRedPackageStatus);
    fields("kycRedPackageMoney", kycRedPackageMoney);
    fields("kycRemindStatus", kycRemindStatus);
    fields("redPackageUserId", redPackageUserId);
}

/*
 * Binds a redemption's four members to server fields of the same names.
 */
#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"

void PXMUserBonusCashOutRecordDTO::describeFields(Fields& fields) {
    fields("createTime", createTime);
    fields("id", id);
    fields("money", money);
    fields("status", status);
}

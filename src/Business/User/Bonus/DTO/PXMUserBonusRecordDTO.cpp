/*
 * Hands the field visitor eight optional texts, each under a key spelled exactly like its member.
 */
#include "Business/User/Bonus/DTO/PXMUserBonusRecordDTO.h"

void PXMUserBonusRecordDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("createTime", createTime);
    fields("expireTime", expireTime);
    fields("money", money);
    fields("source", source);
    fields("type", type);
    fields("status", status);
    fields("surplus", surplus);
}

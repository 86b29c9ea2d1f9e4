#include "Business/Other/Invite/DTO/PXMEnticeRewardFlowDTO.h"

void PXMEnticeRewardFlowDTO::describeFields(Fields& fields) {
    fields("createTime", createTime);
    fields("mobile", mobile);
    fields("nickname", nickname);
    fields("money", money);
    fields("profilePhoto", profilePhoto);
}

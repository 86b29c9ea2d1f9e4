#include "Business/Other/Message/DTO/PXMCorrespondenceTypeDTO.h"

void PXMCorrespondenceTypeDTO::describeFields(Fields& fields) {
    fields("typeCode", typeCode);
    fields("typeDesc", typeDesc);
    fields("icon", icon);
    fields("latestMessageContent", latestMessageContent);
    fields("unreadCount", unreadCount);
    fields("time", time);
    fields("switchStatus", switchStatus);
}

/*
 * Binds the gift and count fields to their names and joins them into a log line, where a missing
 * gift type prints as empty text.
 */
#include "Business/Other/Live/DTO/ORVELChatMessageExtraModel.h"

std::string ORVELChatMessageExtraModel::description() const {
    return "giftType: " + giftType.value_or("") + ", giftCount: " + std::to_string(giftCount) +
           ", giftId: " + std::to_string(giftId) + ", micCount:" + std::to_string(micCount);
}

void ORVELChatMessageExtraModel::describeFields(Fields& fields) {
    fields("giftId", giftId);
    fields("giftCount", giftCount);
    fields("giftType", giftType);
    fields("micCount", micCount);
}

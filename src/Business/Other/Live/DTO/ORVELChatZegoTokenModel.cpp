/*
 * Binds the three login fields to the names they travel under.
 */
#include "Business/Other/Live/DTO/ORVELChatZegoTokenModel.h"

void ORVELChatZegoTokenModel::describeFields(Fields& fields) {
    fields("userId", userId);
    fields("userName", userName);
    fields("zegoToken", zegoToken);
}

/*
 * Binds a group's fields to their keys and judges whether its cashback is worth showing.
 */
#include "Business/User/Group/DTO/PXMGroupListDTO.h"

#include "Extension/NSString+Decimal.h"

// Presence is tested first, so the text is dereferenced only when there is one.
bool PXMGroupListDTO::hasReward() const { return rewardCashback && isAboveZeroDecimalText(*rewardCashback); }

void PXMGroupListDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("associationId", associationId);
    fields("name", name);
    fields("icon", icon);
    fields("appUrl", appUrl);
    fields("htmlUrl", htmlUrl);
    fields("rewardCashback", rewardCashback);
    fields("sort", sort);
    fields("status", status);
}

#include "Business/Other/Follow/DTO/PXMMasterRankInfoDTO.h"

#include "Extension/NSString+Decimal.h"

void PXMMasterRankInfoDTO::describeFields(Fields& fields) {
    fields("profilePhoto", profilePhoto);
    fields("nickname", nickname);
    fields("profitPercent", profitPercent);
    fields("masterDays", masterDays);
    fields("userId", userId);
    fields("rank_number", rank_number);
}

void PXMMasterRankInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) {
    // In decimal throughout, so that a rate reads as the server wrote it, less its trailing zeros.
    profitPercent = zt_decimalNumberStringWithText(profitPercent.value_or(""));
}

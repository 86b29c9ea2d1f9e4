#include "Business/Other/Quel/DTO/PXMFirstTopUpNoviceRechargeDTO.h"

#include "Extension/NSString+Decimal.h"

void PXMFirstTopUpNoviceRechargeDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("money", money);
    fields("bonus", "cashback", bonus);
    fields("cashReward", "cashBonus", cashReward);
    fields("cashPercent", cashPercent);
    fields("choose", choose);
}

void PXMFirstTopUpNoviceRechargeDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) {
    // Rounded in decimal, so that no binary reading changes a digit the server sent.
    cashReward = zt_decimalNumberStringWithText(cashReward.value_or(""));
}

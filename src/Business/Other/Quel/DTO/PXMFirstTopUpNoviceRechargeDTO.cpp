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
    // Rounded in decimal to six places, halves away from zero, so that no
    // binary reading changes a digit the server sent.
    const std::string value = cashReward && isPlainDecimalText(*cashReward) ? *cashReward : "0";
    const auto rounded = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, value, ValueText("1"), 6);
    cashReward = trimmedDecimalText(rounded.value_or("0")).value_or("0");
}

/*
 * Pairs a saved bank account's summary with its keys and masks account numbers for display.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankCardDTO.h"

#include "Util/Utf16.h"

std::string PXMCashOutZotaBankCardDTO::maskedAccountNumber(const std::optional<std::string>& number) {
    const std::string text = number.value_or("");
    // Four characters already get the mask, so "1234" becomes "**** **** **** 1234", while "123"
    // stays bare and an absent number gives "".
    if (utf16::fromUtf8(text).size() < kShownTail) return text;
    return kMaskPrefix + utf16::lastUnits(text, kShownTail);
}

void PXMCashOutZotaBankCardDTO::describeFields(Fields& fields) {
    fields("bankId", bankId);
    fields("bankName", bankName);
    fields("bankAccountNumber", bankAccountNumber);
    fields("name", name);
}

#include "Util/DecimalTextMemo.h"

#include "Extension/NSString+Decimal.h"

void DecimalTextMemo::readAgain(const std::string& text) { remember(text, priceOperandValue(text)); }

void DecimalTextMemo::remember(const std::string& text, const Decimal& value) {
    text_ = text;
    value_ = value;
}

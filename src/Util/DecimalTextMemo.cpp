#include "Util/DecimalTextMemo.h"

#include "Extension/NSString+Decimal.h"

const Decimal& DecimalTextMemo::valueOf(const std::string& text) {
    if (text != text_) remember(text, priceOperandValue(text));
    return value_;
}

void DecimalTextMemo::remember(const std::string& text, const Decimal& value) {
    text_ = text;
    value_ = value;
}

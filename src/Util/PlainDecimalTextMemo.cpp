/*
 * Reparses a changed text and keeps it beside its value.
 */
#include "Util/PlainDecimalTextMemo.h"

#include "Extension/NSString+Decimal.h"

void PlainDecimalTextMemo::readAgain(const std::string& text) {
    text_ = text;
    value_ = plainDecimalValue(text);
}

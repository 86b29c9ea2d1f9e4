#pragma once

#include "ui/text/TextRange.h"

#include <cstdint>
#include <string>

namespace ui {
class TextField;
}

// The one rule of what a decimal field of the order forms may take: digits
// and one point, no point first, no "00", at most decimalNumber places after
// the point, and a lone "0" replaced by the digit typed over it. Every number
// input asks it before each key of the keypad and each change of its field.
class PXMTextFieldCheckTool {
public:
    PXMTextFieldCheckTool() = delete;

    // Whether replacing range of the field's text by string may happen. Over
    // a lone "0" a digit (or a deletion) is written by the check itself: the
    // field then reads the digit (or nothing), sends its editing-changed
    // event as for a typed key, and the requested change is refused.
    static bool isValidAboutInputText(ui::TextField& textField, ui::TextRange range, const std::string& string,
                                      int64_t decimalNumber);
};

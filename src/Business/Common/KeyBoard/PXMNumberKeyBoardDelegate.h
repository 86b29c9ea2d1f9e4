#pragma once

#include "ui/text/TextRange.h"

#include <string>

class PXMNumberKeyBoard;

// What the numeric keypad asks before it changes its field. The rules of what
// may be typed (which characters, how many decimals, one decimal point,
// leading zeros) belong here, not to the keypad. Both answers default to yes.
class PXMNumberKeyBoardDelegate {
public:
    virtual ~PXMNumberKeyBoardDelegate() = default;

    // No ignores the key press or delete entirely.
    virtual bool numberKeyBoardShouldBeginEditing(PXMNumberKeyBoard& keyBoard) {
        (void)keyBoard;
        return true;
    }
    // No refuses the change: range (UTF-16 units of the field's text) would be
    // replaced by string (empty for a deletion).
    virtual bool numberKeyBoard(PXMNumberKeyBoard& keyBoard, ui::TextRange range, const std::string& string) {
        (void)keyBoard;
        (void)range;
        (void)string;
        return true;
    }
};

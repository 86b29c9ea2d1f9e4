#pragma once

#include "Util/Decimal.h"

#include <optional>
#include <string>

// The value of a text field that is read far more often than it changes (a
// copyable order's opening price, lots or rates, re-read by every quote of
// its symbol), as plainDecimalValue reads it: nothing for a text that is no
// plain decimal. The text stays the record's truth: it is read again only
// when it differs from the one last read, so that whoever assigns the field
// never has to tell the memo.
class PlainDecimalTextMemo {
public:
    // Inline: every quote asks it several times an order, and the text has
    // nearly always stayed.
    const std::optional<Decimal>& valueOf(const std::string& text) {
        if (text != text_) readAgain(text);
        return value_;
    }
    // The value, 0 for a text that is no plain decimal, as decimalOrZero.
    Decimal valueOrZero(const std::string& text) { return valueOf(text).value_or(Decimal()); }

private:
    void readAgain(const std::string& text);

    // "" is no plain decimal, so the empty memo already holds the right value.
    std::string text_;
    std::optional<Decimal> value_;
};

#pragma once

#include "Util/Decimal.h"

#include <string>

// The decimal value of a text field that is read far more often than it
// changes (a position's opening price, lots or rates, re-read by every quote
// frame). The text stays the record's truth: the value is read again only
// when the text differs from the one last read, so that whoever assigns the
// field never has to tell the memo. The value is the one the price helpers
// give the text as an operand (empty and "null" texts are zero).
class DecimalTextMemo {
public:
    // Inline: every quote frame asks it several times a position, and the
    // text has nearly always stayed.
    const Decimal& valueOf(const std::string& text) {
        if (text != text_) readAgain(text);
        return value_;
    }
    // Takes a value already read from text, sparing the next valueOf(text).
    void remember(const std::string& text, const Decimal& value);

private:
    void readAgain(const std::string& text);

    // "" reads as zero, so the empty memo already holds the right value.
    std::string text_;
    Decimal value_;
};

#pragma once

#include <optional>
#include <string>

namespace core {

// How a locale writes a number when its rules are plain: ASCII digits, a sign
// and currency sign held in fixed texts before and after the digits, one
// decimal separator, and groups of a fixed size (the first group from the
// right may differ from the others, as in "12,34,567"). Writing a decimal
// text by these rules is exact string work, far cheaper than a trip through
// ICU for the money texts every quote rewrites; NumberFormatter keeps a style
// only when it writes ICU's own texts.
struct PlainNumberStyle {
    std::string positivePrefix;
    std::string positiveSuffix;
    std::string negativePrefix;
    std::string negativeSuffix;
    std::string decimalSeparator = ".";
    std::string groupingSeparator = ",";
    // Digits in the group nearest the separator; 0 for no grouping.
    int groupingSize = 0;
    // Digits in each further group; 0 for groups of groupingSize.
    int secondaryGroupingSize = 0;
    // Digits that must stand left of the first separator before any is written.
    int minimumGroupingDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    // Places the value moves to the left before it is written: 2 for percent.
    int shift = 0;

    // The decimal text ("-1234.5", ".5", "7.") in this style, a tie rounded to
    // the even digit and a negative text keeping its sign when it rounds to
    // zero; nothing for a text of another form (an exponent, a plus sign,
    // spaces), which the caller leaves to ICU.
    std::optional<std::string> write(const std::string& decimalText) const;

private:
    std::string grouped(const std::string& digits) const;
};

}  // namespace core

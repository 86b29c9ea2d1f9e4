/*
 * Judges one edit of a decimal field by a chain of early refusals, then tests the first non-blank
 * character of the replacement against the allowed set. It looks at the text as it stands before
 * the edit, and the lone zero is the one case in which it changes the field itself.
 */
#include "Business/Quotation/VW/detail/input/PXMTextFieldCheckTool.h"

#include "ui/controls/ControlEvents.h"
#include "ui/controls/TextField.h"

#include <string_view>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDigitsAndPoint = "0123456789.";

// The first character of the replacement after leading white space.
char firstCharacter(const std::string& string) {
    const auto start = string.find_first_not_of(" \t\n\r\f\v");
    return start == std::string::npos ? '\0' : string[start];
}

}  // namespace

bool PXMTextFieldCheckTool::isValidAboutInputText(ui::TextField& textField, ui::TextRange range,
                                                  const std::string& string, int64_t decimalNumber) {
    const std::string text = textField.text();
    if (decimalNumber <= 0 && string == ".") return false;

    const auto point = text.find('.');
    const bool hasPoint = point != std::string::npos;
    // A point inside the replaced range may be typed again.
    const bool pointReplaced = hasPoint && range.location <= point && point <= range.end();
    const std::string_view allowed = !hasPoint || pointReplaced ? kDigitsAndPoint : kDigits;

    if (text.empty() && string == ".") return false;

    if (hasPoint && point > 0) {
        if (string == ".") return false;
        const std::size_t length = text.size() + string.size();
        // With two places, "1.23" plus a digit gives 5 - 1 = 4, above 3, and is refused; "1.2"
        // plus a digit gives 3 and passes.
        if (static_cast<int64_t>(length - point) > decimalNumber + 1) return false;
    }

    if (!text.empty() && text.front() == '0') {
        if (text == "0" && string != "0" && string != ".") {
            textField.setText(string);
            textField.sendActionsForControlEvents(ui::ControlEvents::editingChanged);
            return false;
        }
        if (!hasPoint && string == "0") return false;
    }

    // A deletion that gets this far passes; a replacement of white space alone yields '\0' below
    // and is refused.
    if (string.empty()) return true;
    const char first = firstCharacter(string);
    return first != '\0' && allowed.find(first) != std::string_view::npos;
}

#include "Extension/NSString+PXMValid.h"

#include "Util/RegularExpression.h"

namespace {

const RegularExpression* expressionOfType(long type) {
    static const RegularExpression digits("^[0-9]+$");
    static const RegularExpression letters("^[A-Za-z]+$");
    static const RegularExpression lettersAndDigits("^[A-Za-z0-9]+$");
    static const RegularExpression lettersAndSpace(R"(^[A-Za-z\s]+$)");
    static const RegularExpression lettersDigitsAndSpace(R"(^[A-Za-z0-9\s]+$)");
    // ")-/" is a range that also admits * + , - and .
    static const RegularExpression withPunctuation(R"re(^[A-Za-z0-9\s~`!@#$%^&*()-/+_=|//\[\]{};:'",<.>?\\]+$)re");
    switch (type) {
        case 0:
            return &digits;
        case 1:
            return &letters;
        case 2:
            return &lettersAndDigits;
        case 3:
            return &lettersAndSpace;
        case 4:
            return &lettersDigitsAndSpace;
        case 5:
            return &withPunctuation;
        default:
            return nullptr;
    }
}

}  // namespace

bool isValidString(const std::optional<std::string>& text, long type) {
    if (!text || text->empty()) return true;
    const RegularExpression* expression = expressionOfType(type);
    return expression == nullptr || expression->matchesWhole(*text);
}

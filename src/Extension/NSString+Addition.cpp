/*
 * Validates and reshapes short pieces of user text such as addresses, phone numbers and nicknames.
 * The validators run regular expressions, mostly kept as function-local statics so that a pattern
 * is built once, on first use. Functions that weigh or cut text first convert UTF-8 to UTF-16 and
 * walk the units, while trimming and replacing work on the UTF-8 string itself. No state is shared
 * beyond those constant expressions.
 */
#include "Extension/NSString+Addition.h"

#include "Util/CharacterSet.h"
#include "Util/RegularExpression.h"
#include "Util/Utf16.h"
#include "ui/text/Utf16.h"

#include <algorithm>
#include <numeric>

namespace {

const RegularExpression& emailExpression() {
    static const RegularExpression email(R"(\b([a-zA-Z0-9%_.+\-]+)@([a-zA-Z0-9.\-]+?\.[a-zA-Z]{2,6})\b)");
    return email;
}

}  // namespace

bool isNilOrEmptyForString(const std::optional<std::string>& value) { return !value || value->empty(); }

std::string stringByReplaceNullString(const std::optional<std::string>& value) {
    return value ? CharacterSet::trimmingWhitespaceAndNewlines(*value) : std::string();
}

std::string stringNotNil(std::string_view receiver) { return CharacterSet::trimmingWhitespaceAndNewlines(receiver); }

bool isBlankString(std::string_view receiver) { return CharacterSet::trimmingWhitespaceAndNewlines(receiver).empty(); }

bool isValidateEmail(std::string_view receiver) { return emailExpression().matchesWhole(receiver); }

std::string removeSufferEmail(std::string_view receiver) {
    std::string text(receiver);
    if (!isValidateEmail(text)) return text;
    const std::string domain = text.substr(text.rfind('@'));
    for (std::size_t at = text.find(domain); at != std::string::npos; at = text.find(domain, at)) {
        text.erase(at, domain.size());
    }
    return text;
}

bool predicate(const std::string& pattern, std::string_view text) {
    // The expression is built on each call, unlike the static ones, because the pattern comes from
    // the caller.
    return RegularExpression(pattern, RegularExpression::Options::CaseInsensitive).hasMatch(text);
}

bool isValidatePhoneNum(std::string_view receiver) { return predicate(R"(^1\d{10}$)", receiver); }

bool isValidateNickname(std::string_view receiver) {
    static const RegularExpression nickname("^[a-zA-Z0-9_\u4E00-\u9FA5]+$");
    return nickname.matchesWhole(receiver);
}

bool isVailidAllNumbers(std::string_view receiver) {
    const std::u16string units = utf16::fromUtf8(receiver);
    for (std::size_t i = 0; i < units.size();) {
        std::size_t count = 0;
        // codePointAt also reports how many units it read, so a digit stored as a surrogate pair
        // is tested as one character and stepped over whole.
        if (!CharacterSet::isDecimalDigit(utf16::codePointAt(units, i, &count))) return false;
        i += count;
    }
    return true;
}

bool isValidUrl(const std::optional<std::string>& receiver) {
    static const RegularExpression url(
        R"(\bhttps?://[a-zA-Z0-9\-.]+(?::(\d+))?(?:(?:/[a-zA-Z0-9\-._?,'+\&%$=~*!():@\\]*)+)?)");
    if (!receiver) return false;
    std::string text = *receiver;
    if (ui::utf16::length(text) > 4 && text.starts_with("www.")) text = "http://" + text;
    return url.matchesWhole(text);
}

long numberOfStringInByte(std::string_view receiver) {
    const std::u16string units = utf16::fromUtf8(receiver);
    return std::accumulate(units.begin(), units.end(), 0L,
                           [](long sum, char16_t unit) { return sum + (unit > 0x4E00 && unit < 0x9FFF ? 2 : 1); });
}

long stringCharLength(std::string_view receiver) {
    const std::u16string units = utf16::fromUtf8(receiver);
    return std::accumulate(units.begin(), units.end(), 0L,
                           [](long sum, char16_t unit) { return sum + (unit < 0x80 ? 1 : 2); });
}

long integerNumberConvertByMixString(std::string_view receiver) {
    long blanks = 0;
    long ascii = 0;
    long other = 0;
    for (const char16_t unit : utf16::fromUtf8(receiver)) {
        if (unit == ' ' || unit == '\t') {
            ++blanks;
        } else if (unit < 0x80) {
            ++ascii;
        } else {
            ++other;
        }
    }
    if (ascii + other == 0) return 0;
    // Adding 1 before halving rounds up: "ab 中" has two ASCII units, one blank and one other,
    // giving 1 + (2 + 1 + 1) / 2 = 3.
    return other + (ascii + blanks + 1) / 2;
}

std::string subStringByByteWithIndex(std::string_view receiver, long index) {
    const std::u16string units = utf16::fromUtf8(receiver);
    long weight = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        weight += units[i] > 0xFF ? 2 : 1;
        // The unit that reaches the index is kept, so the result may weigh more than asked: "a中b"
        // with index 2 gives "a中", weight 3. An index of zero or less still returns the first
        // character.
        if (weight >= index) {
            // Keep a surrogate pair whole: half of one is no character.
            const bool splitsPair = utf16::isHighSurrogate(units[i]) && i + 1 < units.size() &&
                                    utf16::isLowSurrogate(units[i + 1]);
            return utf16::toUtf8(std::u16string_view(units).substr(0, i + (splitsPair ? 2 : 1)));
        }
    }
    return std::string(receiver);
}

std::string replaceLineFeedCharacter(std::string_view receiver) {
    // Trimming comes first, so breaks at the ends vanish instead of turning into spaces; an inner
    // "\r\n" becomes two spaces.
    std::string text = CharacterSet::trimmingWhitespaceAndNewlines(receiver);
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/*
 * Judges server and user text and offers a few small conversions. The emoji check converts to
 * UTF-16, splits the text into composed characters and classifies each by its opening units,
 * stopping at the first hit; the other checks compare the UTF-8 string directly or through a
 * regular expression. An absent text gives false in the checks that accept one.
 */
#include "Extension/NSString+Extension.h"

#include "Extension/SafeStringsJoin.h"
#include "Util/CharacterSet.h"
#include "Util/RegularExpression.h"
#include "Util/Utf16.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

namespace {

bool isEmojiCodePoint(char32_t c) { return c >= 0x1D000 && c <= 0x1FAFF; }

// A keycap mark, the emoji variation selector, or the high surrogate shared by U+1F000 to U+1F3FF,
// following a first unit that is no high surrogate.
bool isEmojiAfterBase(char16_t second) { return second == 0x20E3 || second == 0xFE0F || second == 0xD83C; }

bool isEmojiSymbol(char16_t unit) {
    // This test must come before the next one, whose range U+2100 to U+27FF includes these digits.
    if (unit >= 0x278B && unit <= 0x2792) return false;  // dingbat digits, no emoji
    if (unit >= 0x2100 && unit <= 0x27FF) return true;
    if ((unit >= 0x2B05 && unit <= 0x2B07) || (unit >= 0x2934 && unit <= 0x2935) || (unit >= 0x3297 && unit <= 0x3299)) {
        return true;
    }
    static constexpr std::array<char16_t, 8> kSingles{0x00A9, 0x00AE, 0x303D, 0x3030, 0x2B55, 0x2B1C, 0x2B1B, 0x2B50};
    return std::find(kSingles.begin(), kSingles.end(), unit) != kSingles.end();
}

// Decided by the first one or two units of one composed character.
bool isEmojiSequence(std::u16string_view piece) {
    const char16_t first = piece[0];
    if (piece.size() >= 2) {
        if (utf16::isHighSurrogate(first)) return isEmojiCodePoint(utf16::codePointAt(piece, 0));
        return isEmojiAfterBase(piece[1]);
    }
    return isEmojiSymbol(first);
}

}  // namespace

bool judgeStringIsEffectiveWith(const nlohmann::ordered_json& value) {
    // get_ref throws when the value has another type, so the type is settled first.
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return !text.empty() && text != "null" && text != "nil" && text != "NULL" && text != "NSNull";
}

bool judgeStringIsValidPwdWith(const std::optional<std::string>& text) {
    static const RegularExpression password(R"re(^[\dA-Za-z~!/@#$%^&*()\-_=+|\[{}\];:'",<.>?]{8,24}$)re");
    return text && password.matchesWhole(*text);
}

bool judgeStringContainSpecialCharactersWith(const std::optional<std::string>& text) {
    static constexpr std::string_view kSpecial = R"([~`!@#$%^&*()_+-=[]|{};':",./<>?]{,}/)";
    // find_first_of takes kSpecial as a set of single characters, not as a pattern, so its order
    // and repeats do not matter.
    return text && text->find_first_of(kSpecial) != std::string::npos;
}

bool judgeStringContainEmojiWith(const std::optional<std::string>& text) {
    if (!text) return false;
    const std::u16string units = utf16::fromUtf8(*text);
    const std::u16string_view view(units);
    for (std::size_t start = 0; start < units.size();) {
        const std::size_t end = utf16::composedCharacterSequenceEnd(view, start);
        if (isEmojiSequence(view.substr(start, end - start))) return true;
        start = end;
    }
    return false;
}

std::string trim(std::string_view receiver) {
    std::string text = CharacterSet::trimmingWhitespaceAndNewlines(receiver);
    // Only U+0020 goes here; a tab between words stays.
    std::erase(text, ' ');
    return text;
}

std::string addSymbol(std::string_view receiver) {
    if (receiver.find('-') != std::string_view::npos) return std::string(receiver);
    return SafeStringsJoin({"+", receiver, std::nullopt});
}

int64_t leadingIntegerValue(std::string_view receiver) {
    std::size_t at = 0;
    while (at < receiver.size() && std::isspace(static_cast<unsigned char>(receiver[at]))) ++at;
    bool negative = false;
    // The sign is consumed here and applied at the end: "-12abc" gives -12.
    if (at < receiver.size() && (receiver[at] == '-' || receiver[at] == '+')) negative = receiver[at++] == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10;
    for (; at < receiver.size() && std::isdigit(static_cast<unsigned char>(receiver[at])); ++at) {
        if (value >= kLimit) break;
        value = value * 10 + (receiver[at] - '0');
    }
    return negative ? -value : value;
}

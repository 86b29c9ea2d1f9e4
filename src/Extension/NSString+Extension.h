#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checks of server values and of what the user typed, and two small text
// transforms. Lengths count UTF-16 units.

// Whether a value is a usable text: a non-empty string other than the
// placeholders "null", "nil", "NULL" and "NSNull". A text of spaces is usable;
// absent values, numbers and other values are not.
bool judgeStringIsEffectiveWith(const nlohmann::ordered_json& value);

// The password rule: 8 to 24 characters, each a digit, a Latin letter or one
// of ~ ! / @ # $ % ^ & * ( ) - _ = + | [ { } ] ; : ' " , < . > ?
// (no space, backslash or backtick).
bool judgeStringIsValidPwdWith(const std::optional<std::string>& text);

// Whether the text holds ASCII punctuation other than the backslash.
bool judgeStringContainSpecialCharactersWith(const std::optional<std::string>& text);

// Whether the text holds an emoji: a pictograph outside the basic plane, a
// keycap or emoji-style sequence, or one of the arrows, dingbats and symbols
// that phones draw as emoji.
bool judgeStringContainEmojiWith(const std::optional<std::string>& text);

// White space and line ends removed at both ends, then every space left
// anywhere: for e-mail addresses, phone numbers and code destinations.
std::string trim(std::string_view receiver);

// "+" before a text without "-", so that a zero or positive change shows its
// sign; a text with "-" unchanged.
std::string addSymbol(std::string_view receiver);

// The leading decimal integer, as a C library's integer reading takes it:
// blanks first, then an optional sign and digits; 0 without digits. Digits
// past the 64-bit range are not read.
int64_t leadingIntegerValue(std::string_view receiver);

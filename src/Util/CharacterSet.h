#pragma once

#include <string>
#include <string_view>

// The character classes that the text checks share, by their Unicode
// meaning, so that a check behaves the same for every script.
namespace CharacterSet {

// White space and line ends: the Unicode space, line and paragraph
// separators, tab, line feed, vertical tab, form feed, carriage return and
// next line (U+0085).
bool isWhitespaceOrNewline(char32_t c);
// A decimal digit of any script (Unicode category Nd).
bool isDecimalDigit(char32_t c);

// The text without white space and line ends at either end.
std::string trimmingWhitespaceAndNewlines(std::string_view text);

}  // namespace CharacterSet

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 in memory, but every length, index, range and limit that a
// person or the server sees counts UTF-16 units, as the phone platform's
// strings do: a character outside the basic plane counts two. The platform's
// ui::utf16 counts units and converts offsets; these helpers convert whole
// texts, for rules that look at the units themselves. Bytes that are not
// valid UTF-8 become U+FFFD, and so does a lone surrogate on the way back.
namespace utf16 {

std::u16string fromUtf8(std::string_view text);
std::string toUtf8(std::u16string_view units);

bool isHighSurrogate(char16_t unit);
bool isLowSurrogate(char16_t unit);

// The code point that starts at index (a lone surrogate stands for itself),
// and how many units it takes.
char32_t codePointAt(std::u16string_view units, std::size_t index, std::size_t* unitCount = nullptr);

// Where the composed character sequence that starts at index ends: what a
// person sees as one character (a surrogate pair, a character with its
// combining marks, variation selectors and skin-tone modifiers, an emoji
// sequence joined by zero-width joiners, a flag of two regional indicators,
// CR LF). Cutting a text only at these ends never splits a character.
std::size_t composedCharacterSequenceEnd(std::u16string_view units, std::size_t index);
// Whether the text, with a range of replacedLength units replaced by
// replacement, still holds at most limit units; a limit of 0 or less is none.
// The one rule of every input with a length limit: a change that does not
// fit is refused whole.
bool fitsLimitAfterChange(std::string_view text, std::size_t replacedLength, std::string_view replacement,
                          int64_t limit);
// The last count units of the text, or the whole text when it is no longer
// (account tails and masked numbers show the last four).
std::string lastUnits(std::string_view text, std::size_t count);

// The text cut to at most limit units after its last whole character that
// fits (never inside one); the text itself when it fits.
std::string prefixOfWholeCharacters(std::string_view text, std::size_t limit);

// The text cut where composedCharacterSequenceEnd says: what a person sees as
// single characters, each as UTF-8.
std::vector<std::string> composedCharacters(std::string_view text);

}  // namespace utf16

#pragma once

#include <cstddef>
#include <string_view>

// Texts are UTF-8, but lengths, ranges and indices in texts count UTF-16 units, as the
// phone platform's strings do: a character outside the basic plane (most emoji) is two
// units, every other character one. These helpers convert between the two counts.
//
// A UTF-16 index that falls between the two halves of a surrogate pair, or a byte offset
// inside a multi-byte sequence, snaps back to the start of that character. Indices and
// offsets past the end give the end. Malformed bytes count as one unit each.
namespace ui::utf16 {

// Number of UTF-16 units of the text.
std::size_t length(std::string_view utf8);

// Byte offset in the text of the given UTF-16 index.
std::size_t toUtf8Offset(std::string_view utf8, std::size_t utf16Index);

// UTF-16 index of the given byte offset in the text.
std::size_t toUtf16Offset(std::string_view utf8, std::size_t byteOffset);

}  // namespace ui::utf16

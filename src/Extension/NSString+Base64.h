#pragma once

#include "Extension/NSData+Base64.h"

#include <optional>
#include <string>
#include <string_view>

// A text's Base64 is that of its UTF-8 bytes: zt_base64EncodedString of
// NSData+Base64.h serves texts as it serves data (nothing for "").

// The bytes of a Base64 text, skipping characters outside the alphabet (line
// breaks, spaces); nothing for "", for text that does not decode, or when
// nothing is decoded.
std::optional<std::string> zt_base64DecodedData(std::string_view receiver);
// The same bytes read as UTF-8 text; nothing also when they are not UTF-8.
std::optional<std::string> zt_base64DecodedString(std::string_view receiver);

// Percent-encoding for a value inside a URL query: Latin letters, digits and
// "-._~/?" stay as they are, every other character becomes its UTF-8 bytes
// as "%XX" (upper-case hexadecimal), so "&", "=", "+" and "#" cannot end or
// change the value.
std::string zt_stringByURLEncode(std::string_view receiver);
// Every "%XX" decoded as UTF-8; "+" stays a plus sign. Nothing for a "%"
// without two hexadecimal digits, or bytes that are not UTF-8 text.
std::optional<std::string> zt_stringByURLDecode(std::string_view receiver);

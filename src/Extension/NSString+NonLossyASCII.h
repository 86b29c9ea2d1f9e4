#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts kept in 7-bit ASCII with escapes: "\uXXXX" for a UTF-16 unit (two
// of them for a character outside the basic plane), "\\" for a backslash,
// everything else as it is. Nothing for a text that is not such a text: a
// byte above 0x7F, a short or non-hexadecimal escape, a lone surrogate.
std::optional<std::string> stringWithNonLossyASCII(std::string_view escaped);

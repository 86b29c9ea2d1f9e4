#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard Base64 text (with "=" fill) of data (bytes in a std::string),
// on one line. Nothing for empty data.
std::optional<std::string> zt_base64EncodedString(std::string_view data);

// The same broken into lines joined by "\r\n", with no break after the last
// line: lines of 64 or 76 characters for those widths; for any other width,
// lines of the width rounded down to whole groups of four, or one line when
// that leaves no whole group (widths 0 to 3) or the text is not longer than
// the width. Nothing for empty data.
std::optional<std::string> zt_base64EncodedStringWithWrapWidth(std::string_view data, unsigned long wrapWidth);

#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace core {

// Small text helpers for protocol and file-format text (header values,
// extensions, schemes, family names), where only ASCII letters and ASCII
// white space count. Text shown to a person needs the Unicode-aware helpers.

// The text with A-Z turned to a-z; every other byte as it was.
inline std::string asciiLowercase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The text without ASCII white space at either end.
inline std::string_view asciiTrimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace core

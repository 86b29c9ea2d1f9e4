#include "Extension/NSString+NonLossyASCII.h"

#include <cstdint>

namespace {

constexpr std::size_t kEscapeDigits = 4;

std::optional<uint32_t> escapedUnitAt(std::string_view text, std::size_t at) {
    if (at + 2 + kEscapeDigits > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    uint32_t unit = 0;
    for (std::size_t digit = 0; digit < kEscapeDigits; ++digit) {
        const char c = text[at + 2 + digit];
        unit <<= 4;
        if (c >= '0' && c <= '9') {
            unit |= static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            unit |= static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            unit |= static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return unit;
}

void appendCodePoint(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::optional<std::string> stringWithNonLossyASCII(std::string_view escaped) {
    constexpr std::size_t kEscapeLength = 2 + kEscapeDigits;
    std::string out;
    std::size_t at = 0;
    while (at < escaped.size()) {
        const char c = escaped[at];
        if (static_cast<unsigned char>(c) > 0x7F) return std::nullopt;
        if (c != '\\') {
            out += c;
            ++at;
            continue;
        }
        if (at + 1 < escaped.size() && escaped[at + 1] == '\\') {
            out += '\\';
            at += 2;
            continue;
        }
        const auto unit = escapedUnitAt(escaped, at);
        if (!unit) return std::nullopt;
        at += kEscapeLength;
        if (*unit >= 0xDC00 && *unit <= 0xDFFF) return std::nullopt;
        if (*unit < 0xD800 || *unit > 0xDBFF) {
            appendCodePoint(out, *unit);
            continue;
        }
        const auto low = escapedUnitAt(escaped, at);
        if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
        at += kEscapeLength;
        appendCodePoint(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
    }
    return out;
}

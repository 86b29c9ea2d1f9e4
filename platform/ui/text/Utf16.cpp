#include "ui/text/Utf16.h"

#include <algorithm>

namespace ui::utf16 {

namespace {

struct Character {
    std::size_t bytes;
    std::size_t units;
};

// The character starting at offset: how many bytes it takes and how many UTF-16 units it
// becomes. A malformed or cut-off sequence is one byte and one unit, so counting always
// moves forward.
Character characterAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t bytes = 1;
    if (lead >= 0xF0 && lead <= 0xF7) {
        bytes = 4;
    } else if (lead >= 0xE0) {
        bytes = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC0) {
        bytes = 2;
    }
    if (offset + bytes > text.size()) return {1, 1};
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) return {1, 1};
    }
    return {bytes, bytes == 4 ? 2u : 1u};
}

}  // namespace

std::size_t length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const Character c = characterAt(utf8, offset);
        offset += c.bytes;
        units += c.units;
    }
    return units;
}

std::size_t toUtf8Offset(std::string_view utf8, std::size_t utf16Index) {
    std::size_t units = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const Character c = characterAt(utf8, offset);
        if (units + c.units > utf16Index) break;
        offset += c.bytes;
        units += c.units;
    }
    return offset;
}

std::size_t toUtf16Offset(std::string_view utf8, std::size_t byteOffset) {
    const std::size_t end = std::min(byteOffset, utf8.size());
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < end;) {
        const Character c = characterAt(utf8, offset);
        if (offset + c.bytes > end) break;
        offset += c.bytes;
        units += c.units;
    }
    return units;
}

}  // namespace ui::utf16

#include "Util/ZeroPadded.h"

std::optional<std::string> zeroPadded(std::string_view bytes, std::size_t length) {
    if (bytes.size() > length) return std::nullopt;
    std::string block(bytes);
    block.resize(length, '\0');
    return block;
}

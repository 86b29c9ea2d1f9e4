#include "Extension/NSData+Base64.h"

#include "core/Crypto.h"

namespace {

constexpr unsigned long kGroupLength = 4;

std::string wrapped(const std::string& text, std::size_t lineLength) {
    std::string result;
    for (std::size_t position = 0; position < text.size(); position += lineLength) {
        if (position > 0) result += "\r\n";
        result.append(text, position, lineLength);
    }
    return result;
}

}  // namespace

std::optional<std::string> zt_base64EncodedString(std::string_view data) {
    return zt_base64EncodedStringWithWrapWidth(data, 0);
}

std::optional<std::string> zt_base64EncodedStringWithWrapWidth(std::string_view data, unsigned long wrapWidth) {
    if (data.empty()) return std::nullopt;
    if (wrapWidth == 64) return core::Crypto::base64Encode(data, core::Base64Lines::Wrap64);
    if (wrapWidth == 76) return core::Crypto::base64Encode(data, core::Base64Lines::Wrap76);
    const std::string text = core::Crypto::base64Encode(data);
    const unsigned long lineLength = wrapWidth - wrapWidth % kGroupLength;
    if (lineLength == 0 || wrapWidth >= text.size()) return text;
    return wrapped(text, lineLength);
}

/*
 * Turns Base64 text back into bytes or UTF-8 text, and percent-encodes and decodes URL query
 * values. The text decoder builds on the byte decoder and adds a UTF-8 check.
 */
#include "Extension/NSString+Base64.h"

#include "core/Crypto.h"
#include "core/Url.h"

#include <glib.h>

namespace {

const core::UrlAllowedCharacters& queryValueCharacters() {
    static const core::UrlAllowedCharacters characters = [] {
        core::UrlAllowedCharacters allowed = core::Url::queryAllowedCharacters();
        // These delimiters may stand in a query as a whole but could split a single value, so they
        // are taken out of the allowed set: "a&b=c" becomes "a%26b%3Dc".
        for (unsigned char c : std::string_view(":#[]@!$&'()*+,;=")) allowed.reset(c);
        return allowed;
    }();
    return characters;
}

}  // namespace

std::optional<std::string> zt_base64DecodedData(std::string_view receiver) {
    if (receiver.empty()) return std::nullopt;
    auto data = core::Crypto::base64Decode(receiver, core::Base64Skipping::UnknownCharacters);
    if (!data || data->empty()) return std::nullopt;
    return data;
}

std::optional<std::string> zt_base64DecodedString(std::string_view receiver) {
    auto data = zt_base64DecodedData(receiver);
    if (!data || !g_utf8_validate_len(data->data(), data->size(), nullptr)) return std::nullopt;
    return data;
}

std::string zt_stringByURLEncode(std::string_view receiver) {
    return core::Url::percentEncode(receiver, queryValueCharacters());
}

std::optional<std::string> zt_stringByURLDecode(std::string_view receiver) {
    return core::Url::percentDecode(receiver);
}

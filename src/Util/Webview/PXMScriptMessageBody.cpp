/*
 * Reads typed values out of a JSON message body. Every reader goes through entry, which treats a
 * missing key and a null value alike, and a value of the wrong type yields an empty result or
 * false instead of an error.
 */
#include "Util/Webview/PXMScriptMessageBody.h"

#include <cctype>

namespace {

// The position after white space and then a sign.
std::size_t afterSpaceAndSign(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    // Takes one sign at most, so "--1" leaves a "-" as the next character and textFlag returns
    // false.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    return at;
}

// Judges by the first character after blanks, a sign and leading zeros: "-007" is true through its
// 7, "0.5" is false because it stops at the dot.
bool textFlag(const std::string& text) {
    std::size_t at = afterSpaceAndSign(text);
    while (at < text.size() && text[at] == '0') ++at;
    if (at >= text.size()) return false;
    const char first = text[at];
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

}  // namespace

PXMScriptMessageBody::PXMScriptMessageBody(const nlohmann::json& body)
    : body_(body.is_object() ? body : nlohmann::json::object()) {}

// The pointer leads into body_, so it must not be kept beyond this object's life.
const nlohmann::json* PXMScriptMessageBody::entry(const std::string& key) const {
    const auto found = body_.find(key);
    return found == body_.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> PXMScriptMessageBody::text(const std::string& key) const {
    const auto* value = entry(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<nlohmann::json> PXMScriptMessageBody::object(const std::string& key) const {
    const auto* value = entry(key);
    if (!value || !value->is_object()) return std::nullopt;
    return *value;
}

bool PXMScriptMessageBody::flag(const std::string& key) const {
    const auto* value = entry(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    // Any number but zero counts, so the number 0.5 is true although the text "0.5" is not.
    if (value->is_number()) return value->get<double>() != 0;
    if (value->is_string()) return textFlag(value->get<std::string>());
    return false;
}

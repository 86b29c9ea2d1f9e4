/*
 * Prepares text for display and reads encoded text. It builds attributed strings with highlighted
 * parts, splits text into lines of words or characters, and turns JSON or Base64 text into values.
 * The GLib and Pango calls expect valid UTF-8, so strings are validated first, and invalid input
 * comes back unchanged, empty or as nothing depending on the function.
 */
#include "Extension/NSString+Kelvaro.h"

#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Base64.h"
#include "Extension/NSString+JSON.h"
#include "Util/CommonKit.h"
#include "Util/Utf16.h"

#include <glib.h>
#include <pango/pango.h>

#include <vector>

namespace {

std::string oneALine(const std::vector<std::string>& pieces) {
    std::string lines;
    for (const auto& piece : pieces) {
        if (!lines.empty()) lines += '\n';
        lines += piece;
    }
    return lines;
}

bool isBase64Alphabet(char c) {
    return g_ascii_isalnum(c) || c == '+' || c == '/' || c == '=';
}

}  // namespace

bool isNotEmptyWithString(const std::optional<std::string>& text) { return text && !text->empty(); }

ui::AttributedString toAttrWith(const std::string& text, const std::optional<ui::TextAttributes>& attributes) {
    return ui::AttributedString(text, attributes.value_or(ui::TextAttributes{}));
}

ui::AttributedString toAttrMWith(const std::string& text, const ui::TextAttributes& attributes,
                                 const ui::TextAttributes& importantAttributes) {
    const auto parts = CommonKit::findImportantTextIn(text);
    if (parts.empty()) return toAttrWith(text, attributes);
    // The parts come from the tagged text, while the result is built without the tags; each part
    // is then passed to changeWithText with the important attributes.
    ui::AttributedString result(CommonKit::removeImportantTagIn(text), attributes);
    for (const auto& part : parts) changeWithText(result, part, importantAttributes);
    return result;
}

std::string uppercaseString(const std::string& text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* upper = g_utf8_strup(text.data(), static_cast<gssize>(text.size()));
    std::string result(upper);
    // g_utf8_strup returns memory the caller owns, so it is copied into result and released here.
    g_free(upper);
    return result;
}

std::string tokenizer(const std::string& text) {
    if (text.empty() || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return {};
    const glong characterCount = g_utf8_strlen(text.data(), static_cast<gssize>(text.size()));
    // Pango describes the positions around characters, so n characters need n + 1 entries; the
    // last one can mark the end of the final word.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(characterCount) + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                        attributes.data(), static_cast<int>(attributes.size()));
    std::vector<std::string> words;
    const char* position = text.data();
    const char* wordStart = nullptr;
    for (glong i = 0; i <= characterCount; ++i) {
        const PangoLogAttr& at = attributes[static_cast<std::size_t>(i)];
        // The end is handled before the start because one position can be both, as between
        // adjoining Chinese words. "Hi you" has starts at 0 and 3 and ends at 2 and 6, giving "Hi"
        // and "you".
        if (wordStart && at.is_word_end) {
            words.emplace_back(wordStart, position);
            wordStart = nullptr;
        }
        if (!wordStart && at.is_word_start && i < characterCount) wordStart = position;
        if (i < characterCount) position = g_utf8_next_char(position);
    }
    return oneALine(words);
}

std::string tokenizerInChinese(const std::string& text) { return oneALine(utf16::composedCharacters(text)); }

std::optional<nlohmann::ordered_json> toDict(const std::string& text) {
    auto value = zt_objectFromJSONString(text);
    // Fragments parse too, so "12" is a value here and is turned away only by the type test.
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::optional<nlohmann::ordered_json> toArray(const std::string& text) {
    auto value = zt_objectFromJSONString(text);
    if (!value || !value->is_array()) return std::nullopt;
    return value;
}

std::optional<std::string> base64DecodeThenReversed(const std::string& text) {
    for (const char c : text) {
        // The decoder would skip foreign characters, line breaks included, so they have to be
        // refused before it runs.
        if (!isBase64Alphabet(c)) return std::nullopt;
    }
    const auto bytes = zt_base64DecodedData(text);
    if (!bytes || !g_utf8_validate(bytes->data(), static_cast<gssize>(bytes->size()), nullptr)) return std::nullopt;
    auto characters = utf16::composedCharacters(*bytes);
    std::string reversed;
    // Reversing composed characters rather than bytes keeps multi-byte and combined characters
    // intact: "YWJj" decodes to "abc" and returns "cba".
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) reversed += *it;
    return reversed;
}

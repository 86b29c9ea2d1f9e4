#pragma once

#include "ui/text/AttributedString.h"
#include "ui/text/TextAttributes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Whether there is a text and it is not empty.
bool isNotEmptyWithString(const std::optional<std::string>& text);

// The text in upper case, by the Unicode rules ("ß" becomes "SS"); text that
// is not UTF-8 comes back as it is.
std::string uppercaseString(const std::string& text);

// The text with the attributes (none: plain).
ui::AttributedString toAttrWith(const std::string& text, const std::optional<ui::TextAttributes>& attributes);
// The text without its "{{" and "}}" tags, the marked parts in the important
// attributes (which replace the base ones, font and colour included), the
// rest in the base attributes. A marked part takes effect at its first
// occurrence in the whole text.
ui::AttributedString toAttrMWith(const std::string& text, const ui::TextAttributes& attributes,
                                 const ui::TextAttributes& importantAttributes);

// The words of the text, as a word-level tokenizer finds them, one a line.
std::string tokenizer(const std::string& text);
// Every character of the text, one a line (for vertical labels in Chinese).
std::string tokenizerInChinese(const std::string& text);

// The text read as JSON, when its top is an object / an array.
std::optional<nlohmann::ordered_json> toDict(const std::string& text);
std::optional<nlohmann::ordered_json> toArray(const std::string& text);

// Base64 (without line breaks or spaces) of a UTF-8 text stored backwards:
// the text read the right way round; nothing for anything else.
std::optional<std::string> base64DecodeThenReversed(const std::string& text);

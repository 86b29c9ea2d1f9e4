#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace core {

// How deep arrays and objects may nest in JSON read from outside the client.
// Real answers, feed bodies, messages and files nest a dozen levels at most.
inline constexpr int kMaxJsonNesting = 256;

// The value of a JSON text; nothing when the text is not JSON, or when its
// arrays and objects nest more than kMaxJsonNesting deep (error, when given,
// then receives why). All JSON from outside the client (answers, feed bodies,
// page messages, the settings and defaults files, cache and keychain entries,
// links) is read through here: the parser keeps its own stack on the heap,
// but copying, comparing and writing out a tree recurse once per level, so a
// tree tens of thousands of levels deep would overflow the stack wherever it
// went next. Parsing stops at the first level too deep, so no such tree is
// ever built.
std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error = nullptr);
// The same, keeping the order of the keys of each object.
std::optional<nlohmann::ordered_json> parseOrderedJson(std::string_view text, std::string* error = nullptr);
// The same value as parseOrderedJson, for texts read many times a second that
// are mostly one object of plain texts and whole numbers (the quote feed's
// bodies): such an object is read by a quick scan of its own; a text of any
// other shape, or one that is no JSON, is read by parseOrderedJson.
std::optional<nlohmann::ordered_json> parseFlatOrderedJson(std::string_view text, std::string* error = nullptr);

}  // namespace core

#pragma once

#include "core/JsonParsing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string_view>

// How deep arrays and objects nest in a JSON text, counted on the text itself
// (brackets outside strings), without parsing it. The text ends at its first
// NUL byte, as it does for the parser.
inline int jsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

// What the client must make of a JSON text from outside: its value when it is
// JSON whose arrays and objects nest at most core::kMaxJsonNesting deep, and
// nothing otherwise. Worked out apart from core::parseJson: the nesting is
// counted on the text, and validity comes from the library's validator,
// which builds no tree.
template <typename Json>
std::optional<Json> expectedJson(std::string_view text) {
    if (jsonNestingDepth(text) > core::kMaxJsonNesting || !Json::accept(text)) return std::nullopt;
    return Json::parse(text);
}

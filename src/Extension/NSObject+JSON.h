#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// The compact UTF-8 JSON of a value whose top is an object or an array and
// whose numbers are all finite, with every "/" in a text written as "\/" (as
// the platform's writer does); nothing for any other value or when writing
// fails (a text that is not UTF-8).
std::optional<std::string> zt_JSONData(const nlohmann::ordered_json& receiver);
// The same as text; nothing also when it would be empty.
std::optional<std::string> zt_JSONString(const nlohmann::ordered_json& receiver);
// The same with every "\/" written as a plain "/", for pages that show it.
std::optional<std::string> zt_JSONStringFilteringSlashEscape(const nlohmann::ordered_json& receiver);

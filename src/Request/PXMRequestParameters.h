#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// How the request classes put a text argument into their parameters: a
// required key is sent even for an absent argument (as an empty text), a key
// "when given" only for a present argument, a key "when non-empty" only for
// one with at least one character.
void putRequired(nlohmann::ordered_json& parms, const char* key, const std::optional<std::string>& value);
void putWhenGiven(nlohmann::ordered_json& parms, const char* key, const std::optional<std::string>& value);
void putWhenNonEmpty(nlohmann::ordered_json& parms, const char* key, const std::optional<std::string>& value);

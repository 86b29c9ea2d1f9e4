#pragma once

#include "Extension/NSData+JSON.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The value of a JSON text, read with the options of JSON data
// (JSONReadingOptions); nothing for an empty text (error untouched) or a text
// that is not valid JSON (error, when given, receives why).
std::optional<nlohmann::ordered_json> zt_objectFromJSONStringWithParseOptions(std::string_view receiver,
                                                                              unsigned options, std::string* error);
// With fragments allowed, so "12" gives the number 12; errors are dropped.
std::optional<nlohmann::ordered_json> zt_objectFromJSONString(std::string_view receiver);

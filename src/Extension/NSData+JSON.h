#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Reading options of JSON parsing, combined with |. Containers and leaves are
// always mutable copies here; only fragmentsAllowed changes what is read.
enum JSONReadingOptions : unsigned {
    JSONReadingMutableContainers = 1,
    JSONReadingMutableLeaves = 2,
    // A bare text, number, true, false or null is accepted at the top.
    JSONReadingFragmentsAllowed = 4,
};

// The value of UTF-8 JSON data (bytes in a std::string): an object or an
// array, or with JSONReadingFragmentsAllowed any value. Nothing when the data
// is not valid JSON (empty data included); error, when given, then receives
// why.
std::optional<nlohmann::ordered_json> zt_objectFromJSONDataWithParseOptions(std::string_view data, unsigned options,
                                                                            std::string* error);
// With fragments allowed and no error.
std::optional<nlohmann::ordered_json> zt_objectFromJSONData(std::string_view data);

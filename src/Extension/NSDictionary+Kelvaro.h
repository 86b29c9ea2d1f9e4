#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The dictionary as compact JSON text; "" when it cannot be written.
std::string jsonString(const nlohmann::ordered_json& dictionary);

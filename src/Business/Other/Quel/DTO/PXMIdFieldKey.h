#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

// Records of the payment API carry their id as "idField" or, from older
// endpoints, as "id". The mapper reads "idField"; this reads "id" into the
// same field when "idField" was not sent, as a number or a decimal text.
void readIdWhenNoIdField(const nlohmann::ordered_json& json, int64_t& idField);

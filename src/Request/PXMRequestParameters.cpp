#include "Request/PXMRequestParameters.h"

void putRequired(nlohmann::ordered_json& parms, const char* key, const std::optional<std::string>& value) {
    parms[key] = value.value_or("");
}

void putWhenGiven(nlohmann::ordered_json& parms, const char* key, const std::optional<std::string>& value) {
    if (value) parms[key] = *value;
}

void putWhenNonEmpty(nlohmann::ordered_json& parms, const char* key, const std::optional<std::string>& value) {
    if (value && !value->empty()) parms[key] = *value;
}

#include "Extension/NSDictionary+Kelvaro.h"

#include "Extension/NSObject+JSON.h"

std::string jsonString(const nlohmann::ordered_json& dictionary) { return zt_JSONString(dictionary).value_or(""); }

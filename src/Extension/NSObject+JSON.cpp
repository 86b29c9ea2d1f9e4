#include "Extension/NSObject+JSON.h"

#include <cmath>

namespace {

bool hasOnlyFiniteNumbers(const nlohmann::ordered_json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (!value.is_structured()) return true;
    for (const auto& element : value) {
        if (!hasOnlyFiniteNumbers(element)) return false;
    }
    return true;
}

// Outside texts, compact JSON has no "/" at all, so every one belongs to a
// text.
std::string escapingSlashes(const std::string& json) {
    std::string result;
    result.reserve(json.size());
    for (char c : json) {
        if (c == '/') result += '\\';
        result += c;
    }
    return result;
}

std::string replacingEscapedSlashes(const std::string& json) {
    std::string result;
    result.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json.compare(i, 2, "\\/") == 0) ++i;
        result += json[i];
    }
    return result;
}

}  // namespace

std::optional<std::string> zt_JSONData(const nlohmann::ordered_json& receiver) {
    if (!receiver.is_structured() || !hasOnlyFiniteNumbers(receiver)) return std::nullopt;
    try {
        return escapingSlashes(receiver.dump());
    } catch (const nlohmann::ordered_json::type_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> zt_JSONString(const nlohmann::ordered_json& receiver) {
    auto data = zt_JSONData(receiver);
    if (!data || data->empty()) return std::nullopt;
    return data;
}

std::optional<std::string> zt_JSONStringFilteringSlashEscape(const nlohmann::ordered_json& receiver) {
    const auto text = zt_JSONString(receiver);
    if (!text) return std::nullopt;
    return replacingEscapedSlashes(*text);
}

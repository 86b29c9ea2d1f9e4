#include "Business/Other/Quel/DTO/PXMIdFieldKey.h"

#include <cstdlib>
#include <string>

void readIdWhenNoIdField(const nlohmann::ordered_json& json, int64_t& idField) {
    if (!json.is_object() || json.contains("idField")) return;
    const auto found = json.find("id");
    if (found == json.end()) return;
    if (found->is_number_integer()) idField = found->get<int64_t>();
    else if (found->is_number()) idField = static_cast<int64_t>(found->get<double>());
    else if (found->is_string()) idField = std::strtoll(found->get<std::string>().c_str(), nullptr, 10);
}

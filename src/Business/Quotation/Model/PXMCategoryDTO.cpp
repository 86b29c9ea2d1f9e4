/*
 * Reads a category's code and name, accepting a long and a short key for each.
 */
#include "Business/Quotation/Model/PXMCategoryDTO.h"

namespace {

// The first of the keys the object has, when it holds a text.
void takeFirstText(const nlohmann::ordered_json& json, std::initializer_list<const char*> keys,
                   std::optional<std::string>& field) {
    // The first key present decides, even when its value is no text: {"categoryCode": 5, "code":
    // "A"} leaves the field as it was, and "code" is not tried.
    for (const char* key : keys) {
        const auto found = json.find(key);
        if (found == json.end()) continue;
        if (found->is_string()) field = found->get<std::string>();
        return;
    }
}

}  // namespace

void PXMCategoryDTO::describeFields(Fields& fields) {
    fields("categoryCode", categoryCode);
    fields("categoryName", categoryName);
}

void PXMCategoryDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    takeFirstText(json, {"categoryCode", "code"}, categoryCode);
    takeFirstText(json, {"categoryName", "name"}, categoryName);
}

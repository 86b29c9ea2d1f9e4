#include "Business/Other/Quel/DTO/PXMTopUpAmountListDTO.h"

namespace {

// Numbers and texts of a JSON array as texts; other elements are left out.
std::vector<std::string> amountTexts(const nlohmann::ordered_json& json, const char* key) {
    std::vector<std::string> texts;
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array()) return texts;
    for (const auto& element : *found) {
        if (element.is_string()) texts.push_back(element.get<std::string>());
        else if (element.is_number()) texts.push_back(element.dump());
    }
    return texts;
}

}  // namespace

std::optional<std::string> PXMTopUpAmountListDTO::amountInUSDAt(std::size_t index) const {
    if (index >= amountInUSD.size()) return std::nullopt;
    return amountInUSD[index];
}

void PXMTopUpAmountListDTO::describeFields(Fields& fields) {
    fields("amount", amount);
    fields("amountInUSD", amountInUSD);
    fields("currency", currency);
    fields("currencySymbol", currencySymbol);
    fields("customAmountDisable", customAmountDisable);
}

void PXMTopUpAmountListDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    amount = amountTexts(json, "amount");
    amountInUSD = amountTexts(json, "amountInUSD");
}

PXMTopUpAmountListDTO PXMTopUpAmountListDTO::test() {
    PXMTopUpAmountListDTO list;
    list.amount = {"15000", "75000", "150000"};
    list.amountInUSD = {"10", "50", "100"};
    list.currency = "NGN";
    list.currencySymbol = "\u20a6";
    return list;
}

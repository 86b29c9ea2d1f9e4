/*
 * Turns a JSON array into the rule paragraphs in array order. Size and types are checked first,
 * because get would throw on an element that is no text.
 */
#include "Business/User/Bonus/DTO/PXMBonusFriendsRuleDTO.h"

#include <algorithm>

std::optional<PXMBonusFriendsRuleDTO> PXMBonusFriendsRuleDTO::initWithArray(const nlohmann::ordered_json& value) {
    if (!value.is_array() || value.size() != kTextCount) return std::nullopt;
    if (!std::all_of(value.begin(), value.end(), [](const nlohmann::ordered_json& text) { return text.is_string(); })) {
        return std::nullopt;
    }
    return PXMBonusFriendsRuleDTO{value[0].get<std::string>(), value[1].get<std::string>(), value[2].get<std::string>()};
}

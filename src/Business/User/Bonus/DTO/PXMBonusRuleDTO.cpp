/*
 * Checks the first seven array elements before copying any, so a partly filled set of rules never
 * gets out.
 */
#include "Business/User/Bonus/DTO/PXMBonusRuleDTO.h"

std::optional<PXMBonusRuleDTO> PXMBonusRuleDTO::initWithArray(const nlohmann::ordered_json& value) {
    if (!value.is_array() || value.size() < kTextCount) return std::nullopt;
    for (std::size_t index = 0; index < kTextCount; ++index) {
        if (!value[index].is_string()) return std::nullopt;
    }
    PXMBonusRuleDTO rules;
    // The order of this table is the mapping: element 0 fills content1 and element 6 content7.
    std::string* texts[kTextCount] = {&rules.content1, &rules.content2, &rules.content3, &rules.content4,
                                      &rules.content5, &rules.content6, &rules.content7};
    for (std::size_t index = 0; index < kTextCount; ++index) *texts[index] = value[index].get<std::string>();
    return rules;
}

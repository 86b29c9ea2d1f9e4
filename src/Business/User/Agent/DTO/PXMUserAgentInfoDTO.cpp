/*
 * Reads the agent's record and narrows its channels to those whose contactType is in the service
 * table. The raw JSON stays in contactInfo, while setContactInfo derives the filtered list.
 */
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"

void PXMUserAgentInfoDTO::setContactInfo(const nlohmann::ordered_json& channels) {
    contactInfo = channels;
    // Returning here leaves u_contactInfo untouched, so a new record keeps nullopt. A filled array
    // with only unknown kinds gives an empty vector instead.
    if (!channels.is_array() || channels.empty()) return;
    std::vector<PXMServiceDTO> known;
    const auto& table = PXMServiceDTO::serviceTypeDic();
    for (const auto& element : channels) {
        auto record = PXMBaseDTO::modelWithJSON<PXMServiceDTO>(element);
        if (!record || !record->contactType || !table.contains(*record->contactType)) continue;
        known.push_back(std::move(*record));
    }
    u_contactInfo = std::move(known);
}

void PXMUserAgentInfoDTO::describeFields(Fields& fields) {
    fields("agentId", agentId);
    fields("name", name);
    fields("profilePhoto", profilePhoto);
    fields("overallRating", overallRating);
    fields("responseTimelyRating", responseTimelyRating);
    fields("attitudeRating", attitudeRating);
    fields("workingDays", workingDays);
    fields("workingYears", workingYears);
    fields("existEvaluation", existEvaluation);
    fields("allowChange", allowChange);
    fields("agentUserId", agentUserId);
    fields("agentImUserId", agentImUserId);
    fields("contactInfo", contactInfo);
}

void PXMUserAgentInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // For a missing key, and for JSON that is not an object, find returns end().
    const auto found = json.find("contactInfo");
    if (found != json.end()) setContactInfo(*found);
}

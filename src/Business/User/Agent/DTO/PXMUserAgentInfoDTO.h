#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/User/Service/DTO/PXMServiceDTO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The signed-in customer's personal agent: who it is, its scores and the
// channels through which the customer reaches it.
struct PXMUserAgentInfoDTO : PXMBaseDTO {
    std::optional<std::string> agentId;
    std::optional<std::string> name;
    std::optional<std::string> profilePhoto;
    std::optional<std::string> overallRating;
    std::optional<std::string> responseTimelyRating;
    std::optional<std::string> attitudeRating;
    std::optional<std::string> workingDays;
    std::optional<std::string> workingYears;
    bool existEvaluation = false;
    bool allowChange = false;
    int64_t agentUserId = 0;
    int64_t agentImUserId = 0;
    nlohmann::ordered_json contactInfo;  // the channels exactly as sent
    // The channels of contactInfo whose kind the app knows, in the order
    // sent; nothing when the answer has no channels.
    std::optional<std::vector<PXMServiceDTO>> u_contactInfo;

    // Stores the channels and derives u_contactInfo from them.
    void setContactInfo(const nlohmann::ordered_json& channels);

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};

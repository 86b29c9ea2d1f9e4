#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>
#include <vector>

// The customer's own earlier review of the personal agent: two scores of 0
// to 5 as decimal texts, the text and the photos' addresses joined with ",".
struct PXMUserAgentEvaluationDTO : PXMBaseDTO {
    std::optional<std::string> agentId;
    std::optional<std::string> name;
    std::optional<std::string> attitudeRating;
    std::optional<std::string> responseTimelyRating;
    std::optional<std::string> content;
    std::optional<std::string> image;

    // The photo addresses of image in order, empty parts left out.
    std::vector<std::string> imageAddresses() const;

    void describeFields(Fields& fields) override;
};

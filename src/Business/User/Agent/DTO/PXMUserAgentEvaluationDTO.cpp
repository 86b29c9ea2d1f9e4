/*
 * Maps the review's fields to their JSON keys and splits the joined photo text into separate
 * addresses.
 */
#include "Business/User/Agent/DTO/PXMUserAgentEvaluationDTO.h"

std::vector<std::string> PXMUserAgentEvaluationDTO::imageAddresses() const {
    std::vector<std::string> addresses;
    if (!image) return addresses;
    std::size_t start = 0;
    while (start <= image->size()) {
        // A missing comma is clipped to the text's end, which closes the last part. "a,,b" gives
        // "a", skips the empty part, gives "b" and stops at start 5.
        const std::size_t comma = std::min(image->find(',', start), image->size());
        if (comma > start) addresses.push_back(image->substr(start, comma - start));
        start = comma + 1;
    }
    return addresses;
}

void PXMUserAgentEvaluationDTO::describeFields(Fields& fields) {
    fields("agentId", agentId);
    fields("name", name);
    fields("attitudeRating", attitudeRating);
    fields("responseTimelyRating", responseTimelyRating);
    fields("content", content);
    fields("image", image);
}

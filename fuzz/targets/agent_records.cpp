// The personal agent's record and the user's earlier review into
// PXMUserAgentInfoDTO and PXMUserAgentEvaluationDTO, the agent's channels
// kept on the device and the review's photo addresses.
#include "Business/User/Agent/DTO/PXMUserAgentEvaluationDTO.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The order of the tests matters: a const lookup with [] needs an object that has the key, and
// get<std::string>() throws on anything but a text. A kind missing from serviceTypeDic() counts as
// unknown, just like an element of the wrong shape.
bool knownKind(const Json& element) {
    if (!element.is_object() || !element.contains("contactType") || !element["contactType"].is_string()) return false;
    return PXMServiceDTO::serviceTypeDic().contains(element["contactType"].get<std::string>());
}

void checkAgent(const Json& json) {
    const auto agent = PXMBaseDTO::modelWithJSON<PXMUserAgentInfoDTO>(json);
    FUZZ_CHECK(agent.has_value() == json.is_object());
    if (!agent) return;
    FUZZ_CHECK(roundTrips(*agent));
    // Channels are kept only from a non-empty list: its objects of a known
    // kind, in the order sent.
    const Json* channels = json.contains("contactInfo") ? &json["contactInfo"] : nullptr;
    // An empty list counts as no list at all, while a list holding only unknown kinds still
    // counts: [{"contactType": 5}] must give a channel list that is present but empty.
    const bool listed = channels && channels->is_array() && !channels->empty();
    FUZZ_CHECK(agent->u_contactInfo.has_value() == listed);
    if (listed) {
        std::vector<std::string> expected;
        for (const auto& element : *channels) {
            if (knownKind(element)) expected.push_back(element["contactType"].get<std::string>());
        }
        std::vector<std::string> kept;
        for (const auto& channel : *agent->u_contactInfo) kept.push_back(channel.contactType.value_or(""));
        FUZZ_CHECK(kept == expected);
    }
    // A channel list written as [] would be read back as absent, so a record whose kept list came
    // out empty must still write something that reads as present.
    const auto again = PXMBaseDTO::modelWithJSON<PXMUserAgentInfoDTO>(agent->toJSONObject());
    FUZZ_CHECK(again && again->u_contactInfo.has_value() == agent->u_contactInfo.has_value());
}

void checkReview(const Json& json) {
    const auto review = PXMBaseDTO::modelWithJSON<PXMUserAgentEvaluationDTO>(json);
    FUZZ_CHECK(review.has_value() == json.is_object());
    if (!review) return;
    FUZZ_CHECK(roundTrips(*review));
    // The addresses are the non-empty pieces between commas, in order.
    std::string joined;
    // Since each address is non-empty and free of commas, the joined text stands for exactly one
    // list, and comparing two texts compares order and number as well.
    for (const auto& address : review->imageAddresses()) {
        FUZZ_CHECK(!address.empty() && address.find(',') == std::string::npos);
        joined += (joined.empty() ? "" : ",") + address;
    }
    std::string expected;
    const std::string image = review->image.value_or("");
    std::string piece;
    // The loop runs one step past the last character to close the final piece, and tests for the
    // end before it reads image[at]. "a,,b," gives the pieces "a", "", "b" and "", so expected
    // becomes "a,b".
    for (std::size_t at = 0; at <= image.size(); ++at) {
        if (at == image.size() || image[at] == ',') {
            if (!piece.empty()) expected += (expected.empty() ? "" : ",") + piece;
            piece.clear();
        } else {
            piece += image[at];
        }
    }
    FUZZ_CHECK(joined == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto json = expectedJson<Json>(body);
    if (!json) return 0;
    checkAgent(*json);
    checkReview(*json);
    return 0;
}

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One message or one announcement: a headline, a body, the time it was sent
// and, for some, a link it opens.
struct PXMCorrespondenceListDTO : PXMBaseDTO {
    int64_t idField = 0;  // "id", or "idField" when "id" is absent
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> link;  // an in-app route or a web address
    double time = 0;                  // ms since 1970

    // Whether the item opens something when tapped.
    bool hasLink() const { return link && !link->empty(); }

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};

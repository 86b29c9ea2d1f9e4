#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// A category without its symbols, as the community pages list them; the
// server names its fields either "categoryCode"/"categoryName" or "code"/"name".
struct PXMCategoryDTO : PXMBaseDTO {
    std::optional<std::string> categoryCode;
    std::optional<std::string> categoryName;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};

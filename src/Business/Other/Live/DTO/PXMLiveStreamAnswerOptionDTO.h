#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One answer option of a quiz question: its key ("A") and its text.
struct PXMLiveStreamAnswerOptionDTO : PXMBaseDTO {
    std::optional<std::string> content;
    std::optional<std::string> option;

    void describeFields(Fields& fields) override;
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>
#include <vector>

// One row of a symbol's contract specification as the server words it: a
// label, its value one text a line, and a small note under the label. The
// help text comes along but is not shown.
struct PXMSymbolInfoItem : PXMBaseDTO {
    std::optional<std::string> key;
    std::vector<std::string> value;
    std::optional<std::string> footer;
    std::optional<std::string> help;

    void describeFields(Fields& fields) override;
};

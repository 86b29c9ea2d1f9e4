#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One point of a symbol's minute line as the list pages send it with each
// symbol; the trend-line rows draw the closes.
struct PXMMinuteDTO : PXMBaseDTO {
    std::optional<std::string> c;
    std::optional<std::string> h;
    std::optional<std::string> l;
    std::optional<std::string> o;
    double t = 0;  // milliseconds since 1970

    void describeFields(Fields& fields) override;
};

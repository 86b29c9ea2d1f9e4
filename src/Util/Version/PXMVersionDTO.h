#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// What the server says about the application's versions.
struct PXMVersionDTO : PXMBaseDTO {
    std::optional<std::string> currentVersion;  // the latest version, dotted text, "1.0.1"
    std::optional<std::string> minVersion;      // the oldest version still supported
    std::optional<std::string> info;            // release notes, any number of lines
    std::optional<std::string> url;             // where the update is found

    // A sample record, for trying the alert from the developer screens.
    static PXMVersionDTO test();

    void describeFields(Fields& fields) override;
};

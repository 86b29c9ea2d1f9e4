#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The settings record the application runs with: the base addresses of the
// broker's API, quote feed and web pages, the password and phone-number
// length rules and the application type.
struct PXMSettingDTO : PXMBaseDTO {
    std::optional<std::string> appType;
    std::optional<std::string> appstoreID;
    std::optional<std::string> market_socketUrl;  // scheme and host, no trailing "/"
    std::optional<std::string> frontDomain;       // scheme and host, no trailing "/"
    std::optional<std::string> webDomain;         // ends with "/"
    int64_t phoneLength = 0;                      // fewer digits are refused
    int64_t minPwdLength = 0;
    int64_t maxPwdLength = 0;

    void describeFields(Fields& fields) override;
    bool operator==(const PXMSettingDTO&) const = default;
};

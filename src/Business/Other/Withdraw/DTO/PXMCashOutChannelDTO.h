#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One way the user can withdraw money, as the server lists them.
struct PXMCashOutChannelDTO : PXMBaseDTO {
    static constexpr int64_t kTypeUnknown = 0;
    static constexpr int64_t kTypeEpay = 1;
    static constexpr int64_t kTypeZota = 2;

    std::optional<std::string> type;  // "EPAY", "ZOTA" or a channel this app cannot serve

    // The channel's kind: kTypeUnknown for any type text but the known ones.
    int64_t u_type() const;

    void describeFields(Fields& fields) override;
};

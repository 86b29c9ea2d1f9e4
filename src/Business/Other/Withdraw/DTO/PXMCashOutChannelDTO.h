#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One way the user can withdraw money, as the server lists them. The same
// record travels by reference from the channel list to the amount screen
// and on to the withdrawal account screens; its id is the "channelId" of
// every withdrawal request.
struct PXMCashOutChannelDTO : PXMBaseDTO {
    static constexpr int64_t kTypeUnknown = 0;
    static constexpr int64_t kTypeEpay = 1;
    static constexpr int64_t kTypeZota = 2;

    std::optional<std::string> id;
    std::optional<std::string> type;  // "EPAY", "ZOTA" or a channel this app cannot serve
    std::optional<std::string> name;
    std::optional<std::string> icon;
    std::optional<std::string> remark;
    std::optional<std::string> tag;         // holds "hot" in any case: the hot marker
    std::optional<std::string> commission;  // the fee, shown as sent
    std::optional<std::string> bottom;      // smallest amount of one withdrawal
    std::optional<std::string> top;         // largest amount of one withdrawal

    // The channel's kind, from the type text compared exactly:
    // kTypeUnknown for any type text but the known ones.
    int64_t u_type() const;

    void describeFields(Fields& fields) override;
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One deposit order of the funding history, as the server lists it. The
// amount is decimal text in US dollars; the status text comes already in
// the user's language, the status name decides its colour.
struct PXMRechargeHistoryDTO : PXMBaseDTO {
    double orderTime = 0;  // milliseconds since 1970
    std::optional<std::string> orderMoney;
    std::optional<std::string> orderStatus;
    std::optional<std::string> orderStatusName;
    std::optional<std::string> payChannel;
    std::optional<std::string> orderNo;
    std::optional<std::string> channelName;

    void describeFields(Fields& fields) override;
};

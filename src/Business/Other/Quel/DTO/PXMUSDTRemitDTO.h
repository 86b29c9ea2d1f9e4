#pragma once

#include "Business/Other/Quel/DTO/PXMBaseRemitDTO.h"

#include <optional>
#include <string>

// A USDT deposit order with its receiving wallet address and what the
// sender reported.
struct PXMUSDTRemitDTO : PXMBaseRemitDTO {
    std::optional<std::string> receiveAddress;
    std::optional<std::string> txId;
    std::optional<std::string> fromId;
    std::optional<std::string> payChannel;  // the network of the receiving address

    void describeFields(Fields& fields) override;
};

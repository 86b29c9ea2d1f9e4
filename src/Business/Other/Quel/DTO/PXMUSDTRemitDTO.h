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
    // The network confirms the transfer by itself, as the order keeps it
    // from the network it was placed on: an order reopened from the records
    // needs no report either.
    bool autoConfirmFlag = false;

    void describeFields(Fields& fields) override;
};

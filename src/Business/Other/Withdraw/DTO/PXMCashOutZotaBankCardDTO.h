#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// A short summary of a saved gateway bank account for a card row: the
// bank, the account number and its holder.
struct PXMCashOutZotaBankCardDTO : PXMBaseDTO {
    static constexpr const char* kMaskPrefix = "**** **** **** ";
    static constexpr std::size_t kShownTail = 4;

    std::optional<std::string> bankId;
    std::optional<std::string> bankName;
    std::optional<std::string> bankAccountNumber;
    std::optional<std::string> name;

    // The number as a card row shows it: the mask and the last four
    // characters, or a number of fewer than four characters as it is.
    static std::string maskedAccountNumber(const std::optional<std::string>& number);

    void describeFields(Fields& fields) override;
};

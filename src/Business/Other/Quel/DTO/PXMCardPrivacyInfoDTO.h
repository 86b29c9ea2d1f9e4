#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The holder and security data of one bank card. Lives only in memory, in
// the card form, the confirmation sheet and the payment request: it is never
// archived, cached, written to the defaults or logged.
struct PXMCardPrivacyInfoDTO : PXMBaseDTO {
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> expiryMonth;  // decimal text, no leading zero from the form
    std::optional<std::string> expiryYear;   // four digits from the form
    std::optional<std::string> cvv2;         // typed for a new card only; a saved card's is never shown

    void describeFields(Fields& fields) override;
};

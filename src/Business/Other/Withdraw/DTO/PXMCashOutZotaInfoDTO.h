#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The bank account the payment gateway pays a user's withdrawals into, as
// the gateway account check answers it. The holder's name comes from the
// user's record and is not posted back; the Japanese fields (katakana name,
// account type, branch) and the Indian one (the IFSC code, kept as the
// routing number) are used in those regions only.
struct PXMCashOutZotaInfoDTO : PXMBaseDTO {
    std::optional<std::string> bankAccountType;  // a code of the gateway's account types
    std::optional<std::string> bankAccountTypeDesc;
    std::optional<std::string> bankBranch;
    int64_t bankId = 0;  // a number here, text in the bank list
    std::optional<std::string> bankName;
    std::optional<std::string> bankRoutingNumber;  // the IFSC code
    std::optional<std::string> bankAccountNumber;  // in full
    std::optional<std::string> name;
    std::optional<std::string> nameInKatakana;

    // The saved bank id as the bank list writes ids: plain decimal digits,
    // "0" when the answer had none.
    std::string bankIdText() const;

    void describeFields(Fields& fields) override;
};

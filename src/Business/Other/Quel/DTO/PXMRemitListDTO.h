#pragma once

#include "Business/Other/Quel/DTO/PXMBaseRemitDTO.h"

#include <optional>
#include <string>

// A bank-transfer deposit order with its receiving bank account and what
// the payer reported.
struct PXMRemitListDTO : PXMBaseRemitDTO {
    std::optional<std::string> receiptAccountName;
    std::optional<std::string> receiptBank;
    std::optional<std::string> receiptCardNo;
    std::optional<std::string> receiptBranch;
    std::optional<std::string> swiftCode;
    std::optional<std::string> ifscCode;
    std::optional<std::string> userActualMoney;
    std::optional<std::string> userCardNo;
    std::optional<std::string> userName;
    double userTime = 0;  // 0: not reported

    void describeFields(Fields& fields) override;
};

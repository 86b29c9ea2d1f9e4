#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One withdrawal as the server reports it: an entry of the withdrawal
// history and the answer of its detail. Money is decimal text: the request
// and the payout in US dollars, the received amount in receiveCurrency.
struct PXMCashOutRecordDTO : PXMBaseDTO {
    std::optional<std::string> bankName;
    std::optional<std::string> cardNo;  // shown only by its last four characters
    double createTime = 0;              // milliseconds since 1970
    std::optional<std::string> exchangeRate;
    std::optional<std::string> exchangeRateMoney;
    std::optional<std::string> failReason;
    std::optional<std::string> handingFee;
    int64_t id = 0;
    std::optional<std::string> receiveCurrency;
    std::optional<std::string> receiveMoney;
    std::optional<std::string> status;
    bool cancelAble = false;
    std::optional<std::string> orderStatusName;
    std::optional<std::string> withdrawMoney;
    std::optional<std::string> withdrawActualMoney;
    std::optional<std::string> withdrawNo;
    double actualArriveTime = 0;

    // "bank(1234)" with the card's last four characters (all of a shorter
    // number), or the card part alone without a bank name.
    std::string u_bankNameCardNoString() const;

    void describeFields(Fields& fields) override;
};

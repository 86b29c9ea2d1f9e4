#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The server's quote of one withdrawal, shown as sent on the confirmation sheet.
struct PXMCashOutCalcuteDTO : PXMBaseDTO {
    std::optional<std::string> cardBank;             // bank of the receiving account
    std::optional<std::string> cardNo;               // its number; the sheet shows the tail
    std::optional<std::string> fee;                  // US dollars
    std::optional<std::string> withdrawActualMoney;  // US dollars after the fee
    std::optional<std::string> receiveMoney;         // what reaches the account
    std::optional<std::string> receiveCurrency;
    std::optional<std::string> withdrawMoney;
    std::optional<std::string> exchangeRate;
    std::optional<std::string> exchangeRateMoney;

    void describeFields(Fields& fields) override;
};

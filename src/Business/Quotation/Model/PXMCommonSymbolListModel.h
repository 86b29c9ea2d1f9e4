#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One tradable symbol of the server's common list: its category, the short
// tag the list rows show beside it and how to read its leverage.
struct PXMCommonSymbolListModel : PXMBaseDTO {
    static constexpr const char* kLeverageTypeGroup = "GROUP";
    static constexpr const char* kLeverageTypeAccount = "ACCOUNT";
    static constexpr const char* kLeverageTypeFixed = "FIXED";

    std::optional<std::string> symbolCode;
    std::optional<std::string> categoryCode;  // "SHARE" and "SHARE_HK" are shares
    std::optional<std::string> groupCode;
    std::optional<std::string> tag;           // "" for none
    std::optional<std::string> leverageType;  // "GROUP", "ACCOUNT" or "FIXED"
    std::optional<std::string> leverage;      // decimal text

    // The leverage to show, read afresh from the current trading account:
    // "GROUP" times the account's group leverage, "ACCOUNT" times the
    // account's own, any other type the symbol's leverage itself. Without a
    // current account the factor is 0; a missing leverage counts as 0.
    std::string u_leverage() const;
    // Exactly "SHARE" or "SHARE_HK".
    bool isStock() const;

    void describeFields(Fields& fields) override;
};

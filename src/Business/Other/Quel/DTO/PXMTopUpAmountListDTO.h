#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The quick amounts one deposit channel offers.
struct PXMTopUpAmountListDTO : PXMBaseDTO {
    std::vector<std::string> amount;       // in the channel's currency, in display order
    std::vector<std::string> amountInUSD;  // the same amounts in US dollars, index for index
    std::optional<std::string> currency;
    std::optional<std::string> currencySymbol;  // not "$": the tiles also show the dollar value
    bool customAmountDisable = false;           // true hides the custom-amount tile

    // The dollar amount at index; nothing when the list is shorter.
    std::optional<std::string> amountInUSDAt(std::size_t index) const;

    void describeFields(Fields& fields) override;
    // The server sends the amounts as numbers or as texts: both are kept as texts.
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

    // A fixed sample list, for previews of the amount cell.
    static PXMTopUpAmountListDTO test();
};

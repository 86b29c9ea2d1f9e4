#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolPriceRiseFallDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The quote detail of one symbol: the VIP spread difference, the change by
// period, the day's trade details and the trade parameters; the detail
// screen adds the user's own positions and pending orders on the symbol.
struct PXMSymbolDetailNewDTO : PXMBaseDTO {
    std::optional<std::string> symbolCode;
    std::optional<std::string> priceDiff;
    std::vector<PXMSymbolPriceRiseFallDTO> priceRiseFallList;
    // Kept as received; the screen shows the "description" of the first.
    nlohmann::ordered_json symbolPriceList;
    std::optional<PXMSymbolDetailDTO> symbolTradeDetailsDTO;
    std::optional<PXMMetaTraderSymbolInfoDTO> symbolTradeInfoDTO;
    // Set by the detail screen from the holdings answer, never from JSON.
    std::vector<PXMMetaTraderPositionDTO> u_tradingHoldPositionList;
    std::vector<PXMMetaTraderPendingDTO> u_tradingPendingList;

    // The floating profit of the positions, summed in decimal from "0".
    std::string u_profit() const;
    // Positions and pending orders together.
    int64_t u_data_count() const;

    void describeFields(Fields& fields) override;
};

#include "Business/Quotation/DTO/PXMSubmitDTO.h"

#include <utility>

PXMSubmitDTO::PXMSubmitDTO(std::string symbolCode, int64_t Side, std::string price, std::string lots,
                           std::optional<std::string> stopLoss, std::optional<std::string> takeProfit,
                           bool enableTakProfit, bool enableStopLoss)
    : symbolCode(std::move(symbolCode)),
      side(Side),
      lots(std::move(lots)),
      price(std::move(price)),
      stopLoss(std::move(stopLoss)),
      takeProfit(std::move(takeProfit)),
      enableTakeProfit(enableTakProfit),
      enableStopLoss(enableStopLoss) {}

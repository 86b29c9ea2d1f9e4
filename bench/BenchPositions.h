#pragma once

// Open positions on one symbol as the server sends them, and the quote frames
// that re-price them: the quote paths of the trade tab and the quote detail
// page are measured over the same records.
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <utility>
#include <vector>

inline constexpr const char* kBenchPositionSymbol = "EURUSD";

// Buys and sells in turn, of two lot sizes, with charges, both exchange rates
// of the profit currency, a stop loss and a take profit.
inline std::vector<PXMMetaTraderPositionDTO> benchHeldPositions(int count) {
    std::vector<PXMMetaTraderPositionDTO> positions;
    for (int i = 0; i < count; ++i) {
        const nlohmann::ordered_json json = {
            {"orderId", i + 1},          {"symbol", kBenchPositionSymbol}, {"direction", i % 2 ? "SELL" : "BUY"},
            {"volume", i % 3 ? "0.5" : "1.37"}, {"contractSize", "100000"}, {"openPrice", "1.08512"},
            {"currentPrice", "1.08512"}, {"profit", "0"},                  {"profitAskExchangeRate", "1.0004"},
            {"profitBidExchangeRate", "0.9996"}, {"commission", "3.5"},    {"storage", "-0.25"},
            {"sl", "1.07"},              {"tp", "1.1"},                    {"tradeOpen", true}};
        positions.push_back(PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(json).value());
    }
    return positions;
}

// Ask and bid of successive frames; every frame moves the price, so that no
// position takes the early return of an unchanged price.
inline constexpr std::array<std::pair<const char*, const char*>, 4> kBenchQuoteFrames{{{"1.08529", "1.08517"},
                                                                                      {"1.08535", "1.08523"},
                                                                                      {"1.08521", "1.08509"},
                                                                                      {"1.08543", "1.08531"}}};

// The quote detail page's record of the symbol: its day figures and `count`
// of the user's positions on it.
inline std::shared_ptr<PXMSymbolDetailNewDTO> benchQuoteDetailRecord(int count) {
    auto detail = std::make_shared<PXMSymbolDetailNewDTO>();
    detail->symbolCode = kBenchPositionSymbol;
    PXMSymbolDetailDTO day;
    day.o = "1.08400";
    day.c = "1.08300";
    day.h = "1.08900";
    day.l = "1.08100";
    detail->symbolTradeDetailsDTO = day;
    detail->u_tradingHoldPositionList = benchHeldPositions(count);
    return detail;
}

#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Trade/DTO/PXMTradeMarkDTO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// One closed deal of the current trading account, as the closed-deal list
// sends it. Amounts and prices are decimal texts; a field that is no decimal
// decodes as empty.
struct PXMMetaTraderClosePositionDTO : PXMBaseDTO {
    // The close types that tell the user something happened without them.
    static constexpr const char* kCloseTypeStopLoss = "SL";
    static constexpr const char* kCloseTypeTakeProfit = "TP";
    static constexpr const char* kCloseTypeStopOut = "STOP_OUT";

    std::string closePrice;
    std::string closeType;
    double closeTime = 0;  // milliseconds since 1970
    std::string commission;
    int64_t dealId = 0;  // the deal's identity and the order deals are read in
    nlohmann::ordered_json mark;
    std::optional<PXMTradeMarkDTO> u_mark;  // mark as a record; none without one
    std::string openDirection;  // "BUY" or "SELL"
    std::string openPrice;
    double openTime = 0;
    int64_t priceScale = 0;
    std::string profit;  // realised, without swap
    std::string sl;      // empty: none
    std::string storage;
    std::string symbol;
    std::string tp;  // empty: none
    std::string volume;
    std::string symbolDesc;

    // profit + storage, worked out at every read; an empty one counts as 0,
    // both empty give "".
    std::string u_profit() const;
    // The deal's net result, profit + commission + storage, what both the
    // profit block and the detail's bottom action go by; an empty part counts
    // as 0.
    std::string u_netResult() const;
    // Only deals the server closed by itself (stop loss, take profit, stop
    // out) can carry the unread mark.
    bool u_show_unread_flags() const;

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;
};

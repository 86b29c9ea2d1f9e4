#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/User/Statistics/PXMStatisticsProfitRankingInfoDTO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The trading statistics of the current trading account: registration, the
// first profitable trade, the closed profit, trade counts, lots, leverage
// and the trading cycle (seconds), with the user's profit-ranking entry
// nested under "profitRankingInfo". Times are milliseconds since 1970; the
// amounts and counts stay decimal texts as sent.
struct PXMStatisticsDTO : PXMBaseDTO {
    std::optional<std::string> closeProfitLoss;
    double firstProfitTime = 0;
    int64_t leverage = 0;
    std::optional<std::string> openVolume;
    std::optional<std::string> profitTradeCount;
    std::optional<std::string> tradeCount;
    int64_t registerDay = 0;
    double registerTime = 0;
    double tradeCycle = 0;

    // The profitable trades' share of all trades in whole percent, rounded
    // half up, in decimal ("67" for 2 of 3); "0" without trades, and a count
    // that is no number counts as none.
    std::string u_profitShareText() const;

    const nlohmann::ordered_json& profitRankingInfo() const { return profitRankingInfo_; }
    // Stores the entry's object and makes the ranking record from it anew
    // each time; null (or anything but an object) leaves no record.
    void setProfitRankingInfo(const nlohmann::ordered_json& info);
    // The ranking record made at the last setProfitRankingInfo(); none when
    // the answer had no entry.
    const std::optional<PXMStatisticsProfitRankingInfoDTO>& u_profitRankingInfo() const {
        return u_profitRankingInfo_;
    }
    void setU_profitRankingInfo(std::optional<PXMStatisticsProfitRankingInfoDTO> info) {
        u_profitRankingInfo_ = std::move(info);
    }

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

private:
    nlohmann::ordered_json profitRankingInfo_;
    std::optional<PXMStatisticsProfitRankingInfoDTO> u_profitRankingInfo_;
};

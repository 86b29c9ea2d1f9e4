#include "Business/User/Statistics/PXMStatisticsDTO.h"

#include "Extension/NSString+Decimal.h"

namespace {
constexpr const char* kStatisticsRankingKey = "profitRankingInfo";
}

void PXMStatisticsDTO::setProfitRankingInfo(const nlohmann::ordered_json& info) {
    profitRankingInfo_ = info;
    u_profitRankingInfo_ = PXMBaseDTO::modelWithJSON<PXMStatisticsProfitRankingInfoDTO>(info);
}

void PXMStatisticsDTO::describeFields(Fields& fields) {
    fields("closeProfitLoss", closeProfitLoss);
    fields("firstProfitTime", firstProfitTime);
    fields("leverage", leverage);
    fields("openVolume", openVolume);
    fields("profitTradeCount", profitTradeCount);
    fields("tradeCount", tradeCount);
    fields("registerDay", registerDay);
    fields("registerTime", registerTime);
    fields("tradeCycle", tradeCycle);
}

void PXMStatisticsDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // Without the key the entry stays as it was: no record for a fresh answer.
    if (json.contains(kStatisticsRankingKey)) setProfitRankingInfo(json[kStatisticsRankingKey]);
}

std::string PXMStatisticsDTO::u_profitShareText() const {
    // A count that is no number counts as none, so no share is made up from it.
    const Decimal all = decimalOrZero(tradeCount.value_or(""));
    if (all.isZero()) return "0";
    const std::string profitable = decimalOrZero(profitTradeCount.value_or("")).isZero() ? "0" : *profitTradeCount;
    const auto quotient = calculateTwoPriceOperationWithType(PXMPriceOperationType::Divide, profitable, *tradeCount);
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, quotient, ValueText("100"), 0)
        .value_or("0");
}

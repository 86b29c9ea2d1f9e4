#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

#include <algorithm>

unsigned PXMMasterInfoDTO::u_masterType() const {
    if (weekAndMonthMaster) return kMasterTypeBoth;
    if (masterType == "WEEK") return kMasterTypeWeek;
    if (masterType == "MONTH") return kMasterTypeMonth;
    return kMasterTypeNone;
}

std::string PXMMasterInfoDTO::rateText() const {
    if (!lastProfitPercent || !isPlainDecimalText(*lastProfitPercent)) return "0%";
    return *lastProfitPercent + "%";
}

std::string PXMMasterInfoDTO::signedRateText() const {
    const std::string rate = rateText();
    return lastProfitPercent && isAboveZeroDecimalText(*lastProfitPercent) ? "+" + rate : rate;
}

int64_t PXMMasterInfoDTO::shownProfitCount() const { return std::max<int64_t>(0, profitCount); }

int64_t PXMMasterInfoDTO::shownLossCount() const { return std::max<int64_t>(0, lossCount); }

std::string PXMMasterInfoDTO::winRateText() const {
    const Decimal wins = Decimal::fromString(std::to_string(shownProfitCount()));
    const Decimal sum = wins.add(Decimal::fromString(std::to_string(shownLossCount())));
    if (sum.isZero()) return "0.00%";
    return wins.multiply(Decimal::hundred()).divideRounded(sum, 2, Decimal::RoundingMode::Plain).toFixedString(2) + "%";
}

double PXMMasterInfoDTO::winBarRatio() const {
    // In doubles: two counts near the 64-bit limit must not overflow their sum.
    const auto wins = static_cast<double>(shownProfitCount());
    const double sum = wins + static_cast<double>(shownLossCount());
    return sum <= 0 ? 0.5 : wins / sum;
}

void PXMMasterInfoDTO::describeFields(Fields& fields) {
    fields("followFlag", followFlag);
    fields("master", master);
    fields("fansCount", fansCount);
    fields("followPeopleCount", followPeopleCount);
    fields("lastProfitPercent", lastProfitPercent);
    fields("lossProfit", lossProfit);
    fields("masterDays", masterDays);
    fields("nickname", nickname);
    fields("profilePhoto", profilePhoto);
    fields("publishOrderCount", publishOrderCount);
    fields("totalProfit", totalProfit);
    fields("totalTradeCount", totalTradeCount);
    fields("profitCount", profitCount);
    fields("lossCount", lossCount);
    fields("tradeCycle", tradeCycle);
    fields("monthEndTime", monthEndTime);
    fields("monthRanking", monthRanking);
    fields("monthStartTime", monthStartTime);
    fields("mostCategoryName", mostCategoryName);
    fields("volume", volume);
    fields("weekEndTime", weekEndTime);
    fields("weekRanking", weekRanking);
    fields("weekStartTime", weekStartTime);
    fields("masterType", masterType);
    fields("weekAndMonthMaster", weekAndMonthMaster);
    fields("tradeDataFlag", tradeDataFlag);
    fields("userId", userId);
}

void PXMMasterInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    // Older answers name the traded volume "totalVolume"; "volume" wins when both come.
    if (json.contains("volume")) return;
    const auto found = json.find("totalVolume");
    if (found == json.end()) return;
    if (found->is_string()) {
        volume = found->get<std::string>();
    } else if (found->is_number()) {
        volume = found->dump();
    }
}

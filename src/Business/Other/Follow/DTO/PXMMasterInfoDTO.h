#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One master's profile as the server reports it: who he is, whether he holds
// the weekly or monthly master title, his audience, his trading results and
// whether the signed-in user likes him. Amounts, rates and volumes are
// decimal texts; a text the answer leaves out stays absent, and the screens
// showing it fall back on their own defaults.
struct PXMMasterInfoDTO : PXMBaseDTO {
    // The derived master type: no title, weekly, monthly, both.
    static constexpr unsigned kMasterTypeNone = 0;
    static constexpr unsigned kMasterTypeWeek = 1;
    static constexpr unsigned kMasterTypeMonth = 2;
    static constexpr unsigned kMasterTypeBoth = 3;

    bool followFlag = false;  // the signed-in user likes this master
    bool master = false;      // holds master status now
    int64_t fansCount = 0;
    int64_t followPeopleCount = 0;
    std::optional<std::string> lastProfitPercent;  // per cent, without "%", signed
    std::optional<std::string> lossProfit;         // US dollars
    int64_t masterDays = 0;
    std::optional<std::string> nickname;
    std::optional<std::string> profilePhoto;
    int64_t publishOrderCount = 0;
    std::optional<std::string> totalProfit;  // US dollars
    int64_t totalTradeCount = 0;
    int64_t profitCount = 0;
    int64_t lossCount = 0;
    int64_t tradeCycle = 0;  // seconds
    std::optional<std::string> monthEndTime;
    std::optional<std::string> monthRanking;
    std::optional<std::string> monthStartTime;
    std::optional<std::string> mostCategoryName;
    std::optional<std::string> volume;  // lots; "volume", else "totalVolume"
    std::optional<std::string> weekEndTime;
    std::optional<std::string> weekRanking;
    std::optional<std::string> weekStartTime;
    std::optional<std::string> masterType;  // "WEEK" or "MONTH"
    bool weekAndMonthMaster = false;
    bool tradeDataFlag = false;
    std::optional<std::string> userId;

    // Worked out on every read from the title fields, never stored.
    unsigned u_masterType() const;
    // The recent rate as sent with "%" (-3.25%), "0%" when it is missing or no decimal.
    std::string rateText() const;
    // The same with "+" before a rate above zero (+12.5%, -3.2%, 0%).
    std::string signedRateText() const;
    // The counters as shown: a count below zero (or sent as no number) is 0.
    int64_t shownProfitCount() const;
    int64_t shownLossCount() const;
    // Profitable trades over all trades in per cent, in decimal to two places
    // ("33.33%"); "0.00%" without trades.
    std::string winRateText() const;
    // The profitable share of a win/loss bar: 0.5 without trades.
    double winBarRatio() const;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};

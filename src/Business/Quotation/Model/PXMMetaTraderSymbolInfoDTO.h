#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// The trading parameters of one symbol on the broker's trading server: what
// margin, profit, default stop levels and the volume field are computed
// from. Volume limits have a demo variant that applies while the signed-in
// user holds only a demo account; the derived volume values follow the
// account state at the moment they are read. Main thread only.
struct PXMMetaTraderSymbolInfoDTO : PXMBaseDTO {
    std::optional<std::string> u_limitLevelPrice;  // limitLevel × tickSize, set when filled
    std::optional<std::string> commission;
    std::optional<std::string> contractSize;
    std::optional<std::string> initialMarginRate;
    int64_t leverage = 0;
    int64_t limitLevel = 0;  // stop level in ticks
    std::optional<double> maintenanceMarginRate;
    std::optional<std::string> marginAskExchangeRate;
    std::optional<std::string> marginBidExchangeRate;
    std::optional<std::string> marginCurrency;
    std::optional<std::string> maxVolume;
    std::optional<std::string> minVolume;
    double nextCloseTime = 0;
    int64_t nextOpenTime = 0;  // milliseconds since 1970; 0: not given
    std::optional<int64_t> priceScale;  // digits; none when the server left them out
    std::optional<std::string> profitAskExchangeRate;
    std::optional<std::string> profitBidExchangeRate;
    std::optional<std::string> profitCurrency;
    std::optional<std::string> symbolCode;
    std::optional<std::string> tickSize;
    bool tradeOpen = false;
    std::optional<std::string> type;  // margin rule: "FOREX", "CFD_LEVERAGE", "CFD" or the base margin
    int64_t volumeScale = 0;
    std::optional<std::string> volumeInterval;  // presets, decimal texts joined by ","
    std::optional<std::string> demoVolumeInterval;
    std::optional<std::string> volumeSize;  // volume step
    std::optional<std::string> demoVolumeSize;

    // The volume rule in force: the demo fields while the user holds only a
    // demo account and the demo field read is present (an empty one counts).
    std::optional<std::string> u_volumeSize() const;
    std::optional<std::string> u_volumeInterval() const;
    // Under the demo rule the first demo preset is the minimum.
    std::optional<std::string> u_minVolume() const;

    // An exchange-rate quote of the profit currency.
    void syncProfitRateWithAskRate(const std::optional<std::string>& askRate,
                                   const std::optional<std::string>& bidRate);

    // Whether the demo volume rule applies now: signed in, with a demo
    // account and no usable live one.
    static bool demoRuleInForce();

    void describeFields(Fields& fields) override;

protected:
    // Works out u_limitLevelPrice from what arrived.
    void didFinishDecoding() override;
};

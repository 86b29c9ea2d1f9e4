/*
 * Fills a symbol's trading parameters and picks between the normal and the demo volume rule.
 * Decoding binds the fields first and then derives the stop-level distance from them. The volume
 * getters ask for the user's state at each call and store nothing, so a change of account shows at
 * the next read.
 */
#include "Business/Quotation/Model/PXMMetaTraderSymbolInfoDTO.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"

void PXMMetaTraderSymbolInfoDTO::describeFields(Fields& fields) {
    fields("u_limitLevelPrice", u_limitLevelPrice);
    fields("commission", commission);
    fields("contractSize", contractSize);
    fields("initialMarginRate", initialMarginRate);
    fields("leverage", leverage);
    fields("limitLevel", limitLevel);
    fields("maintenanceMarginRate", maintenanceMarginRate);
    fields("marginAskExchangeRate", marginAskExchangeRate);
    fields("marginBidExchangeRate", marginBidExchangeRate);
    fields("marginCurrency", marginCurrency);
    fields("maxVolume", maxVolume);
    fields("minVolume", minVolume);
    fields("nextCloseTime", nextCloseTime);
    fields("nextOpenTime", nextOpenTime);
    fields("priceScale", priceScale);
    fields("profitAskExchangeRate", profitAskExchangeRate);
    fields("profitBidExchangeRate", profitBidExchangeRate);
    fields("profitCurrency", profitCurrency);
    fields("symbolCode", symbolCode);
    fields("tickSize", tickSize);
    fields("tradeOpen", tradeOpen);
    fields("type", type);
    fields("volumeScale", volumeScale);
    fields("volumeInterval", volumeInterval);
    fields("demoVolumeInterval", demoVolumeInterval);
    fields("volumeSize", volumeSize);
    fields("demoVolumeSize", demoVolumeSize);
}

void PXMMetaTraderSymbolInfoDTO::didFinishDecoding() {
    // A limitLevel of 50 with a tickSize of "0.01" gives "0.5". This runs at decoding, so code
    // that changes either factor later must work the product out again.
    u_limitLevelPrice =
        calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, std::to_string(limitLevel), tickSize);
}

bool PXMMetaTraderSymbolInfoDTO::demoRuleInForce() {
    // Login comes first: without a signed-in user the account status is not consulted and the
    // normal rule applies.
    if (!PXMUserManager::sharedManager().isLogin()) return false;
    // A demo account and no live one, not even one under review.
    return PXMMetaTraderACTManager::shardManager().status() == PXMMetaTraderACTManager::kStatusDemoOnly;
}

std::optional<std::string> PXMMetaTraderSymbolInfoDTO::u_volumeSize() const {
    // The field is tested before the account state, so a symbol without a demo value goes straight
    // to the normal one.
    if (demoVolumeSize && demoRuleInForce()) return demoVolumeSize;
    return volumeSize;
}

std::optional<std::string> PXMMetaTraderSymbolInfoDTO::u_volumeInterval() const {
    if (demoVolumeInterval && demoRuleInForce()) return demoVolumeInterval;
    return volumeInterval;
}

std::optional<std::string> PXMMetaTraderSymbolInfoDTO::u_minVolume() const {
    // The choice hangs on the demo presets, as there is no separate demo minimum. "0.1,0.5,1"
    // gives "0.1"; without a comma find returns npos and substr takes the whole text.
    if (demoVolumeInterval && demoRuleInForce()) return demoVolumeInterval->substr(0, demoVolumeInterval->find(','));
    return minVolume;
}

void PXMMetaTraderSymbolInfoDTO::syncProfitRateWithAskRate(const std::optional<std::string>& askRate,
                                                           const std::optional<std::string>& bidRate) {
    // Both sides are replaced even by an absent rate, so a caller with one side must pass the
    // other again. The margin rates are left as they are.
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
}

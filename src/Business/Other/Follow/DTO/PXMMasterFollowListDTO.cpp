#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

#include <optional>

namespace {

constexpr int kFollowRatioScale = 4;
constexpr int kFollowPercentScale = 2;

int64_t followSignOf(const Decimal& value) {
    if (value.isZero()) return 0;
    return value.isNegative() ? -1 : 1;
}

}  // namespace

void PXMMasterFollowListDTO::describeFields(Fields& fields) {
    fields("direction", direction);
    fields("followPeopleCount", followPeopleCount);
    fields("nickname", nickname);
    fields("openPrice", openPrice);
    fields("openTime", openTime);
    fields("orderTime", orderTime);
    fields("lastCloseTime", lastCloseTime);
    fields("profilePhoto", profilePhoto);
    fields("profitPercent", profitPercent);
    fields("sl", sl);
    fields("symbol", symbol);
    fields("tp", tp);
    fields("openVolume", openVolume);
    fields("surplusVolume", surplusVolume);
    fields("followOrderId", followOrderId);
    fields("totalCloseProfit", totalCloseProfit);
    fields("userId", userId);
    fields("openMargin", openMargin);
    fields("profitCurrency", profitCurrency);
    fields("totalBonusProfit", totalBonusProfit);
    fields("alreadyCloseAll", alreadyCloseAll);
    fields("askExchangeRate", askExchangeRate);
    fields("bidExchangeRate", bidExchangeRate);
    fields("storage", storage);
    fields("commission", commission);
    fields("contractSize", contractSize);
    fields("limitLevel", limitLevel);
    fields("tickSize", tickSize);
    fields("askPrice", askPrice);
    fields("bidPrice", bidPrice);
    fields("tradeOpen", tradeOpen);
    fields("nextOpenTime", nextOpenTime);
    fields("master", master);
    fields("currentPrice", currentPrice);
    fields("profit", profit);
}

void PXMMasterFollowListDTO::didFinishDecoding() {
    // Prices and levels read at the symbol's digits, as its quotes do: the
    // tick size tells them (0.01: 193.60, never 193.6).
    const std::optional<int64_t> digits = digitsOfTickSize(tickSize);
    openPrice = pricePaddedToScale(zt_decimalNumberStringWithText(openPrice), digits.value_or(0));
    for (std::string* level : {&sl, &tp}) *level = pricePaddedToScale(*level, digits.value_or(0));
    currentPrice = quotedAtDigits(zt_decimalNumberStringWithText(isBuy() ? bidPrice : askPrice), digits);
    profit = zt_decimalNumberStringWithText(profit);
    profitPercent = zt_decimalNumberStringWithText(profitPercent);
    u_priceChangeRate.clear();
    calcute();
}

void PXMMasterFollowListDTO::syncAsk(const std::string& ask, const std::string& bid) {
    if (alreadyCloseAll) return;
    const std::string closingPrice = quotedAtDigits(isBuy() ? bid : ask, digitsOfTickSize(tickSize));
    if (closingPrice == currentPrice) return;
    const std::optional<Decimal> closing = plainDecimalValue(closingPrice);
    if (!closing) return;
    currentPrice = closingPrice;
    calcute(*closing);
}

void PXMMasterFollowListDTO::syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate) {
    askExchangeRate = askRate;
    bidExchangeRate = bidRate;
    calcute();
}

void PXMMasterFollowListDTO::calcute() { calcute(decimalOrZero(currentPrice)); }

void PXMMasterFollowListDTO::calcute(const Decimal& current) {
    const Decimal opening = openPriceValue_.valueOrZero(openPrice);
    const Decimal change = current.subtract(opening);
    u_priceChange = change.toPlainString();
    u_priceCompareResult = followSignOf(change);
    // The rate is the price's, not the order's: a sell keeps its sign.
    if (!opening.isZero()) {
        const Decimal ratio = change.divideRounded(opening, kFollowRatioScale, Decimal::RoundingMode::Plain);
        const Decimal percent = ratio.isZero() ? Decimal() : ratio.multiply(Decimal::hundred());
        u_priceChangeRate = percent.toFixedString(kFollowPercentScale) + "%";
    }
    // A change beyond the decimal's range is written "NaN", which reads as 0.
    calcutePorfit(current, change.isNaN() ? Decimal() : change);
}

void PXMMasterFollowListDTO::calcutePorfit() { calcutePorfit(decimalOrZero(currentPrice), decimalOrZero(u_priceChange)); }

void PXMMasterFollowListDTO::calcutePorfit(const Decimal& current, const Decimal& change) {
    // Until a live price arrives the current price is 0, and a profit worked
    // from it would be the whole opening price lost: the server's figure stays.
    // A rate that can convert a profit is a decimal text, present.
    const std::optional<Decimal>& askRate = askRateValue_.valueOf(askExchangeRate);
    if (direction.empty() || !askRate || current.isZero()) return;
    const Decimal signedChange = isBuy() ? change : Decimal().subtract(change);
    const bool loss = signedChange.isNegative() && !signedChange.isZero();
    const std::optional<Decimal>& rate = loss ? askRate : bidRateValue_.valueOf(bidExchangeRate);
    // A gain without a rate to convert it is not a gain of nothing.
    if (!rate) return;
    const Decimal gross = signedChange.multiply(volumeValue_.valueOrZero(volume()))
                              .multiply(contractSizeValue_.valueOrZero(contractSize))
                              .multiply(*rate);
    const Decimal withoutStorage = gross.subtract(commissionValue_.valueOrZero(commission));
    u_profitWithOutStorage = withoutStorage.toPlainString();
    profit = withoutStorage.add(storageValue_.valueOrZero(storage)).toPlainString();
}

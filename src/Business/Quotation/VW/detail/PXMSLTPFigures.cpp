/*
 * Works out a limit row's figures from decimal strings. Opening and closing price are the base:
 * the closing price leads to the allowed range, the opening price to the profit and, in reverse,
 * to the target price. heldTarget() joins the two by moving a target into the range and working
 * out the profit again there. No method changes the struct, so the order of calls does not matter.
 */
#include "Business/Quotation/VW/detail/PXMSLTPFigures.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"

#include <algorithm>

namespace {

bool isNumber(const std::optional<std::string>& text) {
    return text && !text->empty() && !Decimal::fromString(*text).isNaN();
}

Decimal valueOf(const std::optional<std::string>& text) {
    return isNumber(text) ? Decimal::fromString(*text) : Decimal();
}

// An operation without a result counts as "0", so steps can be chained without a check after each.
std::string operate(PXMPriceOperationType type, const std::optional<std::string>& one,
                    const std::optional<std::string>& two) {
    return calculateTwoPriceOperationWithType(type, one, two).value_or("0");
}

// Adding 0 leaves the value alone; the operation is used for its places argument.
std::string scaled(const std::string& value, int64_t places) {
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, value, "0", static_cast<int16_t>(places))
        .value_or("0");
}

}  // namespace

// closingPrice() and openingPrice() dereference pendingPrice on the strength of this, so it must
// stay false when there is none.
bool PXMSLTPFigures::usesPendingPrice() const {
    const Decimal pending = valueOf(pendingPrice);
    return isPending && !pending.isZero() && !pending.isNegative();
}

std::string PXMSLTPFigures::closingPrice() const {
    if (usesPendingPrice()) return *pendingPrice;
    return (side == PXMMarketUtil::kSideBuy ? bid : ask).value_or("");
}

std::string PXMSLTPFigures::openingPrice() const {
    if (usesPendingPrice()) return *pendingPrice;
    return (side == PXMMarketUtil::kSideBuy ? ask : bid).value_or("");
}

// A negative scale counts as 0, which also keeps the count of zeros from going below 0.
std::string PXMSLTPFigures::lowestPrice() const {
    const int64_t places = std::max<int64_t>(priceScale, 0);
    return places == 0 ? "1" : "0." + std::string(static_cast<std::size_t>(places - 1), '0') + "1";
}

std::string PXMSLTPFigures::atLeastLowest(const std::string& price) const {
    const std::string lowest = lowestPrice();
    return PXMMarketUtil::compare(price, lowest) < 0 ? lowest : price;
}

PXMSLTPFigures::Range PXMSLTPFigures::allowedRange() const {
    Range range;
    // True for a BUY's take profit and a SELL's stop loss. For a BUY with bid 1.1000 and level
    // 0.0050, take profit is >= 1.1050 and stop loss <= 1.0950.
    range.atLeast = (side == PXMMarketUtil::kSideBuy) == isTakeProfit;
    const auto type = range.atLeast ? PXMPriceOperationType::Add : PXMPriceOperationType::Subtract;
    range.limit = atLeastLowest(scaled(operate(type, closingPrice(), limitLevel), priceScale));
    return range;
}

std::optional<std::string> PXMSLTPFigures::expectedProfit() const {
    if (isPending && !usesPendingPrice()) return std::nullopt;
    if (!isNumber(settingValue) || !isNumber(lots) || !isNumber(contractSize) || !isNumber(rate)) return std::nullopt;
    // Signed so that a gain is positive: a SELL opened at 1.1000 and set to 1.0950 gives 0.0050.
    const std::string change = side == PXMMarketUtil::kSideBuy
                                   ? operate(PXMPriceOperationType::Subtract, settingValue, openingPrice())
                                   : operate(PXMPriceOperationType::Subtract, openingPrice(), settingValue);
    return PXMMarketUtil::profitWithPriceChange(change, lots, contractSize, rate);
}

std::optional<std::string> PXMSLTPFigures::targetPrice(const std::optional<std::string>& amount) const {
    const std::string perPoint =
        operate(PXMPriceOperationType::Multiply, operate(PXMPriceOperationType::Multiply, lots, contractSize), rate);
    // Tested before the next step, which would otherwise divide by 0. With 1 lot of 100000 at rate
    // 1, an amount of 50 is a change of 0.0005: from 1.1002 a BUY reaches 1.1007.
    if (!isNumber(rate) || Decimal::fromString(perPoint).isZero()) return std::nullopt;
    const std::string change = PXMMarketUtil::priceChangeWithProfit(amount, lots, contractSize, rate);
    const auto type = side == PXMMarketUtil::kSideBuy ? PXMPriceOperationType::Add : PXMPriceOperationType::Subtract;
    return scaled(operate(type, openingPrice(), change), priceScale);
}

std::optional<PXMSLTPFigures::AmountTarget> PXMSLTPFigures::heldTarget(
    const std::optional<std::string>& amount) const {
    const auto target = targetPrice(amount);
    if (!target) return std::nullopt;
    // A level inside the market's limit is refused by the broker, or, were
    // it taken, closes the position at once.
    const Range range = allowedRange();
    std::string held = *target;
    if (range.atLeast ? PXMMarketUtil::compare(held, range.limit) < 0 : PXMMarketUtil::compare(held, range.limit) > 0) {
        held = scaled(range.limit, priceScale);
    }
    held = atLeastLowest(held);
    // An unmoved price returns the amount as given. Working it out again from the rounded price
    // could show another figure than the one typed.
    if (held == *target) return AmountTarget{held, amount};
    // The profit is taken on a copy, leaving this struct's own settingValue as it was. In the BUY
    // example above, a target of 1.1007 with limit 1.1050 is held there and makes 0.0048 × 100000
    // = 480.
    PXMSLTPFigures atHeld = *this;
    atHeld.settingValue = held;
    return AmountTarget{held, atHeld.expectedProfit()};
}

std::optional<std::string> PXMSLTPFigures::profitRatePercent(const std::optional<std::string>& amount) const {
    // The margin is tested before it divides; a loss gives a negative rate, such as -25 on 200 for
    // -12.50.
    if (!isNumber(amount) || !isNumber(margin) || valueOf(margin).isZero()) return std::nullopt;
    const std::string ratio = operate(PXMPriceOperationType::Divide, amount, margin);
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, ratio, "100", 2);
}

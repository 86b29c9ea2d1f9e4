/*
 * Works out a channel's withdrawal fee and the words that explain it. Reading a record first drops
 * fee parts that are no plain decimals, so the later steps can take a present part as a number.
 * calculateFee and feeCaption both build on ruleFee and then weigh the minimum against it, so a
 * change to one must be matched in the other.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutFeeInfoDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Util/Quotation/PXMMarketUtil.h"

namespace {

constexpr const char* kFeeInfoPercent = "0.01";
constexpr const char* kFeeInfoPartsJoint = " + ";

void dropFeePartUnlessDecimal(std::optional<std::string>& value) {
    if (value && !isPlainDecimalText(*value)) value.reset();
}

}  // namespace

std::string PXMCashOutFeeInfoDTO::calculateFee(const std::optional<std::string>& amount) const {
    // Tested before the free channel, so a free channel also shows "--" until there is an amount.
    if (!amount || decimalOrZero(*amount).isZero()) return kNoFee;
    if (freeOfCharge) return "0";
    const std::string computed = ruleFee(amount);
    if (!minFee) return PXMMarketUtil::compare(computed, "0") > 0 ? computed : "0";
    // With rate 1.5, fixed part 2 and amount 100 the rule gives 100 x 0.015 + 2 = 3.5: a minimum
    // of 5 returns "5", a minimum of 3 returns the 3.5.
    return PXMMarketUtil::compare(*minFee, computed) >= 0 ? *minFee : computed;
}

std::string PXMCashOutFeeInfoDTO::ruleFee(const std::optional<std::string>& amount) const {
    using Op = PXMPriceOperationType;
    // The percent becomes a factor by multiplying with 0.01 as decimal text, so 1.5 turns into
    // 0.015 without binary rounding.
    const auto rate = calculateTwoPriceOperationWithType(Op::Multiply, feeRate, std::string(kFeeInfoPercent));
    const auto part = calculateTwoPriceOperationWithType(Op::Multiply, rate, amount);
    return calculateTwoPriceOperationWithType(Op::Add, part, fee).value_or("0");
}

std::optional<std::string> PXMCashOutFeeInfoDTO::u_feeRate() const {
    if (freeOfCharge) return std::string("0");
    return feeRate;
}

std::string PXMCashOutFeeInfoDTO::feeCaption(const std::optional<std::string>& amount) const {
    // Strictly above, while calculateFee also takes the minimum on a tie: there the amount is the
    // same either way, and the caption keeps naming the parts.
    const bool minimumTaken = !freeOfCharge && minFee && amount && !decimalOrZero(*amount).isZero() &&
                              PXMMarketUtil::compare(*minFee, ruleFee(amount)) > 0;
    if (minimumTaken) return BundleEx::localized("WithDraw_MinimumFee");
    return BundleEx::localized("Remit_Fee") + " " + ruleParts();
}

std::string PXMCashOutFeeInfoDTO::ruleParts() const {
    const auto rate = u_feeRate();
    // A free channel has the rate "0" here and skips the fixed part below, so it ends as "0%". A
    // rate of 0 with a fixed part shows the fixed part alone, with no joint before it.
    std::string parts = rate && isAboveZeroDecimalText(*rate) ? *rate + "%" : "";
    if (!freeOfCharge && fee && isAboveZeroDecimalText(*fee)) {
        parts += (parts.empty() ? "" : kFeeInfoPartsJoint) + PXMMarketUtil::currencyString(fee);
    }
    return parts.empty() ? "0%" : parts;
}

void PXMCashOutFeeInfoDTO::describeFields(Fields& fields) {
    fields("fee", fee);
    fields("feeRate", feeRate);
    fields("freeOfCharge", freeOfCharge);
    fields("minFee", minFee);
}

// Needs the fields filled already: it checks the stored texts and does not look at the JSON.
void PXMCashOutFeeInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) {
    dropFeePartUnlessDecimal(fee);
    dropFeePartUnlessDecimal(feeRate);
    dropFeePartUnlessDecimal(minFee);
}

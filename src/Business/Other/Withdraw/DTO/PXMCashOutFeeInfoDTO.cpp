#include "Business/Other/Withdraw/DTO/PXMCashOutFeeInfoDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"

namespace {

constexpr const char* kFeeInfoPercent = "0.01";

void dropFeePartUnlessDecimal(std::optional<std::string>& value) {
    if (value && !isPlainDecimalText(*value)) value.reset();
}

}  // namespace

std::string PXMCashOutFeeInfoDTO::calculateFee(const std::optional<std::string>& amount) const {
    if (!amount || decimalOrZero(*amount).isZero()) return kNoFee;
    if (freeOfCharge) return "0";
    using Op = PXMPriceOperationType;
    const auto rate = calculateTwoPriceOperationWithType(Op::Multiply, feeRate, std::string(kFeeInfoPercent));
    const auto part = calculateTwoPriceOperationWithType(Op::Multiply, rate, amount);
    const std::string computed = calculateTwoPriceOperationWithType(Op::Add, part, fee).value_or("0");
    if (!minFee) return PXMMarketUtil::compare(computed, "0") > 0 ? computed : "0";
    return PXMMarketUtil::compare(*minFee, computed) >= 0 ? *minFee : computed;
}

std::optional<std::string> PXMCashOutFeeInfoDTO::u_feeRate() const {
    if (freeOfCharge) return std::string("0");
    return feeRate;
}

void PXMCashOutFeeInfoDTO::describeFields(Fields& fields) {
    fields("fee", fee);
    fields("feeRate", feeRate);
    fields("freeOfCharge", freeOfCharge);
    fields("minFee", minFee);
}

void PXMCashOutFeeInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) {
    dropFeePartUnlessDecimal(fee);
    dropFeePartUnlessDecimal(feeRate);
    dropFeePartUnlessDecimal(minFee);
}

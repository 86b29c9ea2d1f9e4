/*
 * Computes how much bonus a withdrawal costs and puts that figure into the texts that warn about
 * it. Both public text methods go through withLoss, which takes the figure from lossAmount.
 * Reading a record drops limits, risk amount and factor that are no plain decimals, so the
 * calculation meets either a decimal or nothing.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutPageInfoDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"

namespace {

void pageInfoDropUnlessDecimal(std::optional<std::string>& value) {
    if (value && !isPlainDecimalText(*value)) value.reset();
}

// The placeholder must not be empty, or the search would match at every position and never end.
std::string pageInfoReplacedAll(std::string text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that held the placeholder itself
    // would not be replaced again and again.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

std::optional<std::string> PXMCashOutPageInfoDTO::lossAmount(const std::optional<std::string>& amount) const {
    const auto product = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, amount, bonusLossFactor);
    // With factor 0.1 and risk amount 30, an amount of 200 gives 20, which is below 30 and is
    // returned. An amount of 400 gives 40 and is capped at 30.
    if (PXMMarketUtil::compare(product, riskAmount) < 0) return product;
    return riskAmount;
}

std::optional<std::string> PXMCashOutPageInfoDTO::withLoss(const std::optional<std::string>& text,
                                                           const std::optional<std::string>& amount) const {
    if (!text) return std::nullopt;
    // Without a loss the placeholder is replaced by nothing, so the raw "{amount}" does not reach
    // the user.
    return pageInfoReplacedAll(*text, kAmountPlaceholder, lossAmount(amount).value_or(""));
}

std::optional<std::string> PXMCashOutPageInfoDTO::handledBonusLossDesc(const std::optional<std::string>& amount) const {
    return withLoss(bonusLossDesc, amount);
}

std::optional<std::string> PXMCashOutPageInfoDTO::handledBonusLossClosePositionDescWithAmount(
    const std::optional<std::string>& amount) const {
    return withLoss(bonusLossClosePositionDesc, amount);
}

void PXMCashOutPageInfoDTO::describeFields(Fields& fields) {
    fields("bottomLimit", bottomLimit);
    fields("topLimit", topLimit);
    fields("riskAmount", riskAmount);
    fields("riskAmountDescTitle", riskAmountDescTitle);
    fields("riskAmountDescContent", riskAmountDescContent);
    fields("withdrawAmountDesc", withdrawAmountDesc);
    fields("extraPrompt", extraPrompt);
    fields("cashBonusUseRuleTips", cashBonusUseRuleTips);
    fields("bonusLossFactor", bonusLossFactor);
    fields("bonusLossReason", bonusLossReason);
    fields("bonusLossDesc", bonusLossDesc);
    fields("bonusLossClosePositionDesc", bonusLossClosePositionDesc);
    fields("fee", fee);
}

// Covers just the four values used as numbers; fee and the texts stay as received.
void PXMCashOutPageInfoDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json&) {
    pageInfoDropUnlessDecimal(bottomLimit);
    pageInfoDropUnlessDecimal(topLimit);
    pageInfoDropUnlessDecimal(riskAmount);
    pageInfoDropUnlessDecimal(bonusLossFactor);
}

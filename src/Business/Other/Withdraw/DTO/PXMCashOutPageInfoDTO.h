#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// The amount page's settings for the current trading account and one
// channel: the limits, the bonus amount at risk and the texts around them.
// Limits, the risk amount and the loss factor that are no plain decimals
// are dropped when the record is read, so they count as absent.
struct PXMCashOutPageInfoDTO : PXMBaseDTO {
    static constexpr const char* kAmountPlaceholder = "{amount}";

    std::optional<std::string> bottomLimit;
    std::optional<std::string> topLimit;
    std::optional<std::string> riskAmount;  // bonus held back in this account
    std::optional<std::string> riskAmountDescTitle;
    std::optional<std::string> riskAmountDescContent;
    std::optional<std::string> withdrawAmountDesc;
    std::optional<std::string> extraPrompt;           // the withdrawal rules
    std::optional<std::string> cashBonusUseRuleTips;  // the cash-bonus rules; none: no notice
    std::optional<std::string> bonusLossFactor;       // share of the amount lost from the bonus
    std::optional<std::string> bonusLossReason;
    std::optional<std::string> bonusLossDesc;  // holds "{amount}"
    std::optional<std::string> bonusLossClosePositionDesc;
    std::optional<std::string> fee;

    // The bonus lost by withdrawing amount: the smaller of amount x factor
    // and the risk amount, in exact decimals; on a tie the risk amount's own
    // text. Nothing when the risk amount is absent and the product is not below it.
    std::optional<std::string> lossAmount(const std::optional<std::string>& amount) const;
    // The texts with every "{amount}" replaced by that loss (empty when there
    // is none); nothing when the text itself is absent.
    std::optional<std::string> handledBonusLossDesc(const std::optional<std::string>& amount) const;
    std::optional<std::string> handledBonusLossClosePositionDescWithAmount(
        const std::optional<std::string>& amount) const;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

private:
    std::optional<std::string> withLoss(const std::optional<std::string>& text,
                                        const std::optional<std::string>& amount) const;
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// A channel's fee rule: a rate in percent of the amount plus a fixed part,
// never below the minimum, or no fee at all. Fee parts that are no plain
// decimals are dropped when the record is read, so they count as absent.
struct PXMCashOutFeeInfoDTO : PXMBaseDTO {
    static constexpr const char* kNoFee = "--";

    std::optional<std::string> fee;      // fixed part, US dollars
    std::optional<std::string> feeRate;  // percent: 1.5 is 1.5 %
    bool freeOfCharge = false;
    std::optional<std::string> minFee;

    // The fee of an amount in exact decimals, unrounded and without a
    // symbol: "--" for no amount (absent, empty or worth 0), "0" for a free
    // channel, else rate x amount / 100 + fixed part, or the minimum's own
    // text when the minimum is not below that. A fee of 0 or less with no
    // minimum is "0".
    std::string calculateFee(const std::optional<std::string>& amount) const;
    // The rate to show: "0" for a free channel, else the rate as received.
    std::optional<std::string> u_feeRate() const;
    // What the fee of the amount is made of, in words shown under it: the
    // minimum's own words where the minimum is above what rate and fixed
    // part come to, else "Fee" and the parts above 0 joined by " + "
    // ("Fee 1.5% + $2.00"), or a rate of 0% when there are none.
    std::string feeCaption(const std::optional<std::string>& amount) const;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

private:
    // rate x amount / 100 + fixed part, unrounded.
    std::string ruleFee(const std::optional<std::string>& amount) const;
    std::string ruleParts() const;
};

#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// A deposit order that the server opens before the customer pays: a bank
// transfer or a USDT transfer. Amounts are decimal texts; times are epoch
// milliseconds and durations milliseconds. The status code is worked out
// from "remittanceStatus" when the record is read from the server and then
// kept as it is, through copies and archives alike.
struct PXMBaseRemitDTO : PXMBaseDTO {
    std::optional<std::string> actualMoney;     // received, in currencyType
    std::optional<std::string> actualRecharge;  // credited, in USD
    double createTime = 0;
    std::optional<std::string> currencyType;
    std::optional<std::string> exchangeRate;
    std::optional<std::string> handingFee;      // USD
    std::optional<std::string> handingFeeRate;  // percent, without the sign
    int64_t idField = 0;                        // "idField", else "id"
    int64_t mtId = 0;
    std::optional<std::string> orderMoney;     // to transfer, in currencyType
    std::optional<std::string> orderNo;        // the funding system's number
    std::optional<std::string> orderRecharge;  // USD, before the fee
    std::optional<std::string> pictureVoucher;
    std::optional<std::string> remark;
    std::optional<std::string> remittanceNo;
    std::optional<std::string> remittanceStatus;
    std::optional<std::string> remittanceStatusName;
    std::optional<std::string> userId;
    std::optional<std::string> userRemark;
    nlohmann::ordered_json receiptInfo;  // [{"fieldName", "fieldValue"}] as sent
    double remainingTime = 0;            // ms left to pay when the answer came
    int64_t u_remitStatus = 0;           // the funding order status code
    // When the record came from the server, on the main loop's monotonic
    // clock: remainingTime counts from then. Not archived, as a stored record
    // comes back in another run.
    int64_t u_arrivedMs = 0;

    // The amounts to show: the actual ones once the order succeeded.
    const std::optional<std::string>& u_orderMoney() const;
    const std::optional<std::string>& u_orderRecharge() const;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};

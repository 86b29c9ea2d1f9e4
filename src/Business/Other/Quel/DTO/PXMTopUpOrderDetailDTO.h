#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One deposit order, as the progress screen reads it. Money is decimal text
// in US dollars unless said otherwise.
struct PXMTopUpOrderDetailDTO : PXMBaseDTO {
    int64_t idField = 0;  // "idField", else "id"
    std::optional<std::string> orderNo;
    std::optional<std::string> orderStatus;
    std::optional<std::string> orderRecharge;
    std::optional<std::string> handingFee;
    std::optional<std::string> handingFeeRate;  // percent
    std::optional<std::string> paymentMoney;    // in currencyType
    std::optional<std::string> currencyType;
    int64_t expectReceiptTime = 0;  // minutes
    std::optional<std::string> failReason;
    std::optional<std::string> orderMoney;

    void describeFields(Fields& fields) override;
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

    // A fixed sample order, for previews of the progress cells.
    static PXMTopUpOrderDetailDTO test();
};

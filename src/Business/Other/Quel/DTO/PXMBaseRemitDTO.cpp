#include "Business/Other/Quel/DTO/PXMBaseRemitDTO.h"

#include "Business/Other/Quel/DTO/PXMIdFieldKey.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "core/Clock.h"
#include "core/RunLoop.h"

const std::optional<std::string>& PXMBaseRemitDTO::u_orderMoney() const {
    return u_remitStatus == PXMTopUpHelper::kStatusSuccess ? actualMoney : orderMoney;
}

const std::optional<std::string>& PXMBaseRemitDTO::u_orderRecharge() const {
    return u_remitStatus == PXMTopUpHelper::kStatusSuccess ? actualRecharge : orderRecharge;
}

void PXMBaseRemitDTO::describeFields(Fields& fields) {
    fields("actualMoney", actualMoney);
    fields("actualRecharge", actualRecharge);
    fields("createTime", createTime);
    fields("currencyType", currencyType);
    fields("exchangeRate", exchangeRate);
    fields("handingFee", handingFee);
    fields("handingFeeRate", handingFeeRate);
    fields("idField", idField);
    fields("mtId", mtId);
    fields("orderMoney", orderMoney);
    fields("orderNo", orderNo);
    fields("orderRecharge", orderRecharge);
    fields("pictureVoucher", pictureVoucher);
    fields("remark", remark);
    fields("remittanceNo", remittanceNo);
    fields("remittanceStatus", remittanceStatus);
    fields("remittanceStatusName", remittanceStatusName);
    fields("userId", userId);
    fields("userRemark", userRemark);
    fields("receiptInfo", receiptInfo);
    fields("remainingTime", remainingTime);
    fields("u_remitStatus", u_remitStatus);
}

void PXMBaseRemitDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    readIdWhenNoIdField(json, idField);
    u_remitStatus = PXMTopUpHelper::quelOrderStatusWithStatuString(remittanceStatus);
    u_arrivedMs = core::RunLoop::main().clock().monotonicMs();
}

#include "Business/Other/Quel/DTO/PXMTopUpOrderDetailDTO.h"

#include <cstdlib>

void PXMTopUpOrderDetailDTO::describeFields(Fields& fields) {
    fields("idField", idField);
    fields("orderNo", orderNo);
    fields("orderStatus", orderStatus);
    fields("orderRecharge", orderRecharge);
    fields("handingFee", handingFee);
    fields("handingFeeRate", handingFeeRate);
    fields("paymentMoney", paymentMoney);
    fields("currencyType", currencyType);
    fields("expectReceiptTime", expectReceiptTime);
    fields("failReason", failReason);
    fields("orderMoney", orderMoney);
}

void PXMTopUpOrderDetailDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    if (json.contains("idField")) return;
    const auto found = json.find("id");
    if (found == json.end()) return;
    if (found->is_number_integer()) idField = found->get<int64_t>();
    else if (found->is_number()) idField = static_cast<int64_t>(found->get<double>());
    else if (found->is_string()) idField = std::strtoll(found->get<std::string>().c_str(), nullptr, 10);
}

PXMTopUpOrderDetailDTO PXMTopUpOrderDetailDTO::test() {
    PXMTopUpOrderDetailDTO order;
    order.idField = 1;
    order.orderNo = "D202612180001";
    order.orderStatus = "ORDER";
    order.orderRecharge = "100";
    order.handingFee = "2";
    order.handingFeeRate = "2";
    order.paymentMoney = "153000";
    order.currencyType = "NGN";
    order.expectReceiptTime = 90;
    return order;
}

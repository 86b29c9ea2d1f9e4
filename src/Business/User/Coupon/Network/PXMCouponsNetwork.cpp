#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"

#include "Business/Trade/Network/PXMMetaTraderBaseNetwork.h"

PXMCouponsNetwork::Task PXMCouponsNetwork::getRedPackageCanReceive(Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/redpackage/canReceive"), nlohmann::ordered_json::object(),
                              PXMNetGET, ModelClass(), std::move(completion));
}

PXMCouponsNetwork::Task PXMCouponsNetwork::getOpenPositionRedpackageWithModelClass(const ModelClass& modelClass,
                                                                                    Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/redpackage/openPosition"), PXMMetaTraderBaseNetwork::mt_parms(nlohmann::ordered_json::object()),
                              PXMNetGET, modelClass, std::move(completion));
}

PXMCouponsNetwork::Task PXMCouponsNetwork::getRedPacketWithId(const std::string& redPackageId, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/redpackage/get"), nlohmann::ordered_json{{"id", redPackageId}}, PXMNetPOST, ModelClass(),
                              std::move(completion));
}

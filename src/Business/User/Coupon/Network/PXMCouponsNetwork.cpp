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

const char* PXMCouponsNetwork::couponsPathForType(int64_t type) {
    return type == kListAvailable ? "/redpackage/available" : "/redpackage/archive";
}

PXMCouponsNetwork::Task PXMCouponsNetwork::requestCouponsWithType(int64_t type, int64_t pageNo, int64_t pageSize,
                                                                  const ModelClass& modelClass,
                                                                  Completion completionBlock) {
    return requestDataFromUrl(urlWithSuffixPath(couponsPathForType(type)),
                              nlohmann::ordered_json{{"pageNum", pageNo}, {"pageSize", pageSize}}, PXMNetGET, modelClass,
                              std::move(completionBlock));
}

PXMCouponsNetwork::Task PXMCouponsNetwork::getRedPackDetailWithId(const std::string& redPackageId,
                                                                  const ModelClass& modelClass,
                                                                  Completion completionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/redpackage/detail"), nlohmann::ordered_json{{"id", redPackageId}},
                              PXMNetGET, modelClass, std::move(completionBlock));
}

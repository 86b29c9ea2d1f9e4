#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"

PXMCouponsNetwork::Task PXMCouponsNetwork::getRedPackageCanReceive(Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/redpackage/canReceive"), nlohmann::ordered_json::object(),
                              PXMNetGET, ModelClass(), std::move(completion));
}

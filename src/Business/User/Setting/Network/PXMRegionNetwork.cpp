#include "Business/User/Setting/Network/PXMRegionNetwork.h"

PXMRegionNetwork::Task PXMRegionNetwork::getUserRegionWithModelClass(const ModelClass& modelClass,
                                                                     Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/user/region"), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(completion));
}

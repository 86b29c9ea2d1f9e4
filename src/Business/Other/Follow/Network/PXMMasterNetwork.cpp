#include "Business/Other/Follow/Network/PXMMasterNetwork.h"

PXMMasterNetwork::Task PXMMasterNetwork::geniusInfoMineWithModelClass(const ModelClass& modelClass,
                                                                      Completion completionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/follow/master/mine"), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(completionBlock));
}

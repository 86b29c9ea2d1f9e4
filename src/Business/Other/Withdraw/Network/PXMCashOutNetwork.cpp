#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"

PXMCashOutNetwork::Task PXMCashOutNetwork::withdrawChannelWithModelClass(const ModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/pay/withdraw/common/channel"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

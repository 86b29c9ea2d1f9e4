#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"

PXMUserAgentNetwork::Task PXMUserAgentNetwork::getAgentInfoModelClass(const ModelClass& modelClass,
                                                                      Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/crm/agent/info"), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(onCompletionBlock));
}

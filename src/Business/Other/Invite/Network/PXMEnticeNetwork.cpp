#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"

PXMEnticeNetwork::Task PXMEnticeNetwork::getInviterDataWithModelClass(const ModelClass& modelClass,
                                                                      Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/activity/invite/inviterData"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

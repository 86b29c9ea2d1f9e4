#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"

PXMCorrespondenceNetwork::Task PXMCorrespondenceNetwork::checkHasUnReadMessageWithModelClass(
    const ModelClass& modelClass, Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/front/message/unread"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

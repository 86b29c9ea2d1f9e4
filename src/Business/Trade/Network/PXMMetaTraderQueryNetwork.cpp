#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"

#include <utility>

PXMMetaTraderQueryNetwork::Task PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass(
    const ModelClass& modelClass, Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/trade/query/holdPositionRealtime/list"),
                              mt_parms(nlohmann::ordered_json::object()), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"

PXMUserBonusNetwork::Task PXMUserBonusNetwork::getBonusInfoWithModelClass(const ModelClass& modelClass,
                                                                          Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/activity/bonus/bonusInfo"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

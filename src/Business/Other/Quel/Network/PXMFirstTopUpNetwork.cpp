/*
 * Sends one GET without parameters for the user's deposit offer and hands the caller's model class
 * and completion to the shared request call.
 */
#include "Business/Other/Quel/Network/PXMFirstTopUpNetwork.h"

PXMFirstTopUpNetwork::Task PXMFirstTopUpNetwork::getActivityDepositInfoWithModelClass(const ModelClass& modelClass,
                                                                                     Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/activity/deposit/info"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(onCompletionBlock));
}

/*
 * Sends one GET request, with the account parameters added to an otherwise empty object, and
 * passes the caller's model class and completion on to the shared request code.
 */
#include "Business/User/Statistics/PXMStatisticsNetwork.h"

#include <utility>

PXMStatisticsNetwork::Task PXMStatisticsNetwork::getStatisticsWithModelClass(const ModelClass& modelClass,
                                                                            Completion onCompletionBlock) {
    return requestDataFromUrl(urlWithSuffixPath("/trade/query/statistic"),
                              assembleAccountWithParms(nlohmann::ordered_json::object()), PXMNetGET, modelClass,
                              std::move(onCompletionBlock));
}

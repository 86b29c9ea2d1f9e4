#include "Business/Quotation/Network/PXMTrackingNetwork.h"

#include <utility>

PXMTrackingNetwork::Task PXMTrackingNetwork::getAIListWithType(const std::string& type, const std::string& category,
                                                               const ModelClass& modelClass, Completion completion) {
    nlohmann::ordered_json parameters = {{"type", type}};
    if (!category.empty()) parameters["category"] = category;
    return requestDataFromUrl(urlWithSuffixPath(kListPath), assembleAccountWithParms(parameters), PXMNetGET,
                              modelClass, std::move(completion));
}

PXMTrackingNetwork::Task PXMTrackingNetwork::getmarketFluctuationListWithPageNo(int64_t pageNo, int64_t pageSize,
                                                                                const ModelClass& modelClass,
                                                                                Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath(kFluctuationListPath),
                              assembleAccountWithParms({{"pageNo", pageNo}, {"pageSize", pageSize}}), PXMNetGET,
                              modelClass, std::move(completion));
}

PXMTrackingNetwork::Task PXMTrackingNetwork::getCategoryListWithModelClass(const ModelClass& modelClass,
                                                                           Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath(kCategoryListPath), nlohmann::ordered_json::object(), PXMNetGET,
                              modelClass, std::move(completion));
}

#include "Business/Quotation/Network/PXMEIntelligenceNetwork.h"

#include <utility>

namespace {

constexpr const char* kHotTradePath = "/market/tradeIntelligence";

}  // namespace

PXMEIntelligenceNetwork::Task PXMEIntelligenceNetwork::getHotTradeWithModelClass(const ModelClass& modelClass,
                                                                                 bool openTradeSentiment,
                                                                                 Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath(kHotTradePath),
                              assembleAccountWithParms({{"openTradeSentiment", openTradeSentiment}}), PXMNetGET,
                              modelClass, std::move(completion));
}

PXMEIntelligenceNetwork::Task PXMEIntelligenceNetwork::getHotTradeWithModelClass(
    const ModelClass& modelClass, const std::string& categoryCode, bool openTradeSentiment, int64_t pageNo,
    int64_t pageSize, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath(kHotTradePath),
                              assembleAccountWithParms({{"openTradeSentiment", openTradeSentiment},
                                                        {"categoryCode", categoryCode},
                                                        {"pageNo", pageNo},
                                                        {"pageSize", pageSize}}),
                              PXMNetGET, modelClass, std::move(completion));
}

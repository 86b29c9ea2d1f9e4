#include "Business/Quotation/Network/PXMMarketNetwork.h"

#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Util/Quotation/PXMMarketUtil.h"

#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

PXMMarketNetwork::Task get(std::string_view path, const Json& parms, const PXMMarketNetwork::ModelClass& modelClass,
                           PXMMarketNetwork::Completion completion) {
    return PXMMarketNetwork::requestDataFromUrl(PXMMarketNetwork::urlWithSuffixPath(path), parms, PXMNetGET,
                                                modelClass, std::move(completion));
}

PXMMarketNetwork::Task getWithAccount(std::string_view path, const Json& parms,
                                      const PXMMarketNetwork::ModelClass& modelClass,
                                      PXMMarketNetwork::Completion completion) {
    return get(path, PXMMarketUtil::assembleAccountWithParms(parms), modelClass, std::move(completion));
}

}  // namespace

int64_t PXMMarketNetwork::openTimeSharingDiagram() {
    return PXMMarketPreferencesManager::shared().needsTimeSharingDiagram() ? 1 : 0;
}

PXMMarketNetwork::Task PXMMarketNetwork::getMarketSymbolIndustryWithModelClass(const ModelClass& modelClass,
                                                                              Completion completion) {
    return get("/market/symbol/industry", Json::object(), modelClass, std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getMarketSymbolNewDetailWithModelClass(const ModelClass& modelClass,
                                                                               const std::string& symbolCode,
                                                                               Completion completion) {
    return getWithAccount("/market/symbol/newDetail", {{"symbolCode", symbolCode}}, modelClass,
                          std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getAllCategorySymbolListWithModelClass(const ModelClass& modelClass,
                                                                               Completion completion) {
    return getWithAccount("/symbol/category/list", Json::object(), modelClass, std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getSymbolListWithCategoryCode(
    const std::string& categoryCode, const std::optional<std::string>& symbolCode,
    const std::optional<std::string>& industryCode, const std::optional<std::string>& orderByFiled, int64_t pageNo,
    int64_t pageSize, const ModelClass& modelClass, Completion completion) {
    Json parms = {{"categoryCode", categoryCode},
                  {"openTimeSharingDiagram", openTimeSharingDiagram()},
                  {"pageNo", std::to_string(pageNo)},
                  {"pageSize", std::to_string(pageSize)}};
    if (symbolCode) parms["symbolCode"] = *symbolCode;
    if (industryCode && !industryCode->empty()) parms["industryCode"] = *industryCode;
    if (orderByFiled && !orderByFiled->empty()) parms["orderByFiled"] = *orderByFiled;
    return getWithAccount("/market/symbol/page", parms, modelClass, std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getSymbolInfoWithSymbolCode(const std::optional<std::string>& symbolCode,
                                                                    const ModelClass& modelClass,
                                                                    Completion completion) {
    return getWithAccount("/symbol/symbol/info", {{"symbolCode", symbolCode.value_or("")}}, modelClass,
                          std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
    const std::optional<std::string>& symbolsString, const ModelClass& modelClass, Completion completion) {
    return getWithAccount("/market/symbol/price", {{"symbolCodeList", symbolsString.value_or("")}}, modelClass,
                          std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getWatchListWithModelClass(const ModelClass& modelClass,
                                                                   Completion completion) {
    return getWithAccount("/market/watchlist", {{"openTimeSharingDiagram", openTimeSharingDiagram()}}, modelClass,
                          std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::updateWatchList(const std::string& watchlist, const ModelClass& modelClass,
                                                        Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/market/watchlist/update"), {{"watchlist", watchlist}}, PXMNetPUT,
                              modelClass, std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getRiseFallListWithModelClass(const ModelClass& modelClass,
                                                                      const std::string& symbolCode,
                                                                      Completion completion) {
    return get("/market/symbol/riseFallList", {{"symbolCode", symbolCode}}, modelClass, std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getHoldingAndPendingListWithModelClass(const ModelClass& modelClass,
                                                                               const std::optional<std::string>& symbol,
                                                                               Completion completion) {
    return getWithAccount("/trade/query/holdingAndPending", {{"symbol", symbol.value_or("")}}, modelClass,
                          std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getKLineWithSymbolCode(const std::string& symbolCode, const std::string& type,
                                                               int64_t cursor, const ModelClass& modelClass,
                                                               Completion completion) {
    Json parms = {{"symbolCode", symbolCode}, {"type", type}};
    if (cursor != 0) parms["cursor"] = cursor;
    return getWithAccount("/market/kLine", parms, modelClass, std::move(completion));
}

PXMMarketNetwork::Task PXMMarketNetwork::getTimeSharingDiagramWithSymbolCode(const std::string& symbolCode,
                                                                            const ModelClass& modelClass,
                                                                            Completion completion) {
    return getWithAccount("/market/timeSharingDiagram", {{"symbolCode", symbolCode}}, modelClass,
                          std::move(completion));
}

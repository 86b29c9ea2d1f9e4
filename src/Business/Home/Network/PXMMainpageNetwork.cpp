/*
 * Turns typed arguments into a path, a JSON parameter object and an HTTP method, and hands them to
 * requestDataFromUrl with the completion. The notice and analysis lists let the caller choose the
 * record class, the ranking fixes it, and the switch and support calls pass none.
 * updateCommonSwitchWithSymbol is the one that wraps the completion, because a successful change
 * may also have to be announced inside the application.
 */
#include "Business/Home/Network/PXMMainpageNetwork.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "core/NotificationCenter.h"

#include <utility>

namespace {

using OrderedJson = nlohmann::ordered_json;

// Shared base of both analysis lists, which add their filter to it. A pageNo of 1 and a pageSize
// of 20 give {"pageNo": 1, "pageSize": 20}, in that order because ordered_json keeps insertion
// order.
OrderedJson pageParameters(int64_t pageNo, int64_t pageSize) { return OrderedJson{{"pageNo", pageNo}, {"pageSize", pageSize}}; }

}  // namespace

PXMMainpageNetwork::Task PXMMainpageNetwork::getNoticeListWithModelClass(const ModelClass& modelClass,
                                                                         Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/front/message/notice/index"), OrderedJson::object(), PXMNetGET, modelClass,
                              std::move(completion));
}

PXMMainpageNetwork::Task PXMMainpageNetwork::getRevenuRankingWithCompletionBlock(Completion completion) {
    // The request has no parameters of its own; what it sends is whatever assembleAccountWithParms
    // makes of the empty object.
    return requestDataFromUrl(urlWithSuffixPath("/market/symbol/recommend"), assembleAccountWithParms(OrderedJson::object()),
                              PXMNetGET, PXMResponseResult::modelClass<PXMSymbolDTO>(), std::move(completion));
}

PXMMainpageNetwork::Task PXMMainpageNetwork::getAnalyzeListWithModelClass(const ModelClass& modelClass,
                                                                          const std::string& categoryCode,
                                                                          int64_t pageNo, int64_t pageSize,
                                                                          Completion completion) {
    OrderedJson parameters = pageParameters(pageNo, pageSize);
    // An empty code leaves the key out altogether instead of sending an empty value; the list by
    // symbol below treats symbolCode the same way.
    if (!categoryCode.empty()) parameters["categoryCode"] = categoryCode;
    return requestDataFromUrl(urlWithSuffixPath("/news/analysis/list"), parameters, PXMNetGET, modelClass,
                              std::move(completion));
}

PXMMainpageNetwork::Task PXMMainpageNetwork::getAnalyzeListBySymbolWithModelClass(const ModelClass& modelClass,
                                                                                  const std::string& symbolCode,
                                                                                  int64_t pageNo, int64_t pageSize,
                                                                                  Completion completion) {
    OrderedJson parameters = pageParameters(pageNo, pageSize);
    if (!symbolCode.empty()) parameters["symbolCode"] = symbolCode;
    return requestDataFromUrl(urlWithSuffixPath("/news/analysis/listBySymbolCode"), parameters, PXMNetGET,
                              modelClass, std::move(completion));
}

PXMMainpageNetwork::Task PXMMainpageNetwork::updateCommonSwitchWithSymbol(const std::string& symbol,
                                                                          const std::string& type, bool status,
                                                                          Completion completion) {
    // Made once and used twice, so the request and the notification carry the same text; the
    // handler keeps its own copy because this local is gone when the answer comes.
    const std::string statusText = status ? "ENABLE" : "DISABLE";
    OrderedJson parameters = {{"symbolCode", symbol}, {"status", statusText}};
    if (!type.empty()) parameters["type"] = type;
    return requestDataFromUrl(
        urlWithSuffixPath("/common/switch/updateSymbolSwitch"), parameters, PXMNetPUT, nullptr,
        [symbol, type, statusText, completion = std::move(completion)](const PXMResponseResult& result) {
            // Both conditions must hold: a refused change, or one of another switch type, posts
            // nothing. For symbol "EURUSD" and status true the payload is {"name": "EURUSD",
            // "enable": "ENABLE"}, so observers compare a text, not a boolean.
            if (result.isSuccess() && type == kSwitchTypeNewsAnalysis) {
                core::NotificationCenter::defaultCenter().post(kMarketAnalyseSubscribeNotification, nullptr,
                                                               OrderedJson{{"name", symbol}, {"enable", statusText}});
            }
            // Called after the post, and for failed answers too; the test lets a caller pass an
            // empty completion.
            if (completion) completion(result);
        });
}

PXMMainpageNetwork::Task PXMMainpageNetwork::getCommonSwitchWithSymbol(const std::string& symbol,
                                                                       const std::vector<std::string>& types,
                                                                       Completion completion) {
    // The types travel under one key, as the single value joinedKeys makes of them.
    return requestDataFromUrl(urlWithSuffixPath("/common/switch/getSymbolSwitch"),
                              {{"symbolCode", symbol}, {"types", PXMCommonNetwork::joinedKeys(types)}}, PXMNetGET,
                              nullptr, std::move(completion));
}

PXMMainpageNetwork::Task PXMMainpageNetwork::socialSupportWithSupportId(int64_t supportId, bool flag,
                                                                        const std::string& type,
                                                                        Completion completion) {
    // The flag goes in as a JSON boolean, unlike the switch status above, which is turned into a
    // text first.
    return requestDataFromUrl(urlWithSuffixPath("/social/support"),
                              {{"supportId", supportId}, {"type", type}, {"supportFlag", flag}}, PXMNetGET, nullptr,
                              std::move(completion));
}

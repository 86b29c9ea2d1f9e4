/*
 * Builds the parameters of the ranking, master and follow-order requests and hands each to send
 * with its path, its HTTP method and the model class for the answer. Where a request can't do
 * without an id or a ranking type, an absent or empty text goes to failMissingValue instead of
 * send. Optional filters are left out of the parameters. The completion is moved into whichever of
 * the two calls is made, so it must not be used after that.
 */
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"

#include "Extension/NSString+Extension.h"

#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// Each inner pair begins with a text, which makes the library build an object and not an array of
// arrays. The numbers go out as given, with no lower or upper limit applied here.
Json masterPage(int64_t pageNum, int64_t pageSize) { return Json{{"pageNum", pageNum}, {"pageSize", pageSize}}; }

// An absent or empty value leaves the key out altogether, so that the request carries no filter
// instead of an empty one.
void masterPutIfNotEmpty(Json& parms, const char* key, const std::optional<std::string>& value) {
    if (value && !value->empty()) parms[key] = *value;
}

// Used before an optional is dereferenced, which is undefined when it holds nothing. A text made
// of blanks counts as present.
bool masterHasText(const std::optional<std::string>& value) { return value && !value->empty(); }

// A master title the daily figures and portfolio can be asked for.
Json masterTypeParms(const std::optional<std::string>& masterType, const std::optional<std::string>& masterUserId) {
    // The user id is part of the request even when it is absent, then as an empty text; only the
    // title can be missing from the result.
    Json parms{{"masterUserId", masterUserId.value_or("")}};
    // The check takes a JSON value, hence the wrapping; the parameter itself is set from the plain
    // text.
    if (masterType && judgeStringIsEffectiveWith(Json(*masterType))) parms["masterType"] = *masterType;
    return parms;
}

}  // namespace

PXMMasterNetwork::Task PXMMasterNetwork::getProfitTimeWithModelClass(const ModelClass& modelClass,
                                                                    Completion onCompletionBlock) {
    // Json::object() gives an empty object, whereas a default-constructed Json would be null.
    return send("/follow/master/profitRankingDate", Json::object(), PXMNetGET, modelClass,
                      std::move(onCompletionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::profitRankingList(const ModelClass& modelClass, int64_t daysAgo,
                                                          int64_t pageNo, int64_t pageSize,
                                                          Completion onCompletionBlock) {
    Json parms = masterPage(pageNo, pageSize);
    // The day offset joins the two page fields in one flat object: daysAgo 7 on page 1 of 20 gives
    // pageNum 1, pageSize 20, daysAgo 7.
    parms["daysAgo"] = daysAgo;
    return send("/follow/master/profitRankingList", parms, PXMNetGET, modelClass, std::move(onCompletionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusRankingList(const ModelClass& modelClass,
                                                          const std::optional<std::string>& type,
                                                          Completion onCompletionBlock) {
    // The test has to stand before the parameters are built, because they dereference type. The
    // completion is passed on, so that the failure can be reported to the caller.
    if (!masterHasText(type)) return failMissingValue(std::move(onCompletionBlock));
    return send("/follow/master/masterRankingList", Json{{"rankingRequest", *type}}, PXMNetGET, modelClass,
                      std::move(onCompletionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusGeniusInfo(const ModelClass& modelClass,
                                                         const std::optional<std::string>& geniusId,
                                                         const std::optional<std::string>& masterType,
                                                         Completion onCompletionBlock) {
    // Unlike the order lists of a master, this request isn't stopped by a missing id: it goes out
    // with an empty masterUserId.
    Json parms{{"masterUserId", geniusId.value_or("")}};
    masterPutIfNotEmpty(parms, "masterType", masterType);
    return send("/follow/master/masterInfo", parms, PXMNetGET, modelClass, std::move(onCompletionBlock));
}

// Two texts ahead of the page numbers select this overload, a single one selects the next. Both
// filters are independent: with only category given, orderCondition does not appear in the
// request.
PXMMasterNetwork::Task PXMMasterNetwork::followListWithModelClass(const ModelClass& modelClass,
                                                                 const std::optional<std::string>& category,
                                                                 const std::optional<std::string>& orderCondition,
                                                                 int64_t pageNo, int64_t pageSize,
                                                                 Completion completionBlock) {
    Json parms = masterPage(pageNo, pageSize);
    masterPutIfNotEmpty(parms, "category", category);
    masterPutIfNotEmpty(parms, "orderCondition", orderCondition);
    return send("/follow/order/orderList", parms, PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::followListWithModelClass(const ModelClass& modelClass,
                                                                 const std::optional<std::string>& symbolCode,
                                                                 int64_t pageNo, int64_t pageSize,
                                                                 Completion completionBlock) {
    Json parms = masterPage(pageNo, pageSize);
    // Only an absent code is left out; an empty one is sent as it is, unlike the filters of the
    // overload above.
    if (symbolCode) parms["symbolCode"] = *symbolCode;
    return send("/follow/order/orderListBySymbolCode", parms, PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::focusListWithModelClass(const ModelClass& modelClass, int64_t pageNum,
                                                                int64_t pageSize, Completion completionBlock) {
    // The page is the whole request: no user id is among the parameters set here.
    return send("/follow/likeMaster/followList", masterPage(pageNum, pageSize), PXMNetGET, modelClass,
                      std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::focusGeniusWithfollowFlag(bool followFlag,
                                                                  const std::optional<std::string>& masterUserId,
                                                                  Completion completionBlock) {
    if (!masterHasText(masterUserId)) return failMissingValue(std::move(completionBlock));
    // One path serves both liking and taking the like back, with followFlag sent as a JSON boolean
    // either way. No model class is given, so the caller has just the result to go by.
    return send("/follow/likeMaster/follow", Json{{"followFlag", followFlag}, {"masterUserId", *masterUserId}},
                      PXMNetGET, nullptr, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusLatestOrderListWithModelClass(
    const ModelClass& modelClass, int64_t pageNum, int64_t pageSize, const std::optional<std::string>& geniusId,
    Completion completionBlock) {
    if (!masterHasText(geniusId)) return failMissingValue(std::move(completionBlock));
    Json parms = masterPage(pageNum, pageSize);
    parms["masterUserId"] = *geniusId;
    // This text alone sets the request apart from the history list, which uses the same path and
    // the same other parameters.
    parms["type"] = "NEW";
    return send("/follow/order/masterOrderList", parms, PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusHistoryOrderListWithModelClass(
    const ModelClass& modelClass, int64_t pageNum, int64_t pageSize, const std::optional<std::string>& geniusId,
    Completion completionBlock) {
    if (!masterHasText(geniusId)) return failMissingValue(std::move(completionBlock));
    Json parms = masterPage(pageNum, pageSize);
    parms["masterUserId"] = *geniusId;
    // Has to differ from the "NEW" of the latest orders, or both lists would ask for the same
    // thing.
    parms["type"] = "HISTORY";
    return send("/follow/order/masterOrderList", parms, PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusPushOrderWithId(const std::optional<std::string>& openOrderId,
                                                              Completion completionBlock) {
    if (!masterHasText(openOrderId)) return failMissingValue(std::move(completionBlock));
    // The position's id goes in first and the account's parameters are added around it, so the
    // caller need not supply an account.
    Json parms = assembleAccountWithParms(Json{{"openOrderId", *openOrderId}});
    // The key is part of the request in every case: when the assembled parameters bring no
    // accountId, it is sent as an empty text.
    if (!parms.contains("accountId")) parms["accountId"] = "";
    return send("/follow/order/publishOrder", parms, PXMNetPOST, nullptr, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusOrderDetailWithModelClass(const ModelClass& modelClass,
                                                                        const std::optional<std::string>& orderId,
                                                                        Completion completionBlock) {
    if (!masterHasText(orderId)) return failMissingValue(std::move(completionBlock));
    // The id travels as followOrderId, not as the openOrderId that publishing sends; the two keys
    // belong to different requests.
    return send("/follow/order/orderDetail", Json{{"followOrderId", *orderId}}, PXMNetGET, modelClass,
                      std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusMyOrderListWithModelClass(const ModelClass& modelClass,
                                                                        bool published, int64_t pageNum,
                                                                        int64_t pageSize,
                                                                        Completion completionBlock) {
    // The flag chooses between the two lists of the user's own orders, those published and those
    // copied.
    Json parms{{"mineOrderType", published ? "PUBLISH" : "FOLLOW"}};
    // update merges the page fields into the object and would overwrite a key of the same name.
    // The names differ here, so all three stay: mineOrderType, pageNum and pageSize.
    parms.update(masterPage(pageNum, pageSize));
    // This list is asked for by POST, while the other lists here use GET.
    return send("/follow/order/mineOrder", parms, PXMNetPOST, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusEjectWithModelClass(const ModelClass& modelClass,
                                                                  Completion completionBlock) {
    // Neither a user nor a period can be chosen by the caller, as the parameters are empty.
    return send("/follow/master/masterEject", Json::object(), PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::getProfitRankingPopupWithModelClass(const ModelClass& modelClass,
                                                                            Completion completionBlock) {
    // Sent without parameters, so the model class is the caller's only say in how the answer is
    // read.
    return send("/follow/master/profitRankingPopup", Json::object(), PXMNetGET, modelClass,
                      std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::beGeniusHistoryWithModelClass(const ModelClass& modelClass, bool isMonth,
                                                                      int64_t pageNo, int64_t pageSize,
                                                                      Completion completionBlock) {
    // For a month, page 1 and 20 to a page, the finished object holds masterType "MONTH", pageNum
    // 1 and pageSize 20. The title is set in both cases, never left out.
    Json parms{{"masterType", isMonth ? "MONTH" : "WEEK"}};
    parms.update(masterPage(pageNo, pageSize));
    return send("/follow/master/beMasterHistory", parms, PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusAlternativeProgressWithModelClass(const ModelClass& modelClass,
                                                                                Completion completionBlock) {
    // Takes no period, unlike the history above, which asks for either weeks or months.
    return send("/follow/master/masterAlternativeProgress", Json::object(), PXMNetGET, modelClass,
                      std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusInfoMineWithModelClass(const ModelClass& modelClass,
                                                                     Completion completionBlock) {
    // Names no user in its parameters, whereas geniusGeniusInfo asks for a master by masterUserId.
    return send("/follow/master/mine", Json::object(), PXMNetGET, modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusDailyTradeDataWithModelClass(
    const ModelClass& modelClass, const std::optional<std::string>& masterType,
    const std::optional<std::string>& masterUserId, Completion completionBlock) {
    // Without a usable title the request still goes out, with masterUserId alone. A missing user
    // id does not stop it either.
    return send("/follow/master/dailyTradeData", masterTypeParms(masterType, masterUserId), PXMNetGET,
                      modelClass, std::move(completionBlock));
}

PXMMasterNetwork::Task PXMMasterNetwork::geniusportfolioWithModelClass(const ModelClass& modelClass,
                                                                      const std::optional<std::string>& masterType,
                                                                      const std::optional<std::string>& masterUserId,
                                                                      Completion completionBlock) {
    // Shares its parameters with the daily figures, so a change to masterTypeParms alters both
    // requests.
    return send("/follow/master/portfolio", masterTypeParms(masterType, masterUserId), PXMNetGET, modelClass,
                      std::move(completionBlock));
}

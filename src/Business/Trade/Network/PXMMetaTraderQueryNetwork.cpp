/*
 * Turns each account query into a GET request: a method picks the path, puts its arguments into a
 * JSON object and passes both on with the completion. All but the unread query go through
 * sendQuery, which wraps the object with mt_parms; the unread query wraps an empty object with
 * assembleAccountWithParms instead. Nothing is kept here between calls, and the returned task is
 * the caller's handle on the request.
 */
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;
using Query = PXMMetaTraderQueryNetwork;

// Far beyond any date, well inside a 64-bit integer.
constexpr double kWholeMillisecondsLimit = 1e15;

Query::Task sendQuery(std::string_view path, const Json& parms, const Query::ModelClass& modelClass,
                      Query::Completion completion) {
    return Query::requestDataFromUrl(Query::urlWithSuffixPath(path), Query::mt_parms(parms), PXMNetGET, modelClass,
                                     std::move(completion));
}

// A time as a number: whole milliseconds without a fraction, so that the
// query carries 1765000000000 and not an exponent.
Json timeNumber(double milliseconds) {
    // A fraction, as in 1.5, fails the equality below and goes out as a double, and so does NaN,
    // which equals nothing. The limit must be tested before the cast: infinity equals its own
    // truncation, and casting a double outside the range of int64_t is undefined.
    const double whole = std::trunc(milliseconds);
    if (whole == milliseconds && std::fabs(whole) < kWholeMillisecondsLimit) return static_cast<int64_t>(whole);
    return milliseconds;
}

// A page of a time range, each key only when it is not 0.
Json pageParms(double from, uint64_t page, uint64_t pageSize, double to) {
    // Starts as an object and not as null, so that four zeros still yield {}. The call with 0, 1,
    // 20, 0 in PXMClosePositionUnreadManager gives {"page":1,"pageSize":20}, with no bound on the
    // time.
    Json parms = Json::object();
    if (from != 0) parms["from"] = timeNumber(from);
    if (page != 0) parms["page"] = page;
    if (pageSize != 0) parms["pageSize"] = pageSize;
    if (to != 0) parms["to"] = timeNumber(to);
    return parms;
}

}  // namespace

// PXMLostAnswerCheck takes the address of this method and of getPendingListWithModelClass, so both
// must keep exactly these two parameters.
Query::Task Query::getHoldPositionListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock) {
    return sendQuery("/trade/query/holdPositionRealtime/list", Json::object(), modelClass,
                     std::move(onCompletionBlock));
}

Query::Task Query::getHoldPositionDetail(const std::optional<std::string>& orderId, const ModelClass& modelClass,
                                         Completion onCompletionBlock) {
    return sendQuery("/trade/query/holdPosition/detail", {{"orderId", orderId.value_or("")}}, modelClass,
                     std::move(onCompletionBlock));
}

Query::Task Query::getClosePositionListFrom(double from, uint64_t page, uint64_t pageSize, double to,
                                            const ModelClass& modelClass, Completion onCompletionBlock) {
    return sendQuery("/trade/query/closePosition/list", pageParms(from, page, pageSize, to), modelClass,
                     std::move(onCompletionBlock));
}

Query::Task Query::getClosePositionDetail(int64_t dealId, const ModelClass& modelClass,
                                          Completion onCompletionBlock) {
    return sendQuery("/trade/query/closePosition/detail", {{"dealId", dealId}}, modelClass,
                     std::move(onCompletionBlock));
}

Query::Task Query::getPendingListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock) {
    return sendQuery("/trade/query/pendingRealtime/list", Json::object(), modelClass, std::move(onCompletionBlock));
}

Query::Task Query::getCapitalListFrom(double from, uint64_t page, uint64_t pageSize, double to,
                                      const ModelClass& modelClass, Completion onCompletionBlock) {
    return sendQuery("/trade/query/capitalFlow/list", pageParms(from, page, pageSize, to), modelClass,
                     std::move(onCompletionBlock));
}

Query::Task Query::getUnreadClosePosition(Completion onCompletionBlock) {
    // The model class is empty because the caller reads the two fields straight from rawData().
    return requestDataFromUrl(urlWithSuffixPath("/trade/query/closePosition/unread"),
                              assembleAccountWithParms(Json::object()), PXMNetGET, {},
                              std::move(onCompletionBlock));
}

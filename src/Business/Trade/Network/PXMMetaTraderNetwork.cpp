/*
 * Builds the trade commands and queries sent to the server. Each method gathers its arguments into
 * a JSON object under the server's key names, then passes it with a path and an HTTP method to
 * sendTradeRequest, which adds the account and starts the request. The caller's model class and
 * completion go through unchanged, and the returned task is the caller's handle on the request.
 * Nothing is checked against prices or volumes here, and no state is kept between calls.
 */
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"

#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Request/PXMRequestParameters.h"

#include <string_view>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kNoLevel = "0";

// The one way out for the requests below: because mt_parms is applied here, a new method that
// sends through it carries the account without further work. The completion is moved on, so it
// must not be used after this call.
PXMMetaTraderNetwork::Task sendTradeRequest(std::string_view path, const Json& parms, const char* method,
                                const PXMMetaTraderNetwork::ModelClass& modelClass,
                                PXMMetaTraderNetwork::Completion completion) {
    return PXMMetaTraderNetwork::requestDataFromUrl(PXMMetaTraderNetwork::urlWithSuffixPath(path),
                                                    PXMMetaTraderNetwork::mt_parms(parms), method, modelClass,
                                                    std::move(completion));
}

}  // namespace

// Any side other than kSideSell gives "BUY". The texts are the constants the position record
// compares with, so a direction sent and a direction decoded are spelled alike.
const char* PXMMetaTraderNetwork::directionOfSide(int64_t side) {
    return side == PXMSubmitDTO::kSideSell ? PXMMetaTraderPositionDTO::kDirectionSell
                                           : PXMMetaTraderPositionDTO::kDirectionBuy;
}

// Opens at the current market. Some keys differ from the parameter names: copy travels as "copyId"
// and userRedpackageIds as "userRedpackageId".
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::openOrderWithSymbolCode(
    const Text& symbolCode, int64_t side, const Text& volume, const Text& price, const Text& sl, const Text& tp,
    const Text& copy, const Text& userRedpackageIds, const ModelClass& modelClass, Completion onCompletionBlock) {
    // Starts as an explicit object, since a default JSON value is null and would stay null if no
    // entry were added.
    Json parms = Json::object();
    putWhenGiven(parms, "symbol", symbolCode);
    parms["direction"] = directionOfSide(side);
    putWhenGiven(parms, "volume", volume);
    putWhenGiven(parms, "price", price);
    // The levels, the copy and the red package go through putWhenNonEmpty, unlike the symbol,
    // volume and price above, which go through putWhenGiven.
    putWhenNonEmpty(parms, "sl", sl);
    putWhenNonEmpty(parms, "tp", tp);
    putWhenNonEmpty(parms, "copyId", copy);
    putWhenNonEmpty(parms, "userRedpackageId", userRedpackageIds);
    return sendTradeRequest("/trade/order/open", parms, PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

// The price goes under "pendingPrice", not "price" as for a market order. No order type such as
// "BUY_LIMIT" is sent: the request holds just the side and the price.
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::addPendingOrderWithSymbolCode(
    const Text& symbolCode, int64_t side, const Text& volume, const Text& pendingPrice, const Text& sl,
    const Text& tp, const ModelClass& modelClass, Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "symbol", symbolCode);
    parms["direction"] = directionOfSide(side);
    putWhenGiven(parms, "volume", volume);
    putWhenGiven(parms, "pendingPrice", pendingPrice);
    putWhenGiven(parms, "sl", sl);
    putWhenGiven(parms, "tp", tp);
    return sendTradeRequest("/trade/pending/add", parms, PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

// Names the position by its order id alone; neither symbol nor direction is sent. The volume is a
// separate entry, passed on as the caller gave it.
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::closePositionOrderWithOrderId(const Text& orderId,
                                                                               const Text& volume,
                                                                               const Text& price,
                                                                               const ModelClass& modelClass,
                                                                               Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "orderId", orderId);
    putWhenGiven(parms, "volume", volume);
    putWhenGiven(parms, "price", price);
    return sendTradeRequest("/trade/order/close", parms, PXMNetPOST, modelClass, std::move(onCompletionBlock));
}

// A query that changes no order, hence GET. The order id goes through putRequired here, while the
// commands use putWhenGiven for it.
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::getClosePositionProfitWithOrderId(const Text& orderId,
                                                                                   const ModelClass& withClassModel,
                                                                                   Completion onCompletionBlock) {
    Json parms = Json::object();
    putRequired(parms, "orderId", orderId);
    return sendTradeRequest("/trade/query/closePosition/profit", parms, PXMNetGET, withClassModel, std::move(onCompletionBlock));
}

// Writes both levels on each call, so a caller changing one has to pass the other as well. With sl
// "1.095" and no tp, the request carries a tp of "0" and the position loses its take profit. An
// empty text is not replaced, because value_or acts on an absent value alone.
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::updateOrderWithOrderID(const Text& orderId, const Text& sl,
                                                                        const Text& tp, const ModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "orderId", orderId);
    // The server reads "0" as no level.
    parms["sl"] = sl.value_or(kNoLevel);
    parms["tp"] = tp.value_or(kNoLevel);
    return sendTradeRequest("/trade/order/update", parms, PXMNetPUT, modelClass, std::move(onCompletionBlock));
}

// Sent as PUT to the pending path, whereas closing an open position is a POST to the order path.
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::cancelPendingOrderWithOrderId(const Text& orderId,
                                                                               const ModelClass& modelClass,
                                                                               Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "orderId", orderId);
    return sendTradeRequest("/trade/pending/cancel", parms, PXMNetPUT, modelClass, std::move(onCompletionBlock));
}

// Unlike updateOrderWithOrderID, an absent level is not replaced by "0" here: to remove a level,
// the caller has to pass a value for it.
PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::updatePendingOrderWithOrderId(const Text& orderId,
                                                                               const Text& pendingPrice,
                                                                               const Text& sl, const Text& tp,
                                                                               const ModelClass& modelClass,
                                                                               Completion onCompletionBlock) {
    Json parms = Json::object();
    putWhenGiven(parms, "orderId", orderId);
    putWhenGiven(parms, "pendingPrice", pendingPrice);
    putWhenGiven(parms, "sl", sl);
    putWhenGiven(parms, "tp", tp);
    return sendTradeRequest("/trade/pending/update", parms, PXMNetPUT, modelClass, std::move(onCompletionBlock));
}

PXMMetaTraderNetwork::Task PXMMetaTraderNetwork::getMTSymbolInfo(const Text& symbolCode,
                                                                 const ModelClass& withClassModel,
                                                                 Completion onCompletionBlock) {
    Json parms = Json::object();
    // This query uses the key "symbolCode", while the order requests send the same code as
    // "symbol".
    putWhenGiven(parms, "symbolCode", symbolCode);
    return sendTradeRequest("/trade/symbol/info", parms, PXMNetGET, withClassModel, std::move(onCompletionBlock));
}

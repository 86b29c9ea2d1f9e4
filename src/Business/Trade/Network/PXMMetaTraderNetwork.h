#pragma once

#include "Business/Trade/Network/PXMMetaTraderBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The trade commands of the current trading account. Prices, lots and levels
// travel as the caller's decimal texts, unchanged. A key "when given" is sent
// only for a present argument, "when non-empty" only for one with text.
class PXMMetaTraderNetwork : public PXMMetaTraderBaseNetwork {
public:
    using Text = std::optional<std::string>;

    // "POST" "/trade/order/open": "symbol", "volume" and "price" when given;
    // "direction" "SELL" for side 1, "BUY" for any other; "sl", "tp",
    // "copyId" (the copied order) and "userRedpackageId" (the coupon) when
    // non-empty. The data is {"orderId", "publishOrderFlag"}.
    static Task openOrderWithSymbolCode(const Text& symbolCode, int64_t side, const Text& volume, const Text& price,
                                        const Text& sl, const Text& tp, const Text& copy,
                                        const Text& userRedpackageIds, const ModelClass& modelClass,
                                        Completion onCompletionBlock);
    // "POST" "/trade/pending/add": "symbol", "volume", "pendingPrice", "sl"
    // and "tp" when given (an empty level too); "direction" as above.
    static Task addPendingOrderWithSymbolCode(const Text& symbolCode, int64_t side, const Text& volume,
                                              const Text& pendingPrice, const Text& sl, const Text& tp,
                                              const ModelClass& modelClass, Completion onCompletionBlock);
    // "POST" "/trade/order/close": "orderId", "volume", "price" when given.
    // The data is the id of the closing deal.
    static Task closePositionOrderWithOrderId(const Text& orderId, const Text& volume, const Text& price,
                                              const ModelClass& modelClass, Completion onCompletionBlock);
    // "PUT" "/trade/order/update": "orderId" when given; "sl" and "tp" as
    // given, "0" (no level) for an absent one.
    static Task updateOrderWithOrderID(const Text& orderId, const Text& sl, const Text& tp,
                                       const ModelClass& modelClass, Completion onCompletionBlock);
    // "PUT" "/trade/pending/cancel": "orderId" when given.
    static Task cancelPendingOrderWithOrderId(const Text& orderId, const ModelClass& modelClass,
                                              Completion onCompletionBlock);
    // "PUT" "/trade/pending/update": "orderId", "pendingPrice", "sl" and
    // "tp" when given (an empty level too).
    static Task updatePendingOrderWithOrderId(const Text& orderId, const Text& pendingPrice, const Text& sl,
                                              const Text& tp, const ModelClass& modelClass,
                                              Completion onCompletionBlock);
    // "GET" "/trade/symbol/info": "symbolCode" when given. The data is the
    // symbol's trading conditions.
    static Task getMTSymbolInfo(const Text& symbolCode, const ModelClass& withClassModel,
                                Completion onCompletionBlock);
    // "GET" "/trade/query/closePosition/profit": "orderId" (the closing
    // deal's id, empty when absent). The data is the realised profit.
    static Task getClosePositionProfitWithOrderId(const Text& orderId, const ModelClass& withClassModel,
                                                  Completion onCompletionBlock);

    static const char* directionOfSide(int64_t side);
};

#pragma once

#include "Business/Trade/Network/PXMMetaTraderBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The trade queries of the current trading account. Paged queries name
// their page "page" and send "from", "page", "pageSize" and "to" only when
// they are not 0; times are milliseconds since 1970.
class PXMMetaTraderQueryNetwork : public PXMMetaTraderBaseNetwork {
public:
    // "GET" "/trade/query/holdPositionRealtime/list" with the account alone:
    // the open positions. The trading-account service keeps the task so that
    // it never sends a second one while this one runs.
    static Task getHoldPositionListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/trade/query/holdPosition/detail": "orderId" ("" when absent).
    static Task getHoldPositionDetail(const std::optional<std::string>& orderId, const ModelClass& modelClass,
                                      Completion onCompletionBlock);
    // "GET" "/trade/query/closePosition/list": one page of closed deals.
    static Task getClosePositionListFrom(double from, uint64_t page, uint64_t pageSize, double to,
                                         const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/trade/query/closePosition/detail": "dealId" as a number.
    static Task getClosePositionDetail(int64_t dealId, const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/trade/query/pendingRealtime/list" with the account alone.
    static Task getPendingListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/trade/query/capitalFlow/list": one page of the fund flow.
    static Task getCapitalListFrom(double from, uint64_t page, uint64_t pageSize, double to,
                                   const ModelClass& modelClass, Completion onCompletionBlock);
    // "GET" "/trade/query/closePosition/unread" with the account alone; the
    // data stays as sent: {"haveUnread", "lastReadDealId"}.
    static Task getUnreadClosePosition(Completion onCompletionBlock);
};
